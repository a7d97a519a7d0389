/*
 * Drives the monitoring grid's report dialog from a catalogue entry to its outcome. A test takes
 * an entry from a configuration (inserted by hand, or received at login from a demo server), puts
 * the entry's id in a QAction and calls montarJanRelatorio, while a RoteiroDialogos answers the
 * dialog that opens under the entry's title. One test accepts the dialog and follows the request
 * through the temporary connection to the report window. The others reject it and check just the
 * widgets or labels it built from the entry's descriptors. The script must be set before
 * montarJanRelatorio, which returns once the dialog has been answered.
 */
#include "comum/comando.h"
#include "monitor/tabelamonitor.h"
#include "protocolo/chicotelogin.h"
#include "protocolo/clientesimulado.h"
#include "relatorios/frmrelatorio.h"
#include "relatorios/roteirodialogos.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeZone>

// A report chosen, filled in and accepted in the grid's dialog, sent on the temporary
// connection to the simulated server and shown in the report window.
class TesteSimuladorJanelaRelatorio : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    // The server is started once for the class, while the client and its configuration are set up
    // again for each test, so catalogue entries are inserted inside the tests.
    void init() { conectarCliente(tcpClient::Temporaria); }
    void cleanup()
    {
        // m_comandos gives access to the window, so the window is deleted before encerrarCliente.
        // The pointer is null in tests that open no report, and deleting null does nothing.
        if (m_comandos)
            delete m_comandos->janelaRelatorio();
        encerrarCliente();
    }

    void relatorioNaJanela()
    {
        // The zone is fixed before the dialog opens, so that the period typed and the period
        // printed are read in the same known zone.
        m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
        // The id 11 is what the action below carries, and the name is the dialog title the script
        // waits for. The third argument is a comma-separated list with one descriptor per
        // parameter.
        m_conf->insRelatorio(11, QStringLiteral("Paradas"),
                             QStringLiteral("06000100,06000200,03000300"),
                             QStringLiteral("rel.png"), 7, 0, 0, QString(), 0);
        frmRelatorio::instalarEm(m_comandos.get());
        QList<QLineEdit *> filtros;
        tabelaMonitor grade(nullptr, m_conf.get(), &filtros);
        RoteiroDialogos roteiro;
        roteiro.depois(QStringLiteral("Paradas"), [](QWidget *janela) {
            auto *d = static_cast<QDialog *>(janela);
            const auto datas = d->findChildren<QDateTimeEdit *>();
            // findChildren follows the order of creation, so the first date edit is the start and
            // the second the end, as the period in the expected HTML confirms.
            datas.at(0)->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
            datas.at(1)->setDateTime(QDateTime(QDate(2024, 3, 6), QTime(18, 30)));
            d->findChild<QTextEdit *>()->setPlainText(QStringLiteral("obs"));
            d->accept();
        });
        QAction acao;
        acao.setData(11);
        grade.montarJanRelatorio(&acao, 1234);
        QVERIFY(roteiro.concluido());
        // The main window hands the grid the temporary connection it asked for.
        const uint16_t ticket = m_conf->novoComando(Comando::Report, QVariant(), &grade);
        grade.reportOk(ticket, m_cliente);
        // The answer arrives through the event loop, which qWaitFor keeps running. A window that
        // hasn't appeared within ESPERA_MS fails the test.
        QVERIFY(QTest::qWaitFor([this] { return m_comandos->janelaRelatorio() != nullptr; },
                                ESPERA_MS));
        const auto *janela = qobject_cast<frmRelatorio *>(m_comandos->janelaRelatorio());
        QVERIFY(janela);
        // The content is bytes. Read as Latin-1 it matches the accented literals below; decoded in
        // another encoding, "Relatório" would not compare equal.
        const QString html = QString::fromLatin1(janela->conteudo());
        // The vehicle, the period and the note the dialog sent head the report.
        QVERIFY2(html.contains(QStringLiteral("<h1>Relatório 11</h1><p>Veículo: ABC1234</p>"
                                              "<p>Período: 05/03/2024 08:00:00 - 06/03/2024 "
                                              "18:30:00</p>")),
                 qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<p>Observação: obs</p>")), qPrintable(html));
    }

    // The demo's own catalogue reports ask for their period, and for their speed or minutes,
    // in the grid's dialog: their parameters are descriptors the dialog reads.
    void catalogoDemoPedeOPeriodo_data()
    {
        QTest::addColumn<uint32_t>("relatorio");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("numeros");
        // The values streamed in must have the exact type of their column, hence 5u for the
        // uint32_t one.
        QTest::newRow("velocidade") << 5u << QStringLiteral("Velocidade excedida") << 1;
        QTest::newRow("paradas") << 6u << QStringLiteral("Paradas") << 1;
        QTest::newRow("ocorrencias") << 8u << QStringLiteral("Ocorrências tratadas") << 0;
    }

    void catalogoDemoPedeOPeriodo()
    {
        QFETCH(uint32_t, relatorio);
        QFETCH(QString, titulo);
        QFETCH(int, numeros);
        simuladorServidor demo;
        QVERIFY(demo.iniciar({QStringLiteral("--frota"), QStringLiteral("3")}));
        chicoteLogin chicote(demo.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        // The grid reads its entries from chicote.conf, not m_conf, so the login has to finish
        // before the dialog is requested.
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        QList<QLineEdit *> filtros;
        tabelaMonitor grade(nullptr, &chicote.conf, &filtros);
        // Starting at -1 keeps a dialog that was never inspected apart from one with no spin box,
        // which is the count expected for "ocorrencias".
        int datas = -1;
        int caixas = -1;
        RoteiroDialogos roteiro;
        roteiro.depois(titulo, [&](QWidget *janela) {
            datas = janela->findChildren<QDateTimeEdit *>().size();
            // A QDateTimeEdit derives from QAbstractSpinBox, not QSpinBox, so the two date edits
            // are not counted here.
            caixas = janela->findChildren<QSpinBox *>().size();
            static_cast<QDialog *>(janela)->reject();
        });
        QAction acao;
        acao.setData(relatorio);
        grade.montarJanRelatorio(&acao, 1);
        QVERIFY(roteiro.concluido());
        QCOMPARE(datas, 2);
        QCOMPARE(caixas, numeros);
    }

    // The catalogue's labels come in Portuguese; the dialog shows them in the operator's
    // language.
    void rotulosDoCatalogoNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("pt_BR") << QStringLiteral(
            "pt_BR") << QStringList{"Início", "Fim", "Motorista", "Minutos", "Velocidade (km/h)"};
        QTest::newRow("es_AR") << QStringLiteral(
            "es_AR") << QStringList{"Inicio", "Fin", "Conductor", "Minutos", "Velocidad (km/h)"};
        QTest::newRow("en_GB") << QStringLiteral("en_GB")
                               << QStringList{"Start", "End", "Driver", "Minutes", "Speed (km/h)"};
    }

    void rotulosDoCatalogoNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, esperados);
        const TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        const QStringList portugues{QStringLiteral("Início"), QStringLiteral("Fim"),
                                    QStringLiteral("Motorista"), QStringLiteral("Minutos"),
                                    QStringLiteral("Velocidade (km/h)")};
        QStringList descritores;
        // The label follows eight digits, the last two being the index: i = 1 gives "01000001Fim"
        // and i = 2 gives "01000002Motorista".
        for (int i = 0; i < portugues.size(); ++i)
            descritores << QStringLiteral("010000%1%2")
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(portugues.at(i));
        m_conf->insRelatorio(12, QStringLiteral("Rótulos"), descritores.join(QLatin1Char(',')),
                             QStringLiteral("rel.png"), 7, 0, 0, QString(), 0);
        QList<QLineEdit *> filtros;
        tabelaMonitor grade(nullptr, m_conf.get(), &filtros);
        QStringList rotulos;
        RoteiroDialogos roteiro;
        roteiro.depois(QStringLiteral("Rótulos"), [&](QWidget *janela) {
            for (const QLabel *rotulo : janela->findChildren<QLabel *>())
                rotulos << rotulo->text();
            static_cast<QDialog *>(janela)->reject();
        });
        QAction acao;
        acao.setData(12);
        grade.montarJanRelatorio(&acao, 1234);
        QVERIFY(roteiro.concluido());
        // The labels come in descriptor order. Further labels in the dialog are ignored, while a
        // list shorter than five still fails because mid then returns fewer items.
        QCOMPARE(rotulos.mid(0, esperados.size()), esperados);
    }

    // A label is the server's text: shown as it reads, never as markup, and a megabyte of it
    // with no break is cut before the dialog lays it out.
    void rotuloDoCatalogoEmTextoSimples()
    {
        const QString marcado = QStringLiteral("<table><tr><td>Início</td></tr></table>");
        const QString longo(1 << 20, QLatin1Char('x'));
        // The comma separates descriptors, so neither label may contain one: the list would split
        // in the middle of the text.
        m_conf->insRelatorio(13, QStringLiteral("Hostil"),
                             QStringLiteral("01000000") + marcado + QStringLiteral(",01000100")
                                 + longo,
                             QStringLiteral("rel.png"), 7, 0, 0, QString(), 0);
        QList<QLineEdit *> filtros;
        tabelaMonitor grade(nullptr, m_conf.get(), &filtros);
        // Formats and texts are copied out while the dialog is open, so the checks below don't
        // depend on its labels still existing.
        QList<QPair<Qt::TextFormat, QString>> rotulos;
        RoteiroDialogos roteiro;
        roteiro.depois(QStringLiteral("Hostil"), [&](QWidget *janela) {
            for (const QLabel *rotulo : janela->findChildren<QLabel *>())
                rotulos.append({rotulo->textFormat(), rotulo->text()});
            static_cast<QDialog *>(janela)->reject();
        });
        QAction acao;
        acao.setData(13);
        grade.montarJanRelatorio(&acao, 1234);
        QVERIFY(roteiro.concluido());
        // Guards the at() calls below, which require a valid index.
        QVERIFY(rotulos.size() >= 2);
        QCOMPARE(rotulos.at(0).first, Qt::PlainText);
        QCOMPARE(rotulos.at(0).second, marcado);
        QCOMPARE(rotulos.at(1).first, Qt::PlainText);
        // The label sent has 1,048,576 characters. The bound proves that it was cut, without
        // fixing the exact length kept.
        QVERIFY(rotulos.at(1).second.size() < 4096);
    }
};

VELTO_REGISTRAR_TESTE(TesteSimuladorJanelaRelatorio)
#include "tst_simuladorjanelarelatorio.moc"
