/*
 * Checks the reports that answer requests of the monitoring grid, at two levels. The first tests
 * call relatoriosGrade directly and inspect the modeloRelatorio it returns: rows, colours, texts
 * and the number of queries. The others build a main window without login, take a ticket from
 * cliConf for a command and a receiver, and emit the answer signal as if the server had replied. A
 * report window holds that emit until it is closed, so a LeitorRelatorio must exist beforehand:
 * its timer notes what the window shows in a Visto and presses its button.
 */
#include "comum/comando.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/relatoriosgrade.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/rastreadorsql.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tabelarelatorio.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// A report window as the operator saw it before closing it.
struct Visto
{
    QString titulo;
    QString texto;
    QString botao;
    // Tells apart the reports opened over the main window from those that stand alone.
    bool temPai = false;
    QSize tamanho;
    // The rows the report held, how many of them were made to open it, and its last row.
    int linhas = -1;
    // Both counts stay at -1 when the window holds no tabelaRelatorio, so that case cannot be
    // mistaken for a table with no rows.
    int feitas = -1;
    QStringList ultima;
    // Whether the view scrolled sideways to show its table.
    bool deLado = false;
};

// Closes the next report window with its only button once it is shown.
class LeitorRelatorio : public QObject
{
public:
    // The default QSize is invalid and leaves the window at the size it opened with; a valid one
    // imitates an operator resizing it before closing.
    LeitorRelatorio(const QSize &redimensionar = {})
        : m_redimensionar(redimensionar)
    {
        connect(&m_timer, &QTimer::timeout, this, &LeitorRelatorio::verificar);
        // Polling is needed because the test is stuck inside the emit while the window is open;
        // the timer still fires in the event loop that the window runs.
        m_timer.start(5);
    }

    // Filled in the order the windows were closed. It can be read right after an emit, which
    // returns once its window is gone.
    QList<Visto> vistos;

private:
    // Handles at most one window a tick. Windows are recognised by their object name, so other
    // visible dialogs are left alone.
    void verificar()
    {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            auto *dialogo = qobject_cast<QDialog *>(janela);
            if (!dialogo || !dialogo->isVisible()
                || dialogo->objectName() != QLatin1String("janelaRelatorio"))
                continue;
            // Done before the size is noted, so that tamanho is the size the window has when it
            // closes.
            if (m_redimensionar.isValid())
                dialogo->resize(m_redimensionar);
            auto *botao = dialogo->findChild<QPushButton *>();
            Visto visto;
            visto.titulo = dialogo->windowTitle();
            visto.botao = botao->text();
            visto.temPai = dialogo->parentWidget() != nullptr;
            visto.tamanho = dialogo->size();
            if (auto *tabela = dialogo->findChild<tabelaRelatorio *>()) {
                const modeloRelatorio *modelo = tabela->relatorio();
                visto.linhas = modelo->rowCount();
                // Read before the last row and the copy are asked for, since those can make rows
                // themselves and would hide how many the opening needed.
                visto.feitas = modelo->linhasFeitas();
                visto.ultima = modelo->celulas(visto.linhas - 1);
                // A scroll bar with a maximum above zero has somewhere to go, which means that the
                // columns do not fit the view.
                visto.deLado = tabela->horizontalScrollBar()->maximum() > 0;
                // What the operator copies, for a report short enough to copy here.
                if (visto.linhas <= 1000) {
                    tabela->selectAll();
                    visto.texto = tabela->textoSelecionado();
                }
            }
            vistos.append(visto);
            // Clicked last, because the dialog and its children may not outlive it; for the same
            // reason the loop is left at once instead of going on through a list of windows that
            // may be out of date.
            botao->click();
            return;
        }
    }

    QSize m_redimensionar;
    QTimer m_timer;
};

// Reads one column from top to bottom. A row with fewer cells adds an empty text instead of
// failing, so the result has as many entries as the model has rows.
QStringList coluna(const modeloRelatorio &modelo, int coluna)
{
    QStringList textos;
    for (int linha = 0; linha < modelo.rowCount(); ++linha)
        textos.append(modelo.celulas(linha).value(coluna));
    return textos;
}

} // namespace

// The small reports the grid asks for, built as HTML tables and shown in windows of their own.
class TesteRelatoriosRespostas : public QObject
{
    Q_OBJECT

private slots:
    // Rows alternate white, grey, white; ignition "1" is "Sim"; server texts are kept as text.
    void panicoTesteAlternaFundos()
    {
        cliConf conf;
        // Eight fields a row, in column order. The fifth is the ignition: "1", "0" and empty cover
        // its cases, and empty counts as off. The markup characters in the first row would be lost
        // or escaped if the cells were treated as HTML.
        const QList<QStringList> linhas = {
            {QStringLiteral("<Cli>"), QStringLiteral("AAA"), QString(), QStringLiteral("10"),
             QStringLiteral("1"), QStringLiteral("SP"), QStringLiteral("Santos"),
             QStringLiteral("Rua & A")},
            {QStringLiteral("B"), QStringLiteral("BBB"), QString(), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("RJ"), QStringLiteral("Rio"), QStringLiteral("B")},
            {QStringLiteral("C"), QStringLiteral("CCC"), QString(), QString(), QString(), QString(),
             QString(), QString()},
        };
        const std::unique_ptr<modeloRelatorio> modelo = relatoriosGrade::panicoTeste(conf, linhas);
        QCOMPARE(modelo->rowCount(), 3);
        QCOMPARE(modelo->fundo(0), QColor(Qt::white));
        QCOMPARE(modelo->fundo(1), QColor(0xE8, 0xE8, 0xE8));
        QCOMPARE(modelo->fundo(2), QColor(Qt::white));
        QCOMPARE(modelo->index(0, 0).data().toString(), QStringLiteral("<Cli>"));
        QCOMPARE(modelo->index(0, 7).data().toString(), QStringLiteral("Rua & A"));
        QCOMPARE(coluna(*modelo, 4), (QStringList{QStringLiteral("Sim"), QStringLiteral("Não"),
                                                  QStringLiteral("Não")}));
        // The mask drops the vertical flags, so only the horizontal centring of the ignition
        // column is fixed here.
        QCOMPARE(modelo->alinhamento(4) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(modelo->titulos().size(), 8);
    }

    void panicoTesteVazio()
    {
        cliConf conf;
        const std::unique_ptr<modeloRelatorio> modelo = relatoriosGrade::panicoTeste(conf, {});
        // With no vehicles the report still has one row, which carries the message in its first
        // cell, so the window does not open blank.
        QCOMPARE(modelo->rowCount(), 1);
        QCOMPARE(modelo->celulas(0).first(),
                 QStringLiteral("Não há nenhum veículo em teste de pânico."));
    }

    // Parallel lists of different lengths give as many rows as the shortest.
    void listasDesiguais()
    {
        SessaoComLoja sessao;
        // The arguments come as notes, dates and logins, but the columns are date, login and note.
        // Three dates against two notes give two rows, and the third date is dropped.
        const std::unique_ptr<modeloRelatorio> notas = relatoriosGrade::notas(
            {QStringLiteral("n1"), QStringLiteral("<n2>")},
            {QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3")},
            {QStringLiteral("l1"), QStringLiteral("l2")});
        QCOMPARE(notas->titulos(), (QStringList{QStringLiteral("Data"), QStringLiteral("Login"),
                                                QStringLiteral("Nota")}));
        QCOMPARE(notas->rowCount(), 2);
        QCOMPARE(notas->celulas(1),
                 (QStringList{QStringLiteral("d2"), QStringLiteral("l2"), QStringLiteral("<n2>")}));

        // One empty list is enough to leave no rows, even though the others have data.
        const std::unique_ptr<modeloRelatorio> mensagens = relatoriosGrade::mensagens(
            {QStringLiteral("d1")}, {QStringLiteral("m1"), QStringLiteral("m2")}, {});
        QCOMPARE(mensagens->rowCount(), 0);

        Equipamento equipamento;
        equipamento.placa = QStringLiteral("ABC-1234");
        // Only vehicle 5 is known to the session; 6 is asked for below and must still give a row.
        // The third id, 7, has no texts to go with it and falls away.
        sessao.conf.insVeiculo(fabricarVeiculo(5, equipamento));
        const std::unique_ptr<modeloRelatorio> operacao = relatoriosGrade::operacao(
            sessao.conf, {5, 6, 7}, {QStringLiteral("li"), QStringLiteral("li2")},
            {QStringLiteral("di"), QStringLiteral("di2")},
            {QStringLiteral("lf"), QStringLiteral("lf2")},
            {QStringLiteral("df"), QStringLiteral("df2")}, {901, 902, 903},
            {QStringLiteral("<Rota>"), QStringLiteral("R2")});
        QCOMPARE(operacao->rowCount(), 2);
        QCOMPARE(
            operacao->celulas(0),
            (QStringList{QStringLiteral("ABC-1234"), QStringLiteral("li"), QStringLiteral("di"),
                         QStringLiteral("lf"), QStringLiteral("df"), QStringLiteral("<Rota>")}));
        // An unknown vehicle has an empty plate; route ids are never shown.
        QCOMPARE(operacao->celulas(1).first(), QString());
        // The route ids start with 90 and no other value in these rows contains those digits, so
        // finding them would mean that an id had reached a cell.
        for (int linha = 0; linha < operacao->rowCount(); ++linha)
            QVERIFY(!operacao->celulas(linha).join(QString()).contains(QStringLiteral("90")));
    }

    // Every row of the operation report made, as a copy of the whole report makes them, costs
    // no query a vehicle: the rows in view look their vehicles up one by one, a copy reads
    // every plate at once; known vehicles, unknown ones and vehicles named on many rows alike.
    void operacaoLeVeiculosDeUmaVez()
    {
        SessaoComLoja sessao;
        // Three known vehicles against a thousand ids: the unknown ones must be covered by the
        // single read too, or each would cost a query of its own.
        for (uint32_t veioid = 1; veioid <= 3; ++veioid) {
            Equipamento equipamento;
            equipamento.placa = QStringLiteral("PLC-%1").arg(veioid);
            sessao.conf.insVeiculo(fabricarVeiculo(veioid, equipamento));
        }
        constexpr int LINHAS = 3000;
        QList<uint32_t> ids;
        QStringList textos;
        for (int i = 0; i < LINHAS; ++i) {
            // The ids run from 1 to 1000 and start again, so each vehicle is named on three rows:
            // vehicle 1 on rows 0, 1000 and 2000.
            ids.append(uint32_t(i % 1000 + 1));
            textos.append(QStringLiteral("t%1").arg(i));
        }
        // Started after the vehicles are inserted, so that their own statements stay out of the
        // count.
        RastreadorSql rastreador(sessao.conexao);
        // A tracker that is not working would count nothing, and the limit below would then pass
        // for the wrong reason.
        QVERIFY(rastreador.ativo());
        const std::unique_ptr<modeloRelatorio> operacao = relatoriosGrade::operacao(
            sessao.conf, ids, textos, textos, textos, textos, ids, textos);
        QStringList placas;
        // Asking for the cells of each row in turn makes every row, starting with few and going on
        // to the whole report.
        for (int linha = 0; linha < operacao->rowCount(); ++linha)
            placas.append(operacao->celulas(linha).first());
        QCOMPARE(placas.size(), LINHAS);
        // Four rows from each start of the cycle: three known plates and then vehicle 4, which is
        // unknown and has an empty plate. The later cycles show that repeated ids get the same
        // answer as the first.
        for (const int linha : {0, 1000, 2000})
            QCOMPARE(placas.mid(linha, 4),
                     (QStringList{QStringLiteral("PLC-1"), QStringLiteral("PLC-2"),
                                  QStringLiteral("PLC-3"), QString()}));
        // The limit lies far below the 1000 distinct ids, so neither a query for each row nor one
        // for each vehicle would pass. The actual count is printed on failure.
        QVERIFY2(rastreador.contar(QStringLiteral("from veiculo")) <= 201,
                 qPrintable(QString::number(rastreador.contar(QStringLiteral("from veiculo")))));
    }

    // The date is cut to 19 characters, converted and followed by its UTC offset.
    void loginOnlineData()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        // The server's date has 26 characters; the cut at 19 removes ".123456", which the format
        // used for the conversion does not accept. The numeric id given first does not appear
        // among the cells.
        const std::unique_ptr<modeloRelatorio> modelo = relatoriosGrade::loginOnline(
            conf, {1}, {QStringLiteral("ana")}, {QStringLiteral("10.0.0.1")},
            {QStringLiteral("200.1.1.1")}, {QStringLiteral("02/01/2024 10:00:00.123456")});
        const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
        // Built with the same conversions cliConf offers, so the test fixes how the cell is put
        // together and does not depend on the offset of the zone.
        const QString esperado
            = conf.converterDataHoraDoServidor(QStringLiteral("02/01/2024 10:00:00"), formato)
              + QStringLiteral(" (")
              + conf.getTextoUtcNaData(
                  QDateTime::fromString(QStringLiteral("02/01/2024 10:00:00"), formato))
              + QLatin1Char(')');
        QCOMPARE(modelo->celulas(0), (QStringList{QStringLiteral("ana"), QStringLiteral("10.0.0.1"),
                                                  QStringLiteral("200.1.1.1"), esperado}));
    }

    // Runs before each test, including those that only use the models. The order matters: the
    // window takes a pointer to the settings, and ObjetosJanela takes both.
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        {
            // Limited to the construction of the window, so that its effect does not last into the
            // test.
            SemLogin semLogin;
            m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        }
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), m_conf.get());
    }

    // The reverse of init: each object goes before those whose pointers it was given.
    void cleanup()
    {
        m_objetos.reset();
        m_janela.reset();
        m_conf.reset();
    }

    // Only answers that the grid asked for open a window.
    void soPedidosDaGrade()
    {
        comandos *despachante = m_objetos->obj<comandos>();
        // The command is right, but the receiver is the main window and not the grid.
        const uint16_t outro = m_conf->novoComando(Comando::GetNotas, QVariant(), m_janela.get());
        // Here the receiver is the grid, but the ticket was taken for another report. Both
        // conditions have to hold for an answer to open a window.
        const uint16_t codigoErrado = m_conf->novoComando(Comando::RelatorioMensagens, QVariant(),
                                                          m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        emit despachante->getNotasOk(outro, {QStringLiteral("n")}, {QStringLiteral("d")},
                                     {QStringLiteral("l")});
        emit despachante->getNotasOk(codigoErrado, {QStringLiteral("n")}, {QStringLiteral("d")},
                                     {QStringLiteral("l")});
        // No wait is needed: had a window opened, the emit would have returned only after the
        // reader had closed and recorded it.
        QVERIFY(leitor.vistos.isEmpty());

        // The same signal with both conditions met, which shows that the two answers above were
        // ignored for their tickets and not for their content.
        const uint16_t daGrade
            = m_conf->novoComando(Comando::GetNotas, QVariant(), m_objetos->obj<tabelaMonitor>());
        emit despachante->getNotasOk(daGrade, {QStringLiteral("<nota>")}, {QStringLiteral("01/01")},
                                     {QStringLiteral("ana")});
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        QCOMPARE(visto.titulo, QString::fromUtf8("Últimas notas"));
        QCOMPARE(visto.botao, QStringLiteral("&Sair"));
        QVERIFY(!visto.temPai);
        // The angle brackets survive in the copied text, so a note typed by an operator is not
        // taken for markup.
        QVERIFY(visto.texto.contains(QStringLiteral("<nota>")));
    }

    // A plain report opens titled with its name and as wide as its table, which it shows
    // without scrolling sideways.
    void operacaoNomeadaEInteira()
    {
        const uint16_t ticket = m_conf->novoComando(Comando::RelatorioOperacao, QVariant(),
                                                    m_objetos->obj<tabelaMonitor>());
        const QString login = QStringLiteral("op.noite");
        const QString data = QStringLiteral("14/12/2026 10:00:00");
        LeitorRelatorio leitor;
        // The vehicles are unknown here, so the width comes from the logins, dates and routes,
        // long enough to overflow a window of a fixed small size.
        emit m_objetos->obj<comandos>()->relatorioOperacaoOk(
            ticket, {1, 2}, {login, login}, {data, data}, {login, login}, {data, data}, {7, 8},
            {QStringLiteral("Rota Pinheiros"), QStringLiteral("Rua Augusta")});
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        QCOMPARE(visto.titulo, QString::fromUtf8("Relatório de operação"));
        QVERIFY2(
            !visto.deLado,
            qPrintable(
                QStringLiteral("%1x%2").arg(visto.tamanho.width()).arg(visto.tamanho.height())));
    }

    void panicoTesteJanela()
    {
        const uint16_t ticket = m_conf->novoComando(Comando::ListVeiculosPanicoTeste, QVariant(),
                                                    m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        emit m_objetos->obj<comandos>()->sig_relatorioVeiculosPanicoTeste(ticket,
                                                                          QStringLiteral("1,2"));
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        // The title has a soft hyphen (U+00AD) inside a word. It is usually invisible on screen
        // but counts in the comparison, so the text cannot be retyped without it.
        QCOMPARE(visto.titulo, QStringLiteral("Relatório De Veí\u00AD"
                                              "culos em Teste de Pânico"));
        QCOMPARE(visto.botao, QStringLiteral("&Fechar"));
        // Unlike the notes report, this one belongs to a parent window.
        QVERIFY(visto.temPai);
        QVERIFY(visto.texto.contains(QStringLiteral("Não há nenhum veículo em teste de pânico.")));
    }

    // The online-logins window opens at the size it had when it was last closed.
    void loginOnlineGuardaTamanho()
    {
        // Differs from the size the reader applies, so finding 640 by 480 afterwards shows that
        // closing the window stored it.
        m_conf->setTamJanRelLoginOnline(QSize(500, 400));
        const uint16_t primeiro = m_conf->novoComando(Comando::RelatorioLoginOnline, QVariant(),
                                                      m_objetos->obj<tabelaMonitor>());
        {
            // The scope ends this reader before the second window opens; left alive, it would
            // resize that one too and the last check would prove nothing.
            LeitorRelatorio leitor(QSize(640, 480));
            emit m_objetos->obj<comandos>()->relatorioLoginOnlineOk(primeiro, {}, {}, {}, {}, {});
            QCOMPARE(leitor.vistos.size(), 1);
            QCOMPARE(leitor.vistos.first().titulo, QStringLiteral("Relatório de login online"));
        }
        QCOMPARE(m_conf->getTamJanRelLoginOnline(), QSize(640, 480));
        const uint16_t segundo = m_conf->novoComando(Comando::RelatorioLoginOnline, QVariant(),
                                                     m_objetos->obj<tabelaMonitor>());
        // This reader does not resize, so the size it sees is the one the window took from the
        // settings.
        LeitorRelatorio leitor;
        emit m_objetos->obj<comandos>()->relatorioLoginOnlineOk(segundo, {}, {}, {}, {}, {});
        QCOMPARE(leitor.vistos.size(), 1);
        QCOMPARE(leitor.vistos.first().tamanho, QSize(640, 480));
    }

    // The size kept at first is the settings' small default: the window still opens as wide
    // as its table, so that no column needs the sideways scroll bar.
    void loginOnlineCresceAteATabela()
    {
        // Too narrow for the five texts below; the stored size is a lower bound for the width and
        // not a fixed value.
        m_conf->setTamJanRelLoginOnline(QSize(300, 200));
        const uint16_t ticket = m_conf->novoComando(Comando::RelatorioLoginOnline, QVariant(),
                                                    m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        emit m_objetos->obj<comandos>()->relatorioLoginOnlineOk(
            ticket, {1, 2}, {QStringLiteral("operador"), QStringLiteral("supervisao")},
            {QStringLiteral("192.168.0.12"), QStringLiteral("172.16.5.8")},
            {QStringLiteral("200.150.10.5"), QStringLiteral("200.150.10.9")},
            {QStringLiteral("2026-12-14 15:11:39"), QStringLiteral("2026-12-14 15:12:01")});
        QCOMPARE(leitor.vistos.size(), 1);
        // Checked together with the scroll bar: the window must have grown, and by enough for its
        // columns.
        QVERIFY(leitor.vistos.first().tamanho.width() > 300);
        QVERIFY(!leitor.vistos.first().deLado);
    }

    // The commands travel as int, which the test uses both to take the ticket and to choose the
    // signal to emit.
    void relatorioNoLimite_data()
    {
        QTest::addColumn<int>("relatorio");
        QTest::newRow("notas") << int(Comando::GetNotas);
        QTest::newRow("mensagens") << int(Comando::RelatorioMensagens);
        QTest::newRow("operacao") << int(Comando::RelatorioOperacao);
        QTest::newRow("login online") << int(Comando::RelatorioLoginOnline);
    }

    // A report at an answer's cap opens with the rows on screen made, and no more; its last
    // row is there.
    void relatorioNoLimite()
    {
        QFETCH(int, relatorio);
        // The largest number of elements accepted in an answer, taken from the client so that the
        // test follows a change of that limit.
        const int linhas = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
        QStringList textos;
        QList<uint32_t> ids;
        for (int i = 0; i < linhas; ++i) {
            // Each text carries its row number, from t0 up to linhas - 1, so the last row can be
            // told from the others. The same list fills every text column.
            textos.append(QStringLiteral("t%1").arg(i));
            ids.append(uint32_t(i + 1));
        }
        comandos *despachante = m_objetos->obj<comandos>();
        const uint16_t ticket
            = m_conf->novoComando(uint16_t(relatorio), QVariant(), m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        switch (relatorio) {
        case Comando::GetNotas:
            emit despachante->getNotasOk(ticket, textos, textos, textos);
            break;
        case Comando::RelatorioMensagens:
            emit despachante->relatorioMensagensOk(ticket, textos, textos, textos);
            break;
        case Comando::RelatorioOperacao:
            emit despachante->relatorioOperacaoOk(ticket, ids, textos, textos, textos, textos, ids,
                                                  textos);
            break;
        // The online-login report, the one row of the data that has no case of its own.
        default:
            emit despachante->relatorioLoginOnlineOk(ticket, ids, textos, textos, textos, textos);
            break;
        }
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        QCOMPARE(visto.linhas, linhas);
        // The lower bound rules out the -1 of a window without a table. The upper one does not
        // depend on linhas, so a report that made its rows in proportion to the answer would fail.
        QVERIFY2(visto.feitas >= 0 && visto.feitas <= tabelaRelatorio::LINHAS_AMOSTRA + 100,
                 qPrintable(QString::number(visto.feitas)));
        // The list is searched for a whole cell with that text, not a part of one. In the
        // online-login report the date cell is reworked, but the other columns still hold it.
        QVERIFY(visto.ultima.contains(QStringLiteral("t%1").arg(linhas - 1)));
    }

private:
    // Declared in the order they are built, so that even without cleanup the members are destroyed
    // from the last to the first and no pointer outlives its object.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
};

VELTO_REGISTRAR_TESTE(TesteRelatoriosRespostas)
#include "tst_relatoriosrespostas.moc"
