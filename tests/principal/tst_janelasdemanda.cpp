/*
 * Checks the windows and message boxes that the main window opens on demand. One frmMain is built
 * before the first test and shared by them all, so a test must leave its child windows as it found
 * them. The opening calls return only when the dialog closes, so the check or the answer is queued
 * first and runs in the dialog's own event loop. What it sees leaves through captured locals,
 * which are compared once the call has returned.
 */
#include "jornada/frmassociarmotoristasgrupos.h"
#include "jornada/frmfiltroajustetempodirecao.h"
#include "jornada/frmfiltrocadausencia.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "sessao/cliconf.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs the check inside the modal dialog that the call opens, then closes that dialog.
void dentroDoDialogo(const std::function<void(QDialog *)> &verificar)
{
    // The zero timer fires when an event loop next runs, which is the dialog's, so this must be
    // called before the opening call. The function is copied into the timer, but locals it
    // captures by reference have to live until then.
    QTimer::singleShot(0, qApp, [verificar] {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // With no modal dialog the check is skipped without a failure. Callers notice through a
        // local that the check alone sets, such as a count still at 0.
        if (!dialogo)
            return;
        verificar(dialogo);
        // A failed QVERIFY returns from the check alone, so this still runs and the opening call
        // can return.
        dialogo->reject();
    });
}

// The space after the name keeps longer names out: "getListaMotoristas " does not match a line
// with "getListaMotoristasOk ".
int linhasDe(const QString &log, const QString &metodo)
{
    int linhas = 0;
    for (const QString &linha : log.split(QLatin1Char('\n'))) {
        if (linha.contains(metodo + QLatin1Char(' ')))
            ++linhas;
    }
    return linhas;
}

} // namespace

// The windows that the main window builds afresh each time it opens them, the about box and
// the manual box.
class TesteJanelasDeDemanda : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Stays in scope while the window is constructed and is gone before the first test.
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(m_janela->construida());
    }

    void cleanupTestCase() { m_janela.reset(); }

    void manutencaoDePontoNovaACadaVez()
    {
        // The second pass must also count one window; a window kept from the first would make it
        // two.
        for (int vez = 0; vez < 2; ++vez) {
            int abertos = 0;
            dentroDoDialogo([&abertos, this](QDialog *dialogo) {
                QVERIFY(qobject_cast<frmFiltroAjusteTempoDirecao *>(dialogo));
                abertos = m_janela->findChildren<frmFiltroAjusteTempoDirecao *>().size();
            });
            m_janela->abrirManutecaoPonto();
            QCOMPARE(abertos, 1);
            // No event loop runs between the return and this line, so a window merely scheduled
            // for deletion would still be found.
            QVERIFY(m_janela->findChildren<frmFiltroAjusteTempoDirecao *>().isEmpty());
        }
    }

    // A filter of its own, apart from the one the constructor keeps.
    void filtroDeAusenciaProprio()
    {
        int abertos = 0;
        frmFiltroCadAusencia *aberto = nullptr;
        dentroDoDialogo([&](QDialog *dialogo) {
            aberto = qobject_cast<frmFiltroCadAusencia *>(dialogo);
            abertos = m_janela->findChildren<frmFiltroCadAusencia *>().size();
        });
        const auto antes = m_janela->findChildren<frmFiltroCadAusencia *>();
        m_janela->abrirFiltroCadAusencia();
        QVERIFY(aberto);
        // The pointer is only compared, never followed, since the window may already be destroyed.
        QVERIFY(!antes.contains(aberto));
        // One filter from the constructor plus the one just opened.
        QCOMPARE(abertos, 2);
        QCOMPARE(m_janela->findChildren<frmFiltroCadAusencia *>(), antes);
    }

    // The new window hears the answers to its requests; the constructor's does not, and the
    // connections go with the window.
    void associarMotoristasComLigacoesProprias()
    {
        const ObjetosJanela o(m_janela.get(), &m_conf);
        QString durante;
        dentroDoDialogo([&](QDialog *dialogo) {
            auto *janela = qobject_cast<frmassociarmotoristasgrupos *>(dialogo);
            QVERIFY(janela);
            // Capturing starts inside the dialog, so lines logged while the window was being built
            // are not counted.
            CapturaLog log;
            // Emitting the signals of comandos directly stands for answers from the server; no
            // connection is needed.
            emit o.obj<comandos>()->getDadosMotoristasOk(3, {});
            emit o.obj<comandos>()->setGrupoMotoristaOk(3, 1, 2);
            emit o.obj<comandos>()->getListaMotoristasOk({}, 3);
            emit janela->getListaMotoristas(janela);
            durante = log.texto();
        });
        m_janela->abrirJanelaAssociarMotoristas();

        // Two lines for one answer would mean a second listener or a doubled connection, and none
        // a missing one.
        for (const char *resposta :
             {"getDadosMotoristasOk", "setGrupoMotoristaOk", "getListaMotoristasOk"})
            QCOMPARE(linhasDe(durante, QStringLiteral("frmassociarmotoristasgrupos::")
                                           + QLatin1String(resposta)),
                     1);
        QCOMPARE(linhasDe(durante, QStringLiteral("tcpClient::getListaMotoristas")), 1);

        CapturaLog depois;
        emit o.obj<comandos>()->getDadosMotoristasOk(3, {});
        QCOMPARE(linhasDe(depois.texto(),
                          QStringLiteral("frmassociarmotoristasgrupos::getDadosMotoristasOk")),
                 0);
    }

    void sobre_data()
    {
        QTest::addColumn<int>("lookAndFeel");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("pagina");
        // Values 1 and 2 expect the same texts; 3 changes the title, the product and the page.
        QTest::newRow("padrão") << 2 << QStringLiteral("Sobre o VELTO")
                                << QStringLiteral("KORVAN Velto")
                                << QStringLiteral("/area-do-cliente");
        QTest::newRow("primeiro") << 1 << QStringLiteral("Sobre o VELTO")
                                  << QStringLiteral("KORVAN Velto")
                                  << QStringLiteral("/area-do-cliente");
        QTest::newRow("Pelmora") << 3 << QStringLiteral("Sobre o Pelmora by Korvan Velto")
                                 << QStringLiteral("Pelmora by Korvan Velto")
                                 << QStringLiteral("/pelmora-powered-by-korvan");
    }

    void sobre()
    {
        QFETCH(int, lookAndFeel);
        QFETCH(QString, titulo);
        QFETCH(QString, produto);
        QFETCH(QString, pagina);
        // The value stays in the shared session, so in a full run manual() starts with 3 and still
        // expects the VELTO title.
        m_conf.setLookAndFeel(uint16_t(lookAndFeel));
        RespondedorDialogos respondedor;
        respondedor.responder(titulo, QStringLiteral("OK"));
        m_janela->sobre();
        // Zero pending means that a box with the expected title appeared and was answered.
        QCOMPARE(respondedor.pendentes(), 0);
        // With an empty list, value(0) gives a default entry, so the comparisons fail instead of
        // the index access aborting.
        const QString texto = respondedor.vistos().value(0).texto;
        QVERIFY(texto.contains(produto));
        QVERIFY(texto.contains(QStringLiteral("<b>4.32.0</b>")));
        QVERIFY(texto.contains(QStringLiteral("mailto:")));
        QVERIFY(texto.contains(pagina));
        QCOMPARE(respondedor.vistos().value(0).formato, Qt::RichText);
    }

    void manual()
    {
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Manual do usuário do VELTO"), QStringLiteral("OK"));
        m_janela->manual();
        QCOMPARE(respondedor.pendentes(), 0);
        const QString texto = respondedor.vistos().value(0).texto;
        QVERIFY(texto.startsWith(
            QStringLiteral("Você pode baixar o manual do usuário no seguinte endereço:<br>")));
        QVERIFY(texto.contains(QStringLiteral("velto/manual_velto.pdf")));
        QCOMPARE(respondedor.vistos().value(0).formato, Qt::RichText);
    }

private:
    // Declared before the window, which holds its address, so that it is destroyed after it.
    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteJanelasDeDemanda)
#include "tst_janelasdemanda.moc"
