/*
 * Checks the window that loads several drivers into several vehicles, using filled tables, button
 * clicks and hand-made server answers. Adding or removing chosen drivers takes two steps: the
 * window asks for each vehicle's present drivers, and the answer to that ticket makes it send the
 * changed list. Replacing the drivers or unloading them all sends its signal without that reading
 * step. The lambdas in init() register each command in the session and record it, so a test can
 * answer tickets in an order of its choice. Later tests cover the alert label, the window's width
 * and the memory of the last load.
 */
#include "comum/comando.h"
#include "comum/trecholegivel.h"
#include "motoristas/embarquemotoristas.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "widgets/limitadorjanelas.h"
#include "widgets/tamanhotabela.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace tst_embarquemultiplosmotoristas {

namespace {
const QString TITULO = QStringLiteral("Embarque de Motoristas");
const QString JA_ENVIADO = QStringLiteral(
    "Embarque já enviado.\nAcompanhe a execução através do relatório de comandos!");
using Ids = QList<uint32_t>;
} // namespace

// The loading window against a session whose pending-command table is filled as the server
// connection fills it: each request takes the next ticket with its vehicle as parameter.
class TesteEmbarqueMultiplosMotoristas : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;
    // Must go before the session, whose conf it points to; the declaration order gives that on
    // destruction and cleanup() does it by hand.
    std::unique_ptr<frmEmbarqueMultiplosMotoristas> m_janela;
    // Read requests in the order sent, so index 0 belongs to the first vehicle asked about and
    // index 1 to the second.
    QList<uint16_t> m_tickets222;
    QList<QPair<uint32_t, Ids>> m_associacoes;
    // Kept apart from the associations so that a test can tell "unload everybody" from "store an
    // empty list".
    QList<uint32_t> m_desassociacoes;

    QTableWidget *tabela(const char *nome) const
    {
        return m_janela->findChild<QTableWidget *>(QString::fromLatin1(nome));
    }
    QLabel *alerta() const { return m_janela->findChild<QLabel *>(QStringLiteral("label_alert")); }

    // Column 0 gets the id and columns 1 and 2 a filler such as "X0". The rows must exist before
    // setItem(), which then hands each item to the table.
    void preencher(QTableWidget *t, const Ids &ids)
    {
        // Several drivers at once, as while a client is chosen.
        t->setSelectionMode(QAbstractItemView::MultiSelection);
        t->setRowCount(ids.size());
        for (int i = 0; i < ids.size(); ++i)
            for (int c = 0; c < 3; ++c)
                t->setItem(i, c,
                           new QTableWidgetItem(c == 0 ? QString::number(ids.at(i))
                                                       : QStringLiteral("X%1").arg(i)));
    }

    // In multi-selection mode selectRow() does not drop rows selected earlier, so the selection is
    // cleared first. An empty list leaves nothing selected.
    void selecionar(QTableWidget *t, const QList<int> &linhas)
    {
        t->clearSelection();
        for (const int linha : linhas)
            t->selectRow(linha);
    }

    // The answer is queued before the click because the dialogue opens while click() is still
    // running.
    void clicar(const char *botao, const QString &resposta = QStringLiteral("Sim"))
    {
        RespondedorDialogos r;
        r.responder(TITULO, resposta);
        m_janela->findChild<QPushButton *>(QString::fromLatin1(botao))->click();
    }

    // Plays the server's answer to one read request. These tests vary just the ticket and the
    // drivers on board; the other arguments stay fixed.
    void responder222(uint16_t ticket, const Ids &embarcados)
    {
        m_janela->getMotoristasEmbarcadosOk(ticket, embarcados, {}, {}, {}, {}, 'N', QString());
    }

private slots:
    // Runs before each test function and before each row of a data-driven one, so recorded signals
    // and selections do not carry over.
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        m_janela = std::make_unique<frmEmbarqueMultiplosMotoristas>(nullptr, &m_sessao->conf);
        m_tickets222.clear();
        m_associacoes.clear();
        m_desassociacoes.clear();
        // The lambdas copy this pointer, which stays valid while they can run because the window
        // is destroyed before the session.
        cliConf *conf = &m_sessao->conf;
        connect(m_janela.get(), &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcados, this,
                [this, conf](QObject *s, uint32_t v) {
                    m_tickets222.append(conf->novoComando(Comando::GetMotoristasEmbarcados, v, s));
                });
        connect(m_janela.get(), &frmEmbarqueMultiplosMotoristas::associarMotoristasVeiculo, this,
                [this, conf](QObject *s, uint32_t v, Ids ids) {
                    conf->novoComando(Comando::AssociarMotoristasVeiculo, v, s);
                    m_associacoes.append({v, ids});
                });
        connect(m_janela.get(), &frmEmbarqueMultiplosMotoristas::desassociarMotoristasVeiculo, this,
                [this, conf](QObject *s, uint32_t v) {
                    conf->novoComando(Comando::DesassociarMotoristasVeiculo, v, s);
                    m_desassociacoes.append(v);
                });
        // These ids reappear in the expected lists: row 0 is driver 7 or vehicle 11, row 1 is 8 or
        // 12, row 2 is 9 or 13.
        preencher(tabela("tbwMotoristas"), {7, 8, 9});
        preencher(tabela("tbwPlaca"), {11, 12, 13});
    }

    void cleanup()
    {
        m_janela.reset();
        m_sessao.reset();
    }

    // An adding load reads each vehicle's drivers, then writes each merged list back.
    void adicionarLeEMescla()
    {
        selecionar(tabela("tbwPlaca"), {0, 1});
        selecionar(tabela("tbwMotoristas"), {0, 2});
        clicar("btnEmbarcarAdicionando");
        QCOMPARE(m_tickets222.size(), 2);
        // Nothing may be written until a vehicle's present drivers are known, or the write would
        // drop them.
        QVERIFY(m_associacoes.isEmpty());
        // The second vehicle is answered first, so the associations follow the order of the
        // answers and not that of the selection.
        responder222(m_tickets222.at(1), {9, 5});
        responder222(m_tickets222.at(0), {});
        QCOMPARE(m_associacoes.size(), 2);
        QCOMPARE(m_associacoes.at(0).first, 12u);
        // Drivers on board keep their order and new ones go at the end without repeats: {9, 5}
        // plus {7, 9} gives {9, 5, 7}.
        QCOMPARE(m_associacoes.at(0).second, (Ids{9, 5, 7}));
        QCOMPARE(m_associacoes.at(1).first, 11u);
        QCOMPARE(m_associacoes.at(1).second, (Ids{7, 9}));
    }

    // The same load again, chosen in another order, is refused until the window closes.
    void cargaRepetidaRecusada()
    {
        selecionar(tabela("tbwPlaca"), {1, 0});
        selecionar(tabela("tbwMotoristas"), {0});
        clicar("btnEmbarcarAdicionando");
        QCOMPARE(m_tickets222.size(), 2);
        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("Sim"));
        // Two answers are queued because the refusal comes after the confirmation: "Sim" for the
        // question, then "OK" for the notice.
        r.responder(TITULO, QStringLiteral("OK"));
        m_janela->findChild<QPushButton *>(QStringLiteral("btnEmbarcarAdicionando"))->click();
        QCOMPARE(r.vistos().size(), 2);
        QCOMPARE(r.vistos().at(1).texto, JA_ENVIADO);
        QCOMPARE(m_tickets222.size(), 2);

        // Replacing the same selection is another load.
        clicar("btnEmbarcarSubistituindo");
        // Replacing needs no read, so both vehicles are written at once while the two earlier read
        // requests are still unanswered.
        QCOMPARE(m_associacoes.size(), 2);
        QCOMPARE(m_associacoes.at(0).second, (Ids{7}));

        // The qualified call runs Qt's own show(), whatever the window declares under that name.
        m_janela->QDialog::show();
        m_janela->reject();
        clicar("btnEmbarcarSubistituindo");
        // Closing the window made it forget the last load, so the same replacement goes through
        // and adds two more associations.
        QCOMPARE(m_associacoes.size(), 4);
    }

    // Loads that overlap apply each its own drivers, whatever order the answers come in.
    void cargasSobrepostasPorTicket()
    {
        selecionar(tabela("tbwPlaca"), {0});
        selecionar(tabela("tbwMotoristas"), {0});
        clicar("btnEmbarcarAdicionando");
        selecionar(tabela("tbwMotoristas"), {1});
        clicar("btnDesembarcarMotoristaSel");
        QCOMPARE(m_tickets222.size(), 2);
        // The removal is answered first: {8, 5} without driver 8 leaves {5}. The earlier adding
        // load then turns {5} into {5, 7}, so each ticket keeps its own drivers and operation
        // although the vehicle is the same.
        responder222(m_tickets222.at(1), {8, 5});
        responder222(m_tickets222.at(0), {5});
        QCOMPARE(m_associacoes.size(), 2);
        QCOMPARE(m_associacoes.at(0).second, (Ids{5}));
        QCOMPARE(m_associacoes.at(1).second, (Ids{5, 7}));
        // An answer for no pending load sends the loaded drivers back as they are.
        responder222(m_tickets222.at(0), {5, 7});
        QCOMPARE(m_associacoes.last().second, (Ids{5, 7}));
    }

    // Removing the last driver writes an empty list, not a removal of every driver.
    void removerUltimoEnviaListaVazia()
    {
        selecionar(tabela("tbwPlaca"), {2});
        selecionar(tabela("tbwMotoristas"), {1});
        clicar("btnDesembarcarMotoristaSel");
        responder222(m_tickets222.at(0), {8});
        QCOMPARE(m_associacoes.size(), 1);
        QCOMPARE(m_associacoes.at(0).first, 13u);
        // Driver 8 was the one on board, so {8} becomes an empty list that is still sent for
        // vehicle 13.
        QVERIFY(m_associacoes.at(0).second.isEmpty());
        QVERIFY(m_desassociacoes.isEmpty());
    }

    // Needs vehicles but no drivers, hence the empty driver selection. "Não" sends nothing, and
    // "Sim" sends one removal for each selected vehicle.
    void desembarcarTodos()
    {
        selecionar(tabela("tbwPlaca"), {0, 2});
        selecionar(tabela("tbwMotoristas"), {});
        clicar("btnDesembarcarTodos", QStringLiteral("Não"));
        QVERIFY(m_desassociacoes.isEmpty());
        clicar("btnDesembarcarTodos");
        QCOMPARE(m_desassociacoes, (Ids{11, 13}));
    }

    // Qt Test pairs this with selecaoVaziaAvisa() by name and runs that test once a row. The last
    // row's text asks for a vehicle alone, since that button takes no drivers.
    void selecaoVaziaAvisa_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto");
        const QString v = QStringLiteral("veí\u00adculo");
        QTest::newRow("adicionando")
            << "btnEmbarcarAdicionando"
            << QStringLiteral("Selecione pelo menos um motorista e um %1 para embarcar!").arg(v);
        QTest::newRow("substituindo")
            << "btnEmbarcarSubistituindo"
            << QStringLiteral("Selecione pelo menos um motorista e um %1 para embarcar!").arg(v);
        QTest::newRow("sel")
            << "btnDesembarcarMotoristaSel"
            << QStringLiteral("Selecione pelo menos um motorista e um %1 para desembarcar!").arg(v);
        QTest::newRow("todos")
            << "btnDesembarcarTodos"
            << QStringLiteral("Selecione pelo menos um %1 para desembarcar!").arg(v);
    }

    void selecaoVaziaAvisa()
    {
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        // A driver is selected and a vehicle is not, so the missing vehicle alone must bring up
        // the notice for each of the four buttons.
        selecionar(tabela("tbwMotoristas"), {0});
        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("OK"));
        m_janela->findChild<QPushButton *>(botao)->click();
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto, texto);
        QVERIFY(m_tickets222.isEmpty() && m_associacoes.isEmpty() && m_desassociacoes.isEmpty());
    }

    // Kind 1 shows both sent lines, a later kind 0 keeps them, kind 2 adds the red line and
    // paints the vehicle; a failure of another window's command changes nothing.
    void resultados()
    {
        const QString br = QStringLiteral("<br/>");
        // This message is missing from the text expected next: a result clears the messages that
        // came before it.
        m_janela->adicionarMensagem(QStringLiteral("msg"));
        m_janela->comandoAceitoEmbarqueMotoristaMultiplo(Comando::AssociarMotoristasVeiculo, 0, 1);
        QCOMPARE(alerta()->text(), EmbarqueMotoristas::L0 + br + EmbarqueMotoristas::L1 + br);
        m_janela->comandoAceitoEmbarqueMotoristaMultiplo(Comando::AssociarMotoristasVeiculo, 0, 0);
        QCOMPARE(alerta()->text(), EmbarqueMotoristas::L0 + br + EmbarqueMotoristas::L1 + br);

        // Registered with the test object as its sender, so the window must see that the ticket is
        // not its own.
        const uint16_t alheio
            = m_sessao->conf.novoComando(Comando::AssociarMotoristasVeiculo, 12u, this);
        m_janela->comandoAceitoEmbarqueMotoristaMultiplo(Comando::AssociarMotoristasVeiculo, alheio,
                                                         2);
        QVERIFY(!alerta()->text().contains(EmbarqueMotoristas::L2));

        QTableWidget *placas = tabela("tbwPlaca");
        selecionar(placas, {0, 1});
        // Same vehicle and command as before, but sent by the window. The parameter 12 leads to
        // the row whose column 0 holds 12, which is row 1.
        const uint16_t meu
            = m_sessao->conf.novoComando(Comando::AssociarMotoristasVeiculo, 12u, m_janela.get());
        m_janela->comandoAceitoEmbarqueMotoristaMultiplo(Comando::AssociarMotoristasVeiculo, meu,
                                                         2);
        QCOMPARE(alerta()->text(), EmbarqueMotoristas::L0 + br + EmbarqueMotoristas::L1 + br
                                       + EmbarqueMotoristas::L2 + br);
        const QColor salmao(250, 128, 114);
        QCOMPARE(placas->item(1, 1)->foreground().color(), salmao);
        QCOMPARE(placas->item(1, 2)->foreground().color(), salmao);
        QVERIFY(placas->item(0, 1)->foreground().color() != salmao);
        // Rows 0 and 1 were selected; the failed vehicle has lost its selection and the other row
        // keeps its own.
        QCOMPARE(placas->selectionModel()->selectedRows().size(), 1);
    }

    // A repeated message is dropped and the first one keeps its place. The break goes between
    // messages, with none at the end, unlike the result lines.
    void mensagens()
    {
        m_janela->adicionarMensagem(QStringLiteral("um"));
        m_janela->adicionarMensagem(QStringLiteral("dois"));
        m_janela->adicionarMensagem(QStringLiteral("um"));
        QCOMPARE(alerta()->text(), QStringLiteral("um<br/>dois"));
        QCOMPARE(alerta()->textFormat(), Qt::RichText);
    }

    // The messages of a load of the fleet, one a vehicle: the label quotes the first ones,
    // each cut, and counts the others, its length bounded whatever their count and length; one
    // that came already counts no more, and a result lets them all go.
    void mensagensLimitadas()
    {
        // Quoted whole, 500 messages of a kilobyte took 21 s, 5,000 over five minutes.
        constexpr int QUANTAS = 500;
        // Each message is far longer than the part quoted, so both the cut and the count are put
        // to the test.
        const QString longa(1000, QLatin1Char('x'));
        for (int i = 0; i < QUANTAS; ++i)
            m_janela->adicionarMensagem(QStringLiteral("Veiculo %1 ").arg(i) + longa);
        // Repeats the message for number 7, so 500 distinct ones remain and the closing count must
        // not grow.
        m_janela->adicionarMensagem(QStringLiteral("Veiculo 7 ") + longa);
        const QString texto = alerta()->text();
        // One share for each quoted message and one for the closing count. The 8 spare characters
        // in a share leave room for the five of "<br/>".
        QVERIFY2(texto.size() <= (trechoLegivel::ITENS + 1) * (trechoLegivel::CARACTERES + 8),
                 qPrintable(QString::number(texto.size())));
        QVERIFY(texto.startsWith(QStringLiteral("Veiculo 0 xxx")));
        QVERIFY(texto.contains(QStringLiteral("<br/>Veiculo 19 xxx")));
        // Numbers 0 to 19 are quoted, so 20 is the first left out. The space after the number
        // keeps a longer number from matching.
        QVERIFY(!texto.contains(QStringLiteral("Veiculo 20 ")));
        QVERIFY2(
            texto.endsWith(QStringLiteral("<br/>")
                           + trechoLegivel::mais(QUANTAS - trechoLegivel::ITENS).toHtmlEscaped()),
            qPrintable(texto.right(40)));
        // The result leaves its own line alone in the label. L1 is absent because no result of
        // kind 1 came in this test.
        m_janela->comandoAceitoEmbarqueMotoristaMultiplo(Comando::AssociarMotoristasVeiculo, 0, 0);
        QCOMPARE(alerta()->text(), EmbarqueMotoristas::L0 + QStringLiteral("<br/>"));
    }

    // The server's message is its text, beside the window's own coloured lines: its markup
    // neither formats the label nor names a file for it to read.
    void mensagemDoServidorETexto()
    {
        const QString imagem = QStringLiteral("<img src=\"/dev/zero\"><b>x</b>");
        m_janela->adicionarMensagem(imagem);
        // Sent twice to show that repeats are still recognised when the text has characters that
        // get escaped.
        m_janela->adicionarMensagem(imagem);
        QCOMPARE(alerta()->text(), imagem.toHtmlEscaped());
        // Reads the label's text as rich text would be read: the plain text that comes out must be
        // the message with its tags as visible characters.
        QTextDocument desenhado;
        desenhado.setHtml(alerta()->text());
        QCOMPARE(desenhado.toPlainText(), imagem);
    }

    // Each row is a full screen size; the test takes the panel and the window's frame off it.
    void motoristasALarguraDaTela_data()
    {
        QTest::addColumn<QSize>("tela");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }

    // The drivers answered before the window shows again, on a laptop's desktop: the driver
    // table shows its columns whole, or as many as the screen leaves it beside the buttons and
    // a plate table no wider than its own columns.
    void motoristasALarguraDaTela()
    {
        QFETCH(QSize, tela);
        QTableWidget *motoristas = tabela("tbwMotoristas");
        QTableWidget *placas = tabela("tbwPlaca");
        // Opened and closed once: its layout has worked out its sizes before.
        m_janela->QDialog::show();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        m_janela->hide();
        const QStringList motorista{QStringLiteral("7"),
                                    QStringLiteral("Sebastião Ferreira Tavares"),
                                    QStringLiteral("1005"),
                                    QStringLiteral("E"),
                                    QStringLiteral("2019-03-04"),
                                    QStringLiteral("Agregado"),
                                    QStringLiteral("Filial Campinas"),
                                    QStringLiteral("Mudanças Nogueira Gonçalves Ltda."),
                                    QStringLiteral("3")};
        motoristas->setRowCount(3);
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < motorista.size(); ++c)
                motoristas->setItem(l, c, new QTableWidgetItem(motorista.at(c)));
        // Replaces the fillers in columns 1 and 2 with text of a realistic width. Column 0 keeps
        // the vehicle ids.
        for (int l = 0; l < 3; ++l) {
            placas->setItem(l, 1, new QTableWidgetItem(QStringLiteral("CGA2E87")));
            placas->setItem(l, 2, new QTableWidgetItem(QStringLiteral("VW Constellation")));
        }
        tamanhoTabela::alargarColunas(motoristas);
        tamanhoTabela::alargarColunas(placas);
        // The desktop's area below a panel, less the window's frame.
        const QSize area = QRect(QPoint(0, 24), tela - QSize(0, 24))
                               .marginsRemoved(LimitadorJanelas::moldura(m_janela.get()))
                               .size();
        // For a 1280x800 screen the area is 1280x776 less the frame.
        tamanhoTabela::ajustarJanela(m_janela.get(), {motoristas, placas}, area);
        m_janela->QDialog::show();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        // Lets the pending layout work finish, so that the widths measured next are the final
        // ones.
        QCoreApplication::processEvents();
        const QHeaderView *cabecalho = motoristas->horizontalHeader();
        QStringList cortadas;
        int inteiras = 0;
        // A column counts as whole when its right edge lies inside the viewport: starting at 300
        // and 120 wide it ends at 420, which is cut in a viewport of 400. Hidden columns are
        // skipped because they take no room.
        for (int c = 0; c < motoristas->columnCount(); ++c) {
            if (motoristas->isColumnHidden(c))
                continue;
            if (cabecalho->sectionViewportPosition(c) + cabecalho->sectionSize(c)
                <= motoristas->viewport()->width())
                ++inteiras;
            else
                cortadas << motoristas->horizontalHeaderItem(c)->text();
        }
        // With no column cut the test has passed. The checks below apply when space ran out: one
        // column at least must be whole, the window must use the full width of the area, and the
        // plates must not hold width the drivers need.
        if (cortadas.isEmpty())
            return;
        const QString medidas = QStringLiteral("window %1, drivers %2, plates %3; cut: %4")
                                    .arg(m_janela->width())
                                    .arg(motoristas->width())
                                    .arg(placas->width())
                                    .arg(cortadas.join(QStringLiteral(", ")));
        QVERIFY2(inteiras >= 1, qPrintable(medidas));
        QVERIFY2(m_janela->width() == area.width(), qPrintable(medidas));
        QVERIFY2(placas->width()
                     <= tamanhoTabela::conteudo(placas, QSize(QWIDGETSIZE_MAX, 0)).width(),
                 qPrintable(medidas));
    }

    // Tests the memory of the last load without a window. Vehicles and drivers match in whatever
    // order they are given, but the kind of load and the full set of vehicles must match too.
    void jaEnviado()
    {
        EmbarqueMotoristas e;
        // Before a load is recorded, even empty lists with the kind Nenhum do not count as already
        // sent.
        QVERIFY(!e.embarqueJaEnviado({}, {}, EmbarqueMotoristas::Nenhum));
        e.registrarUltimoEmbarque({2, 1}, {5, 4}, EmbarqueMotoristas::Adicionando);
        QVERIFY(e.embarqueJaEnviado({1, 2}, {4, 5}, EmbarqueMotoristas::Adicionando));
        QVERIFY(!e.embarqueJaEnviado({1, 2}, {4, 5}, EmbarqueMotoristas::Substituindo));
        QVERIFY(!e.embarqueJaEnviado({1}, {4, 5}, EmbarqueMotoristas::Adicionando));
        e.esquecerUltimoEmbarque();
        // The cast is there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(e.tipoUltimoEmbarque(), int(EmbarqueMotoristas::Nenhum));
        QVERIFY(!e.embarqueJaEnviado({1, 2}, {4, 5}, EmbarqueMotoristas::Adicionando));
    }
};

// Stands inside the namespace, where the class can be named without a prefix. The .moc include
// goes outside it because moc writes the qualified names itself.
VELTO_REGISTRAR_TESTE(TesteEmbarqueMultiplosMotoristas)

} // namespace tst_embarquemultiplosmotoristas

#include "tst_embarquemultiplosmotoristas.moc"
