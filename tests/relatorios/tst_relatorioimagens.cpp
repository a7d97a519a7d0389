/*
 * Tests the camera-image report window with no server behind it. For each test init builds a store
 * with one vehicle and a new window, and catches the window's request signals in lambdas that take
 * a ticket from the store and keep it. The test then plays the server: it hands a kept ticket and
 * an answer to the window's answer methods and reads the widgets. Dialogs get their replies from a
 * responder told beforehand what to press. Answers are matched to requests by ticket, so a ticket
 * must be taken with the window as requester before its answer is given.
 */
#include "comum/comando.h"
#include "relatorios/frmrelatorioimagens.h"
#include "sessao/cliconf.h"
#include "sessao/sinformacoesimagens.h"
#include "suporte/caminhos.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace tst_relatorioimagens {

namespace {

// Reads the literal as UTF-8, so the expected texts with accents need this source saved and
// compiled in that encoding.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

constexpr uint32_t VEICULO = 5;

// The constructor takes its values by position, so an argument added or moved shifts the rest. The
// ids 7, 3 and 9 have to be those of the actuators stored in init, whose names the panel shows.
dadosVeiculo veiculo()
{
    // Serial 0 = 7, sensor 1 = 3, sensor 5 = 9, outputs 7 and 8 set, satellite flag set.
    return dadosVeiculo(VEICULO, 1, QStringLiteral("ABC1234"), QStringLiteral("M"),
                        QStringLiteral("C"), QStringLiteral("D"), 0, 0, 7, 0, 3, 0, 0, 0, 9, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 1, 0, QString(), QString(),
                        QString(), QString(), QString(), QString(), QString(), 1, 0, 0, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, false);
}

// One position of the image list.
QString linha(const QString &data, uint32_t imagem, int imagemOk, int camera, int ponto = 3,
              const QString &cidade = u("Curitiba"))
{
    // The numbers go in by another order than the parameters: the two-argument arg fills %1 and %2
    // in one pass, then each single arg takes the lowest marker left, so ponto lands in %3, camera
    // in %4, imagemOk in %5 and imagem in %6. The fixed parts have known results too: distance
    // 1234 and angle 50 read "1.23 km NE", and inputs 3, 0 and 9 read "Porta; Painel; ", the 0
    // adding nothing.
    return QStringLiteral("<linha><data val=\"%1\"/><velocidade val=\"62\"/><ignicao val=\"1\"/>"
                          "<uf val=\"PR\"/><cidade val=\"%2\"/>"
                          "<ponto_ref id=\"%3\" distancia=\"1234\" angulo=\"50\"/>"
                          "<entradas><entrada val=\"3\"/><entrada val=\"0\"/>"
                          "<entrada val=\"9\"/></entradas><saidas><saida val=\"0\"/></saidas>"
                          "<cameras val=\"%4\"/><imagemok val=\"%5\"/><imagemref val=\"%6\"/>"
                          "</linha>")
        .arg(data, cidade.toHtmlEscaped().replace(QLatin1Char('"'), QStringLiteral("&quot;")))
        .arg(ponto)
        .arg(camera)
        .arg(imagemOk)
        .arg(imagem);
}

QString lista(int total, const QStringList &linhas)
{
    // The rows go in last, so a percent sign followed by a digit in their text is not taken for a
    // marker by a later arg.
    return QStringLiteral("<lista><total val=\"%1\"/>%2</lista>")
        .arg(total)
        .arg(linhas.join(QString()));
}

QPixmap figura(Qt::GlobalColor cor)
{
    // One flat colour makes pixel (0, 0) enough to tell which picture is shown or saved.
    QPixmap p(8, 6);
    p.fill(cor);
    return p;
}

} // namespace

// The camera-image report: its list, rows, pictures, filters and information panel, with the
// connection stood in for by tickets taken here.
class TesteRelatorioImagens : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so each has its own store object and window. The
    // vehicle and actuators are stored before setInformacoes, which gets just the number while the
    // title needs the plate. The signals are connected before it too, so that no request goes
    // uncounted.
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->insVeiculo(veiculo());
        m_conf->insAtuador(dadosAtuador(3, QStringLiteral("Porta"), 1, 1));
        m_conf->insAtuador(dadosAtuador(9, QStringLiteral("Painel"), 1, 1));
        m_conf->insAtuador(dadosAtuador(7, QStringLiteral("Rastreador <RF>"), 1, 1));
        m_janela = std::make_unique<frmRelatorioImagens>(nullptr, m_conf.get());
        // What the connection does: each request takes a ticket with the window as requester.
        connect(
            m_janela.get(), &frmRelatorioImagens::getUltimaImagem, this,
            [this](QObject *s, uint32_t, uint32_t id) {
                // The ticket is tied to s, the requester the window sent along. The image id is
                // kept beside it so that a test can check which picture was asked for.
                m_imagens.append({m_conf->novoComando(Comando::GetUltimaImagem, VEICULO, s), id});
            });
        connect(m_janela.get(), &frmRelatorioImagens::getPontoReferencia, this,
                [this](QObject *s, uint32_t id) {
                    m_pontos.append(m_conf->novoComando(Comando::GetPontoReferencia, id, s));
                });
        connect(m_janela.get(), &frmRelatorioImagens::getListaPosImagem, this, [this](QObject *s) {
            m_lista = m_conf->novoComando(Comando::GetListaPosImagem, QVariant(), s);
        });
        connect(m_janela.get(), &frmRelatorioImagens::requisitarImagem, this, [this](QObject *s) {
            m_captura = m_conf->novoComando(Comando::RequisitarImagem, VEICULO, s);
        });
        m_janela->setInformacoes(VEICULO);
        m_janela->show();
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    // The window goes before the store because it was given a raw pointer to it, and the database
    // is closed while its owner still exists. The lists are cleared because the tests compare
    // their absolute sizes. m_lista and m_captura keep their values from one test to the next.
    void cleanup()
    {
        m_respondedor.reset();
        m_janela.reset();
        m_conf->finalizarBd();
        m_conf.reset();
        m_imagens.clear();
        m_pontos.clear();
    }

    // Has to run before the tests that take a list ticket: it expects m_lista to hold its initial
    // 0xFFFF, which cleanup does not put back. Qt Test runs the slots in the order of declaration,
    // so this one stays first.
    void abertura()
    {
        QCOMPARE(m_janela->windowTitle(), u("Relatório de imagens - ABC1234"));
        auto *qtde = m_janela->findChild<QSpinBox *>(QStringLiteral("spbQtde"));
        QCOMPARE(qtde->minimum(), 1);
        QCOMPARE(qtde->maximum(), 60);
        QVERIFY(!botao("btnFiltrar")->isEnabled());
        QVERIFY(!botao("btnSalvarRecuperar")->isEnabled());
        // Both dates are now: the search refuses an end not after its start.
        m_respondedor->responder(u("Erro de preenchimento"), QStringLiteral("OK"));
        // The reply is set up before the click, since the dialog opens and closes within it: the
        // text seen is compared as soon as click returns.
        botao("btnBuscar")->click();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("A data final não pode ser menor ou igual a inicial.\nTente novamente!"));
        // No ticket was taken, so the refused search sent no request.
        QCOMPARE(m_lista, uint16_t(0xFFFF));
    }

    void buscaConfirmada()
    {
        auto *inicio = m_janela->findChild<QDateTimeEdit *>(QStringLiteral("dtedtInicio"));
        inicio->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
        m_janela->findChild<QDateTimeEdit *>(QStringLiteral("dtedtFim"))
            ->setDateTime(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
        // The spy listens to the same signal that init's lambda answers with a ticket. Both have
        // run when click returns, so m_lista is ready for the answer below.
        QSignalSpy busca(m_janela.get(), &frmRelatorioImagens::getListaPosImagem);
        m_respondedor->responder(u("Busca de Imagens"), QStringLiteral("&Sim"));
        botao("btnBuscar")->click();
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("Tem certeza que deseja efetuar esta busca\nData Inicio: 05/03/2024 "
                   "08:00:00\nData Final: 06/03/2024 08:00:00\nQuantidade: 1"));
        QCOMPARE(busca.count(), 1);
        // Argument 2 is the start, turned from the dialog's 05/03/2024 into a year-first date, and
        // argument 4 the quantity, left at the spin box's minimum of 1.
        QCOMPARE(busca.at(0).at(2).toString(), QStringLiteral("2024-03-05 08:00:00"));
        QCOMPARE(busca.at(0).at(4).toUInt(), 1u);
        m_respondedor->responder(u("Resposta da busca"), QStringLiteral("OK"));
        // The three escapes are the bytes of a UTF-8 byte-order mark, each as one character, which
        // is what reading the answer as Latin-1 yields. The list behind them has no rows, hence
        // the no-records message.
        m_janela->getListaPosImagemOk(m_lista, QStringLiteral("\xEF\xBB\xBF\n") + lista(0, {}));
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 u("Não há registros no período pesquisado.\nTente novamente!"));
        QCOMPARE(tabela()->rowCount(), 0);
    }

    // Rows in answer order with the date rewritten and the sensors described; row 0 is shown
    // and its point name asked for; the panel comes with the name.
    void listaEPainel()
    {
        carregar({linha("2024-03-05 14:07:09", 11, 1, 1), linha("2024-03-05 14:08:00", 12, 1, 2),
                  linha("2024-03-05 14:09:00", 0, 0, 5)});
        // In the table, column 0 is the date, column 1 the availability icon and column 2 the
        // sensors.
        QCOMPARE(tabela()->rowCount(), 3);
        QCOMPARE(tabela()->item(0, 0)->text(), QStringLiteral("05/03/2024 14:07:09"));
        QCOMPARE(tabela()->item(0, 2)->text(), QStringLiteral("Porta; Painel; "));
        // The availability icons are compiled in.
        QVERIFY(!tabela()->item(0, 1)->icon().isNull());
        QVERIFY(!tabela()->item(2, 1)->icon().isNull());
        QCOMPARE(tabela()->currentRow(), 0);
        // The first display runs twice: two point-name requests, no picture yet.
        QCOMPARE(m_pontos.size(), 2);
        QCOMPARE(m_imagens.size(), 0);
        QVERIFY(botao("btnFiltrar")->isEnabled());
        // Answering the last of the two tickets is enough to build the panel. The name has angle
        // brackets so that the checks below show whether it was escaped.
        m_janela->getPontoReferenciaOk(m_pontos.last(), QStringLiteral("Base <Sul>"));
        // simplified squeezes runs of blanks and line breaks into one space, so the longer phrases
        // match however the panel breaks its lines.
        const QString painel = texto().simplified();
        QVERIFY(texto().contains(QStringLiteral("1.23 km NE de Base <Sul>")));
        QVERIFY(painel.contains(QStringLiteral("SENSORES: Porta / Painel /")));
        QVERIFY(painel.contains(QStringLiteral("ACESSÓRIOS: Rastreador <RF> / Satelital /")));
        QVERIFY(painel.contains(u("SIM")));
        // Guards against the doubled first display adding the sensors to the panel twice.
        QVERIFY(!painel.contains(QStringLiteral("Porta / Painel / Porta")));
        QVERIFY(html().contains(QStringLiteral("Base &lt;Sul&gt;")));
        QCOMPARE(m_conf->getNomePontoReferencia(3), QStringLiteral("Base <Sul>"));
        // Cached now: the next row shows at once and asks for its picture.
        tabela()->setCurrentCell(1, 0);
        QCOMPARE(m_pontos.size(), 2);
        QCOMPARE(m_imagens.size(), 1);
        QCOMPARE(m_imagens.at(0).second, 12u);
        QVERIFY(botao("btnAnterior")->isEnabled());
        QVERIFY(botao("btnPosterior")->isEnabled());
        // Row 2 is the last, so there is no next one to go to. Its imagemok of 0 puts a text in
        // place of the picture and turns the save button into the request button.
        tabela()->setCurrentCell(2, 0);
        QVERIFY(!botao("btnPosterior")->isEnabled());
        // The expected word has a soft hyphen, U+00AD, after its í. It is hardly visible on
        // screen, but the comparison fails without it.
        QCOMPARE(imagem()->text(),
                 u("\tImagem não disponí\u00advel no servidor!\n\tPara ter acesso à imagem, "
                   "clique no botão \"Requisitar Imagem\"!"));
        QCOMPARE(botao("btnSalvarRecuperar")->text(), QStringLiteral("Requisitar Imagem"));
    }

    // Server texts reach the panel as text, never as markup.
    void textosEscapados()
    {
        m_conf->setNomePontoReferencia(3, QStringLiteral("P"));
        carregar({linha("2024-03-05 14:07:09", 11, 1, 1, 3, QStringLiteral("<i>Lapa</i>"))});
        // The point name was known beforehand, so the panel is built during the load and needs no
        // answer. toPlainText gives the tags back as typed only if they were escaped when put in;
        // read as markup, they would be gone.
        QVERIFY(texto().contains(QStringLiteral("<i>Lapa</i>")));
    }

    // A stored point keeps its corners and action; a point not stored is added by name.
    void pontoGuardadoNaoESubstituido()
    {
        // Point 3 is stored with its corners, yet the window still asks for its name on display:
        // that request gives the ticket m_pontos.last() returns.
        m_conf->insPontoReferencia(
            dadosPontoReferencia(3, 0, QStringLiteral("Doca"), QStringLiteral("d"), -1, -2, -3, -4,
                                 QStringLiteral("A 1 2"), 0, QStringLiteral("op"), 0));
        carregar(
            {linha("2024-03-05 14:07:09", 11, 1, 1, 3), linha("2024-03-05 14:08:00", 12, 1, 1, 4)});
        m_janela->getPontoReferenciaOk(m_pontos.last(), QStringLiteral("Doca nova"));
        // The answer brings a name and nothing else, so writing it over the stored point would
        // lose the corners and the action.
        QCOMPARE(m_conf->getPontoReferencia(3).getLatitude1(), -1.0);
        QCOMPARE(m_conf->getPontoReferencia(3).getAcao(), QStringLiteral("A 1 2"));
        tabela()->setCurrentCell(1, 0);
        // By now the last ticket is the one for point 4, asked when row 1 became current.
        m_janela->getPontoReferenciaOk(m_pontos.last(), QStringLiteral("Novo"));
        QCOMPARE(m_conf->getPontoReferencia(4).getNome(), QStringLiteral("Novo"));
    }

    // A picture answer fills its own row; it shows only while that row is current, and is what
    // that row saves.
    void imagemDaLinhaPedida()
    {
        m_conf->setNomePontoReferencia(3, QStringLiteral("Base"));
        carregar({linha("2024-03-05 14:07:09", 11, 1, 1), linha("2024-03-05 14:08:00", 12, 1, 1)});
        // The known name lets row 0 ask for its picture at once, and the doubled first display
        // asks twice. Entries 0 and 1 are therefore both row 0's, and entry 2 will be row 1's.
        QCOMPARE(m_imagens.size(), 2);
        tabela()->setCurrentCell(1, 0);
        QCOMPARE(m_imagens.size(), 3);
        // Row 0's picture arrives late, row 1 being current.
        m_janela->getUltimaImagemOk(m_imagens.at(0).first, QStringLiteral("05/03/2024 14:08:00"),
                                    figura(Qt::red));
        // The answer carried row 1's date but row 0's ticket, and nothing shows: the ticket, not
        // the date, decides the row.
        QVERIFY(mostrada().isNull());
        m_janela->getUltimaImagemOk(m_imagens.at(2).first, QString(), figura(Qt::blue));
        QCOMPARE(mostrada().toImage().pixelColor(0, 0), QColor(Qt::blue));
        // Row 0 was filled: shown again without a request.
        tabela()->setCurrentCell(0, 0);
        QCOMPARE(m_imagens.size(), 3);
        QCOMPARE(mostrada().toImage().pixelColor(0, 0), QColor(Qt::red));
        // An answer asked by someone else changes nothing.
        const uint16_t alheio = m_conf->novoComando(Comando::GetUltimaImagem, VEICULO, this);
        // This ticket has the test as requester instead of the window, and that is what sets it
        // apart from the window's own.
        m_janela->getUltimaImagemOk(alheio, QString(), figura(Qt::green));
        QCOMPARE(mostrada().toImage().pixelColor(0, 0), QColor(Qt::red));

        QTemporaryDir pasta;
        QString proposto;
        const QString arquivo = pasta.filePath(QStringLiteral("x.png"));
        // Takes the place of the file dialog: the window passes a title, a proposed path and a
        // filter, and saves to the path returned.
        m_janela->setEscolhaArquivo(
            [&](const QString &titulo, const QString &inicial, const QString &filtro) {
                proposto = inicial;
                // On failure QCOMPARE leaves its function with a bare return, which a lambda
                // returning QString cannot hold, so the checks sit in an inner lambda that returns
                // nothing.
                [&] {
                    QCOMPARE(titulo, QStringLiteral("Salvar Imagem"));
                    QCOMPARE(filtro, QStringLiteral("Imagem PNG (*.png)"));
                }();
                return arquivo;
            });
        tabela()->setCurrentCell(1, 0);
        botao("btnSalvarRecuperar")->click();
        // The proposed name joins the plate with the row's own date and time: 05/03/2024 14:08:00
        // becomes 20240305 140800.
        QCOMPARE(proposto, QDir::home().filePath(QStringLiteral("ABC1234-20240305 140800.png")));
        const QImage salva(arquivo, "PNG");
        QVERIFY(!salva.isNull());
        // PNG is lossless, so the colour read back must be exactly row 1's blue and not the red of
        // row 0, shown just before.
        QCOMPARE(salva.pixelColor(0, 0), QColor(Qt::blue));
    }

    // A capture is asked with 1, 1, 1, 5, 1; its answers give their texts, and 1 fetches the
    // answer's picture for the row that asked.
    void captura_data()
    {
        // A row with an empty texto marks the answer that opens no dialog; captura branches on it.
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << 0
                           << u("A imagem foi pedida, mas ainda não está disponí\u00advel no "
                                "servidor.");
        QTest::newRow("2") << 2 << u("Imagem requisitada!");
        QTest::newRow("9") << 9 << u("Resposta desconhecida. Tente novamente!");
        QTest::newRow("1") << 1 << QString();
    }

    void captura()
    {
        QFETCH(int, resposta);
        QFETCH(QString, texto);
        m_conf->setNomePontoReferencia(3, QStringLiteral("Base"));
        // imagemok 0 is what makes the button a request button, although the row has the image id
        // 21, which the request then carries.
        carregar({linha("2024-03-05 14:09:00", 21, 0, 5)});
        QSignalSpy pedido(m_janela.get(), &frmRelatorioImagens::requisitarImagem);
        m_respondedor->responder(u("Busca de Imagens"), QStringLiteral("&Sim"));
        botao("btnSalvarRecuperar")->click();
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("Tem certeza que deseja requisitar esta imagem?"));
        QCOMPARE(pedido.count(), 1);
        const QList<QVariant> a = pedido.at(0);
        QCOMPARE(a.at(1).toUInt(), VEICULO);
        QCOMPARE(a.at(2).toUInt(), 21u);
        // The extra parentheses keep the macro from splitting the lists at their commas.
        QCOMPARE((QList<uint>{a.at(3).value<uint8_t>(), a.at(4).value<uint8_t>(),
                              a.at(5).value<uint8_t>(), a.at(6).value<uint8_t>(),
                              a.at(7).value<uint8_t>()}),
                 (QList<uint>{1, 1, 1, 5, 1}));
        // A reply is registered just for the answers that open a dialog; answer 1 goes on to fetch
        // the picture without one.
        if (!texto.isEmpty())
            m_respondedor->responder(u("Resposta da requisição"), QStringLiteral("OK"));
        m_janela->requisistarImagemOk(m_captura, uint8_t(resposta), 77);
        if (!texto.isEmpty()) {
            QCOMPARE(m_respondedor->vistos().at(1).texto, texto);
            QCOMPARE(m_imagens.size(), 0);
            return;
        }
        // The fetch carries 77, the id given by the answer, and not the row's own 21. Before the
        // capture the row had asked for no picture.
        QCOMPARE(m_imagens.size(), 1);
        QCOMPARE(m_imagens.at(0).second, 77u);
        m_janela->getUltimaImagemOk(m_imagens.at(0).first, QString(), figura(Qt::blue));
        QCOMPARE(mostrada().toImage().pixelColor(0, 0), QColor(Qt::blue));
    }

    void caixasDeCamera()
    {
        m_conf->setNomePontoReferencia(3, QStringLiteral("Base"));
        carregar({linha("2024-03-05 14:07:09", 11, 1, 1), linha("2024-03-05 14:08:00", 12, 0, 2),
                  linha("2024-03-05 14:09:00", 13, 1, 5)});
        // The rows are of cameras 1, 2 and 5. After one click on each of boxes 1 to 4 those are
        // clear and box 5 is set, and the filter then keeps camera 5's row alone.
        for (int i = 1; i <= 4; ++i)
            QTest::mouseClick(caixa(QStringLiteral("chkCam%1").arg(i)), Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!caixa(QStringLiteral("chkCam%1").arg(i))->isChecked());
        QVERIFY(caixa(QStringLiteral("chkCam5"))->isChecked());
        botao("btnFiltrar")->click();
        QCOMPARE(tabela()->rowCount(), 1);
        QCOMPARE(tabela()->item(0, 0)->text(), QStringLiteral("05/03/2024 14:09:00"));
        // Box 5 does not stay set beside a single camera: the click on box 2 clears it.
        QTest::mouseClick(caixa(QStringLiteral("chkCam2")), Qt::LeftButton);
        QVERIFY(!caixa(QStringLiteral("chkCam5"))->isChecked());
        QTest::mouseClick(caixa(QStringLiteral("chkSemImagem")), Qt::LeftButton);
        QVERIFY(!caixa(QStringLiteral("chkCam2"))->isEnabled());
        // The filter works from the whole list and not from the rows the last one left: the
        // 14:08:00 row had been filtered out and comes back. It is picked for its imagemok of 0,
        // even though it has the image id 12.
        botao("btnFiltrar")->click();
        QCOMPARE(tabela()->rowCount(), 1);
        QCOMPARE(tabela()->item(0, 0)->text(), QStringLiteral("05/03/2024 14:08:00"));
        botao("btnLimparFiltro")->click();
        QCOMPARE(tabela()->rowCount(), 3);
        QVERIFY(caixa(QStringLiteral("chkCam2"))->isEnabled());
        QVERIFY(!caixa(QStringLiteral("chkSemImagem"))->isChecked());
        // Nothing ticked: nothing matches, and the view empties.
        botao("btnFiltrar")->click();
        QCOMPARE(tabela()->rowCount(), 0);
        QVERIFY(!botao("btnSalvarRecuperar")->isEnabled());
        QCOMPARE(botao("btnSalvarRecuperar")->text(), QStringLiteral("&Salvar"));
    }

    // The fixtures are what xmllint says of them; the window reads the sound ones as Latin-1
    // text (a byte-order mark before the document included) and answers the broken one, and
    // one that declares a document type (sound to xmllint, but where entities are declared),
    // with the no-records message.
    void fixtures_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("boa");
        QTest::addColumn<bool>("lida");
        QTest::newRow("latin-1") << QStringLiteral("lista_imagens.xml") << true << true;
        QTest::newRow("bom") << QStringLiteral("lista_imagens_bom.xml") << true << true;
        QTest::newRow("malformed")
            << QStringLiteral("lista_imagens_malformada.xml") << false << false;
        QTest::newRow("entity") << QStringLiteral("lista_imagens_entidade.xml") << true << false;
    }

    void fixtures()
    {
        QFETCH(QString, arquivo);
        QFETCH(bool, boa);
        QFETCH(bool, lida);
        const QString caminho = QStringLiteral(VELTO_DIR_FIXTURES "/imagens/") + arquivo;
        QProcess xmllint;
        // xmllint has to be installed where the tests run: if it cannot start, waitForFinished
        // returns false and the test fails.
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), caminho});
        QVERIFY(xmllint.waitForFinished(ESPERA_MS));
        QCOMPARE(xmllint.exitCode() == 0, boa);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_conf->setNomePontoReferencia(3, QStringLiteral("Base"));
        // The ticket is taken by hand, as if a search had been made, so no dates or confirmation
        // are needed.
        m_lista = m_conf->novoComando(Comando::GetListaPosImagem, QVariant(), m_janela.get());
        if (!lida)
            m_respondedor->responder(u("Resposta da busca"), QStringLiteral("OK"));
        // fromLatin1 makes one character of each byte, so a byte-order mark reaches the window as
        // three characters, as in buscaConfirmada.
        m_janela->getListaPosImagemOk(m_lista, QString::fromLatin1(f.readAll()));
        if (!lida) {
            QCOMPARE(m_respondedor->vistos().size(), 1);
            QCOMPARE(m_respondedor->vistos().at(0).texto,
                     u("Não há registros no período pesquisado.\nTente novamente!"));
            QCOMPARE(tabela()->rowCount(), 0);
            return;
        }
        QCOMPARE(tabela()->rowCount(), 3);
        QCOMPARE(tabela()->item(1, 0)->text(), QStringLiteral("05/03/2024 14:08:00"));
        QCOMPARE(tabela()->item(1, 2)->text(), QStringLiteral("Porta; Painel; "));
        QVERIFY(texto().contains(QStringLiteral("1.23 km NE de Base")));
    }

private:
    // Takes the ticket itself instead of pressing the search button and answers it in the same
    // call, so row 0 is already on display on return. A point name has to be set before this call
    // to count for that first display.
    void carregar(const QStringList &linhas)
    {
        m_lista = m_conf->novoComando(Comando::GetListaPosImagem, QVariant(), m_janela.get());
        m_janela->getListaPosImagemOk(m_lista, lista(linhas.size(), linhas));
    }

    // The lookup goes by object name and gives null for one it does not find, so a widget renamed
    // in the window must be renamed here too.
    QPushButton *botao(const char *nome) const
    {
        return m_janela->findChild<QPushButton *>(QLatin1String(nome));
    }
    QCheckBox *caixa(const QString &nome) const { return m_janela->findChild<QCheckBox *>(nome); }
    QTableWidget *tabela() const
    {
        return m_janela->findChild<QTableWidget *>(QStringLiteral("tblwArquivos"));
    }
    QLabel *imagem() const { return m_janela->findChild<QLabel *>(QStringLiteral("lblImagem")); }
    // Gives a null pixmap while the label shows a text or nothing, which is how a test sees that
    // no picture is up.
    QPixmap mostrada() const { return imagem()->pixmap(Qt::ReturnByValue); }
    QString texto() const
    {
        return m_janela->findChild<QTextEdit *>(QStringLiteral("tedtInformacao"))->toPlainText();
    }
    // Shows how a name was escaped, which the plain text of texto hides.
    QString html() const
    {
        return m_janela->findChild<QTextEdit *>(QStringLiteral("tedtInformacao"))->toHtml();
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmRelatorioImagens> m_janela;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
    // Ticket and image id of each picture request since init, in the order of asking.
    QList<QPair<uint16_t, uint32_t>> m_imagens;
    QList<uint16_t> m_pontos;
    // Stays at 0xFFFF until the first list ticket is taken.
    uint16_t m_lista = 0xFFFF;
    uint16_t m_captura = 0xFFFF;
};

VELTO_REGISTRAR_TESTE(TesteRelatorioImagens)

} // namespace tst_relatorioimagens

#include "tst_relatorioimagens.moc"
