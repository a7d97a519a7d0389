/*
 * Checks a window of fifteen name fields, both against the simulated server and by handing answers
 * straight to its slot. One server lasts for the whole class, while client, window and links are
 * made anew for each test. An answer counts only if its ticket was issued for this window, which
 * is why the direct calls obtain one first. What leaves is either compared as bytes at the server
 * or caught by a spy on the save signal, with the names joined by "@|@".
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "pontos/frmconfiggrupoponto.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/camposrotulados.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QValidator>
#include <QtEndian>

#include <memory>

namespace tst_configgrupoponto {

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The point-group names: the fixed slots shown in the operator's language and saved in
// Portuguese, the reserved ones empty, and no save before the names have arrived.
class TstConfigGrupoPonto : public QObject, private ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmConfigGrupoPonto> m_j;
    // Set only by the test that runs in English; otherwise null.
    std::unique_ptr<QTranslator> m_traducao;

    // Records a pending request in the window's name and gives its ticket, so that an answer
    // handed in directly is accepted as the window's own.
    uint16_t ticket() { return m_conf->novoComando(Comando::GetConfigGrupoPonto, {}, m_j.get()); }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadConfigGrupoPontos);
        m_j = std::make_unique<frmConfigGrupoPonto>(nullptr, m_conf.get());
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
    }

    void cleanup()
    {
        // Done here and not at the end of the test: a failed check returns early, and the English
        // texts would then reach the tests that follow.
        if (m_traducao)
            QCoreApplication::removeTranslator(m_traducao.get());
        m_traducao.reset();
        m_j.reset();
        encerrarCliente();
    }

    void semPermissao()
    {
        // Grants everything except this one permission, so the refusal can come from no other.
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadConfigGrupoPontos);
        QSignalSpy pedido(m_j.get(), &frmConfigGrupoPonto::getConfigGrupoPonto);
        RespondedorDialogos r;
        // The box appears while the window is being shown and holds up that call, so the answer
        // has to be queued before it.
        r.responder(u("Restrição"), u("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        // A refused window does not ask the server for the names either.
        QCOMPARE(pedido.count(), 0);
    }

    // Under en_GB the fixed names show translated and still leave in Portuguese, Latin-1.
    // Every slot's field is named beside it, the reserved ones too, which stand empty.
    void cadaCampoTemRotulo()
    {
        QCOMPARE(m_j->findChildren<QLineEdit *>().size(), 15);
        QCOMPARE(camposSemRotulo(m_j.get()), QStringList());
    }

    void salvarEmIngles()
    {
        m_traducao = std::make_unique<QTranslator>();
        QVERIFY(m_traducao->load(u(":/translations/velto_en_GB.qm")));
        // The window was built before this translator was installed, so its fixed names have to
        // follow a language that changes after construction.
        QCoreApplication::installTranslator(m_traducao.get());
        m_j->show();
        // The window can come into view as late as the server's answer, so its visibility is
        // polled.
        QTRY_VERIFY_WITH_TIMEOUT(m_j->isVisible(), ESPERA_MS);
        QCOMPARE(m_j->edt01->text(), u("CUSTOMER STOP POINT"));
        QCOMPARE(m_j->edt02->text(), u("CHECKPOINT"));
        for (QLineEdit *reservado : {m_j->edt03, m_j->edt04, m_j->edt05}) {
            QVERIFY(reservado->text().isEmpty());
            QVERIFY(!reservado->isEnabled());
        }
        QVERIFY(!m_j->edt01->isEnabled());
        QCOMPARE(m_j->edt06->text(), u("Bases"));
        QVERIFY(m_j->edt06->isEnabled());
        // An emptied name is valid and leaves as an empty slot; its separator stays, so the later
        // slots keep their positions.
        m_j->edt06->clear();

        const int antes = m_servidor->pacotes().size();
        m_j->btnSalvar->click();
        // The window closes on saving without waiting for the server to answer.
        QVERIFY(!m_j->isVisible());
        const QJsonObject pacote = m_servidor->esperarPacote(Comando::InsConfigGrupoPonto, antes);
        // The ticket is two bytes, low byte first, as it stands in the packet after the three
        // leading bytes.
        QByteArray t(2, '\0');
        qToLittleEndian<quint16>(uint16_t(pacote.value("ticket").toInt()), t.data());
        // "PONTO PARADA NO CLIENTE@|@PONTO DE CHECAGEM" and thirteen more separators: 82 bytes.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacote)),
                 comoHexa(hexa("43 B7 00") + t + hexa("01 00 52 00")
                          + QByteArray("PONTO PARADA NO CLIENTE@|@PONTO DE CHECAGEM")
                          + QByteArray("@|@").repeated(13)));
    }

    // Takes one window through three answers: one too short, one meant for another window, and a
    // good one, after which saving works.
    void respostaInutilizavelNaoDeixaSalvar()
    {
        QSignalSpy gravar(m_j.get(), &frmConfigGrupoPonto::insConfigGrupoPonto);
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            // One name short of the fifteen slots, so the whole answer is refused and none of its
            // names is shown.
            QStringList catorze;
            for (int i = 0; i < 14; ++i)
                catorze << u("N%1").arg(i);
            m_j->getConfigGrupoPontoOk(ticket(), catorze);
            QCOMPARE(r.vistos().value(0).texto, u("Erro na recepção dos nomes dos grupos!"));
        }
        QVERIFY(m_j->isVisible());
        // The field still holds its initial text, and nothing of it may be saved as a name.
        QCOMPARE(m_j->edt01->text(), u("Grupo01"));
        QVERIFY(!m_j->btnSalvar->isEnabled());
        // Called directly, since a disabled button ignores clicks: the slot must refuse by itself
        // as well.
        m_j->on_btnSalvar_clicked();
        QCOMPARE(gravar.count(), 0);
        QVERIFY(m_j->isVisible());

        // Another window's names change nothing.
        QObject outro;
        QStringList quinze;
        for (int i = 0; i < 15; ++i)
            quinze << u("Outro%1").arg(i);
        // The list is complete and only the ticket's owner is wrong, so the ticket alone decides
        // here.
        m_j->getConfigGrupoPontoOk(m_conf->novoComando(Comando::GetConfigGrupoPonto, {}, &outro),
                                   quinze);
        QCOMPARE(m_j->edt06->text(), u("Grupo06"));

        // Positions 0 to 4 of the answer are not looked at.
        m_j->getConfigGrupoPontoOk(ticket(), quinze);
        QCOMPARE(m_j->edt01->text(), u("PONTO PARADA NO CLIENTE"));
        QVERIFY(m_j->edt03->text().isEmpty());
        // Slot numbers start at 1 and list positions at 0, so slot 15 takes position 14.
        QCOMPARE(m_j->edt15->text(), u("Outro14"));
        // The same text as fixed slot 2. Duplicates are allowed, and this one leaves unchanged in
        // its own place.
        m_j->edt07->setText(u("PONTO DE CHECAGEM"));
        m_j->on_btnSalvar_clicked();
        QCOMPARE(gravar.count(), 1);
        // The joined names are the signal's second argument. Slots 3 to 5 are empty, which puts
        // four separators in a row before "Outro5".
        QCOMPARE(gravar.at(0).at(1).toString(),
                 u("PONTO PARADA NO CLIENTE@|@PONTO DE CHECAGEM@|@@|@@|@@|@Outro5@|@PONTO DE "
                   "CHECAGEM@|@Outro7@|@Outro8@|@Outro9@|@Outro10@|@Outro11@|@Outro12@|@"
                   "Outro13@|@Outro14"));
    }

    // "@" and "|" form the separator, so a name containing either could not be split again.
    // Accented letters and the slash are refused as well.
    void validador()
    {
        for (const char *texto : {"a@b", "a|b", "ação", "a/b"}) {
            QString s = u(texto);
            int pos = 0;
            // Invalid, not Intermediate: a line edit then rejects the keystroke itself. The text
            // is a local variable because validate takes it by non-const reference.
            QCOMPARE(m_j->edt06->validator()->validate(s, pos), QValidator::Invalid);
        }
        QString s = u("Grupo 6 (norte)");
        int pos = 0;
        QCOMPARE(m_j->edt06->validator()->validate(s, pos), QValidator::Acceptable);
    }
};

VELTO_REGISTRAR_TESTE(TstConfigGrupoPonto)

} // namespace tst_configgrupoponto

#include "tst_configgrupoponto.moc"
