/*
 * Drives one alert editor window through its widgets and checks both the packets that reach a
 * simulated server and what the window makes of the answers. A test first calls preparar(), which
 * clears the simulator, fills the session catalogue and wires window, client and session together
 * while the window is still hidden. Whatever the opening is meant to load has to be set between
 * preparar() and the showing of the window, because showing it is what sends the load requests.
 * Packets are judged by position: a test notes recebidos(), acts, then reads the codes that came
 * after that count.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/clientealertas.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/janelaregrateste.h"
#include "alertas/sframeeventoitem.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_cadeventokorvan {

using namespace catalogo;

namespace {

// Request codes, held as int because they are compared with lists of the codes the simulator
// recorded. REGRAS has a second use: codigosAteMarca() sends one more such request as its end
// mark.
constexpr int MENSAGENS_KB70 = 153;
constexpr int LAYOUTS = 353;
constexpr int TECLAS = 354;
constexpr int REGRAS = 343;
constexpr int VINCULOS = 344;
constexpr int INSERIR = 339;
constexpr int ATUALIZAR = 341;
// Numbers of catalogue elements, not of requests. preparar() inserts both, and catalogo() expects
// the first to be missing from the conditions and the second from the actions.
constexpr uint16_t SO_CONDICAO = 221;
constexpr uint16_t SATELITAL_528 = 528;

// A layouts answer of the server: [id, name, login] per layout.
QJsonObject respostaLayouts(std::initializer_list<std::pair<int, const char *>> layouts)
{
    // A field is a triple of type letter, column number and value, so {12, "Cabine"} becomes
    // [["U",0,12],["s",1,"Cabine"],["s",2,"operador"]]. With no layouts the answer still carries
    // one chunk, an empty one, which is how a test gets an answer without elements.
    QJsonArray elementos;
    for (const auto &layout : layouts)
        elementos.append(QJsonArray{QJsonArray{"U", 0, layout.first},
                                    QJsonArray{"s", 1, layout.second},
                                    QJsonArray{"s", 2, "operador"}});
    // One chunk holding every element; appended, since a braced copy of an array reads as the
    // array itself with some compilers and as an array around it with others.
    QJsonArray chunks;
    chunks.append(elementos);
    return {{"tipo", "lista"}, {"chunks", chunks}};
}

} // namespace

// The Korvan Caminhoneiro alert editor against the simulated server: its four load requests,
// the keys it asks for each PWX7 layout, its catalogue, the PWX7 macro condition's text and
// the vehicles of its line.
class TstCadEventoKorvan : public QObject,
                           public ClienteAlertas,
                           public JanelaRegraTeste<frmCadEventoKorvanCaminhoneiro>
{
    Q_OBJECT

    void preparar()
    {
        // The simulator runs for the whole class, so rules, links and keys left by the test before
        // are cleared here, ahead of the connection and of anything a test counts.
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        QVERIFY(m_servidor->comando({{"cmd", "teclado"}, {"limpar", true}}));
        conectarCliente();
        preencherCatalogo(*m_conf);
        // The last argument holds the equipment bits: 1 for this element, 3 for the next and 4 for
        // element 1000. The letter before it is the one that stands between code and value in a
        // stored rule, as the E of "501 E 1".
        m_conf->insAtuador(dadosAtuador(SO_CONDICAO, QStringLiteral("Só condição"), 'E', 1));
        m_conf->insAtuador(dadosAtuador(SATELITAL_528, QStringLiteral("Satelital"), 'A', 3));
        // Equipment bits of another line only.
        m_conf->insAtuador(dadosAtuador(1000, QStringLiteral("Outro equipamento"), '<', 4));
        // With 0 here the window answers show() with a restriction dialog and stays hidden, so a
        // test that opens it depends on this bit.
        m_conf->setPermVisualizacao(0x2);
        m_conf->insCliente(1, QStringLiteral("Cliente Um"), QString(), QString());
        // Chosen around the limits of the line by model and class. 501, 503 and 504 belong to it;
        // 502 has a fitting class under model 9, and 505 a fitting model under class 107, so each
        // of these two fails on one field alone.
        const struct
        {
            uint32_t veioid;
            uint8_t modelo;
            uint8_t classe;
            const char *placa;
        } veiculos[] = {{501, 8, 116, "KVA1"},
                        {502, 9, 116, "KVB2"},
                        {503, 10, 50, "KVC3"},
                        {504, 13, 117, "KVD4"},
                        {505, 8, 107, "BLX5"}};
        for (const auto &v : veiculos) {
            Equipamento e;
            e.modelo = v.modelo;
            e.classe = v.classe;
            e.placa = QString::fromLatin1(v.placa);
            m_conf->insVeiculo(fabricarVeiculo(v.veioid, e));
        }
        // The caret stands for a space in stored text: this name is shown as "Cabine Norte", and
        // on the way out the key "Tecla Um" is written "Tecla^Um".
        m_conf->inserirLayoutMacroPWX7(12, QStringLiteral("Cabine^Norte"), QStringLiteral("op"));
        m_conf->inserirDetalheMacroPWX7(12, 2, 4, QStringLiteral("Outra"));
        m_conf->inserirDetalheMacroPWX7(12, 3, 5, QStringLiteral("Tecla Um"));
        m_janela = std::make_unique<frmCadEventoKorvanCaminhoneiro>(nullptr, m_conf.get());
        // Requests go from the window to the client; answers go from the command object to both
        // the window and the session. Without the last connection the KB70 messages, which the
        // session itself asks for, would not reach it.
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        ligacoes::respostas(m_comandos.get(), m_conf.get());
    }

    void abrir()
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
    }

    // The codes sent from the nth packet on, up to a mark the test sends after them.
    QList<int> codigosAteMarca(int n)
    {
        // The mark is a rules request made in the name of the test. As packets keep their order,
        // all that the window sent earlier has arrived once the mark has, so an empty list means
        // that nothing was sent, not that it is late.
        return ClienteAlertas::codigosAteMarca(
            n, REGRAS, this, [this] { m_cliente->getEventosEntidadeKorvanCaminhoneiro(this); });
    }

    QStringList placas(const char *lista)
    {
        // Takes the text up to the first blank, which is the plate, and sorts the result so that
        // the comparison does not hang on the order in which the list shows its vehicles.
        QStringList textos;
        auto *l = filho<QListWidget>(lista);
        for (int i = 0; i < l->count(); ++i)
            textos.append(l->item(i)->text().section(QLatin1Char(' '), 0, 0));
        textos.sort();
        return textos;
    }

private slots:
    // One server serves all the tests of the class; client, session and window are made anew for
    // each test.
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void cleanup()
    {
        // The window goes first, since it was given a plain pointer to the session that m_conf
        // owns.
        m_janela.reset();
        encerrarCliente();
    }

    void semPermissaoNadaEnvia()
    {
        preparar();
        m_conf->setPermVisualizacao(0);
        RespondedorDialogos respondedor;
        // Registered before show(), because the dialog opens during that call and has to be
        // answered for the call to return.
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        const int antes = recebidos();
        m_janela->show();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(codigosAteMarca(antes), QList<int>());
        QVERIFY(!m_janela->isVisible());
    }

    void aberturaPedeQuatroEPedeAsTeclas()
    {
        preparar();
        // Configuration mode hides nothing in this editor.
        m_conf->setLoginAdministrador(true);
        const int antes = recebidos();
        m_janela->show();
        // show() alone must not make the window visible: it appears once the answers are in, hence
        // the check here and the wait on the next line.
        QVERIFY(!m_janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        QCOMPARE(m_janela->windowTitle(),
                 QStringLiteral("Cadastro de Alertas Korvan Caminhoneiro"));
        // The simulator holds one layout: its keys are asked for after the four requests.
        QCOMPARE(codigosAteMarca(antes),
                 (QList<int>{MENSAGENS_KB70, LAYOUTS, REGRAS, VINCULOS, TECLAS}));
        // The ticket in the packet leads back to the command kept in the session, and with it to
        // the object that asked.
        const QJsonObject mensagens = ultimo(MENSAGENS_KB70);
        QCOMPARE(m_conf->getComando(uint16_t(mensagens.value("ticket").toInt())).solicitante,
                 m_conf.get());
        // A block reads as a parameter count, then for each parameter its index, a two-byte size
        // and the value, low byte first. "01 00 00 00" is one parameter of size zero; "01 00 04 00
        // 01 00 00 00" is one of four bytes holding 1.
        QCOMPARE(blocoDe(mensagens), QStringLiteral("01 00 00 00"));
        QCOMPARE(blocoDe(ultimo(LAYOUTS)), QStringLiteral("01 00 00 00"));
        QCOMPARE(blocoDe(ultimo(REGRAS)), QStringLiteral("01 00 04 00 01 00 00 00"));
        QCOMPARE(blocoDe(ultimo(TECLAS)), QStringLiteral("01 00 04 00 01 00 00 00"));
        // The KB70 messages reached the session model, their requester.
        QVERIFY(!m_conf->getMensagensTeclado(2).isEmpty());
        // isVisibleTo() asks whether the widget itself was hidden inside the window, which is what
        // configuration mode could change.
        for (const char *nome : {"lstwVeiculosFora", "lstwVeiculosDentro", "btnAtualizar",
                                 "btnIncluirVeiculos", "btnRetirarVeiculos"})
            QVERIFY2(
                m_janela->findChild<QWidget *>(QLatin1String(nome))->isVisibleTo(m_janela.get()),
                nome);
    }

    void veiculosDaLinha()
    {
        preparar();
        // Rule 8 is the one in the list and the link pairs it with vehicle 504, so that plate
        // moves to the inner list while the other vehicles of the line stay outside.
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"regras",
              simuladorServidor::listaDeListas({QJsonArray{
                  "KorvanCaminhoneiro", 8, "502 > 80", "515 I 60", "ana", "America/Sao_Paulo"}})},
             {"vinculos", simuladorServidor::listaDeListas({QJsonArray{8, 504}})}}));
        abrir();
        QCOMPARE(regras()->count(), 1);
        // Model 8 with class 116 and model 10 with any class; model 9 and class 107 are not
        // of this line.
        QCOMPARE(placas("lstwVeiculosFora"), (QStringList{"KVA1", "KVC3"}));
        QCOMPARE(placas("lstwVeiculosDentro"), QStringList{"KVD4"});
    }

    void tresLayoutsTresPedidosDeTeclas()
    {
        preparar();
        QVERIFY(m_servidor->regra(LAYOUTS,
                                  respostaLayouts({{12, "Cabine"}, {7, "Pátio"}, {30, "Doca"}})));
        const int antes = recebidos();
        abrir();
        // Waiting for the mark also makes sure that the three key requests are among the packets
        // read below.
        QList<int> codigos = codigosAteMarca(antes);
        QCOMPARE(codigos.count(TECLAS), 3);
        QStringList blocos;
        const QList<QJsonObject> pacotes = m_servidor->pacotes();
        for (int i = antes; i < pacotes.size(); ++i)
            if (codigoDe(pacotes.at(i)) == TECLAS)
                blocos.append(blocoDe(pacotes.at(i)));
        // The requests follow the order of the answer, not that of the numbers: 0C is 12, 07 is 7
        // and 1E is 30.
        QCOMPARE(blocos, (QStringList{QStringLiteral("01 00 04 00 0C 00 00 00"),
                                      QStringLiteral("01 00 04 00 07 00 00 00"),
                                      QStringLiteral("01 00 04 00 1E 00 00 00")}));
        // Each request keeps the layout's id and name.
        const QJsonObject ultimaTecla = ultimo(TECLAS);
        QCOMPARE(m_conf->getComando(uint16_t(ultimaTecla.value("ticket").toInt())).parametros,
                 QVariant(QVariantList{30u, QStringLiteral("Doca")}));
    }

    void layoutsDeOutraJanelaNadaPedem()
    {
        preparar();
        abrir();
        // The keys asked for at the opening have come.
        (void)codigosAteMarca(0);
        QObject outraJanela;
        QVERIFY(m_servidor->regra(LAYOUTS, respostaLayouts({{12, "Cabine"}, {7, "Pátio"}})));
        QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutPWX7Ok);
        int antes = recebidos();
        // The answer reaches the window too, as it listens to the same command object. It has to
        // tell by the requester that these layouts are not its own, or it would ask for two sets
        // of keys.
        m_cliente->getLayoutPWX7(&outraJanela);
        QVERIFY(layouts.wait(ESPERA_MS));
        QCOMPARE(codigosAteMarca(antes), QList<int>{LAYOUTS});

        // An answer without layouts asks for nothing either.
        QVERIFY(m_servidor->regra(LAYOUTS, respostaLayouts({})));
        antes = recebidos();
        // Emitted as the window's own request, so that this time the empty answer, and not a
        // foreign requester, is the reason no keys are asked for.
        emit m_janela->getLayoutPWX7(m_janela.get());
        QVERIFY(layouts.wait(ESPERA_MS));
        QCOMPARE(codigosAteMarca(antes), QList<int>{LAYOUTS});
    }

    void catalogo()
    {
        preparar();
        abrir();
        botao("btnAdicionar")->click();
        QComboBox *condicao = condicoes().at(0)->cboEvento;
        QComboBox *acao = acoes().at(0)->cboEvento;
        for (const uint16_t oferecido : {VELOCIDADE, SO_MAIOR, HORARIO, MACRO_PWX7})
            QVERIFY(indice(condicao, oferecido) >= 0);
        // indice() gives -1 for a code the combo does not hold. The cast on 1000 keeps the braced
        // list of one type, which the compiler needs to deduce it.
        for (const uint16_t fora : {SO_CONDICAO, RESERVADO, uint16_t(1000), TEMPO_ENVIO, TEXTO,
                                    SAIDA, IGNICAO, AREA, MENSAGEM_KB60})
            QCOMPARE(indice(condicao, fora), -1);
        // The two fixed entries come ahead of the catalogue. Their data are the texts "-1" and
        // "0", so a search by element code does not meet them.
        QCOMPARE(acao->itemText(0), QStringLiteral("Nenhuma"));
        QCOMPARE(acao->itemData(0).toString(), QStringLiteral("-1"));
        QCOMPARE(acao->itemText(1), QStringLiteral("Todos os Sensores"));
        QCOMPARE(acao->itemData(1).toString(), QStringLiteral("0"));
        for (const uint16_t oferecido : {TEMPO_ENVIO, ACAO_517})
            QVERIFY(indice(acao, oferecido) >= 0);
        for (const uint16_t fora :
             {SATELITAL_528, SATELITAL_529, MACRO_PWX7, VELOCIDADE, RESERVADO})
            QCOMPARE(indice(acao, fora), -1);
    }

    void macroPwx7LevaOTextoDaTecla()
    {
        preparar();
        abrir();
        botao("btnAdicionar")->click();
        sFrameEventoItem *linha = condicoes().at(0);
        escolher(linha, MACRO_PWX7);
        QCOMPARE(linha->cboLayoutPWX7->currentData().toString(), QStringLiteral("12"));
        QCOMPARE(linha->cboLayoutPWX7->currentText(), QStringLiteral("Cabine Norte"));
        // The key's data joins its two numbers, 3 and 5, without the layout; writing the rule puts
        // the layout in front and the key text behind, giving "12&3&5&Tecla^Um".
        linha->cboMacroPWX7->setCurrentIndex(linha->cboMacroPWX7->findData(QStringLiteral("3&5")));
        escolher(acoes().at(0), TEMPO_ENVIO);
        // No least value in this editor: one second goes without a box.
        acoes().at(0)->txtValor->setText(QStringLiteral("1"));
        RespondedorDialogos respondedor;
        QSignalSpy inserido(m_comandos.get(), &comandos::inserirEventoKorvanCaminhoneiroOk);
        botao("btnSalvar")->click();
        QVERIFY(inserido.wait(ESPERA_MS));
        QVERIFY(respondedor.vistos().isEmpty());
        // Two parameters: index 00 holds the conditions and index 01 the actions. An update has
        // the rule number at index 00, which moves the texts to 01 and 02.
        QCOMPARE(blocoDe(ultimo(INSERIR)),
                 QStringLiteral("02 00 ") + hexTexto(QStringLiteral("673 M 12&3&5&Tecla^Um"))
                     + QStringLiteral(" 01 ") + hexTexto(QStringLiteral("515 I 1")));

        // Opened again, the row shows the same layout and key.
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible() && regrasRecarregadas(1), ESPERA_MS);
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        linha = condicoes().at(0);
        QCOMPARE(linha->codigo(), int(MACRO_PWX7));
        QCOMPARE(linha->cboLayoutPWX7->currentData().toString(), QStringLiteral("12"));
        QCOMPARE(linha->cboMacroPWX7->currentData().toString(), QStringLiteral("3&5"));
    }

    // A rule of conditions and actions this line does not offer (the demo once seeded such
    // rules): opened, its rows keep them, marked, and the operator is told; saved untouched,
    // it goes out as it came.
    void regraComElementosNaoOferecidos()
    {
        preparar();
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"regras", simuladorServidor::listaDeListas(
                            {QJsonArray{"KorvanCaminhoneiro", 8, "501 E 1 502 > 80",
                                        "509 O 1 515 I 60", "ana", "America/Sao_Paulo"}})}}));
        abrir();
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        // The text splits into groups of three fields, "501 E 1" and "502 > 80", one row each. On
        // both sides the first group is the one not offered and the second an ordinary row.
        QCOMPARE(condicoes().size(), 2);
        QVERIFY(condicoes().at(0)->guardado());
        QVERIFY(!condicoes().at(1)->guardado());
        QVERIFY(acoes().at(0)->guardado());
        QVERIFY(!acoes().at(1)->guardado());
        QVERIFY(filho<QLabel>("lblNaoOferecidos")->isVisibleTo(m_janela.get()));
        QSignalSpy atualizado(m_comandos.get(), &comandos::atualizarEventoKorvanCaminhoneiroOk);
        botao("btnSalvar")->click();
        QVERIFY(atualizado.wait(ESPERA_MS));
        QCOMPARE(blocoDe(ultimo(ATUALIZAR)), QStringLiteral("03 00 04 00 08 00 00 00 01 ")
                                                 + hexTexto(QStringLiteral("501 E 1 502 > 80"))
                                                 + QStringLiteral(" 02 ")
                                                 + hexTexto(QStringLiteral("509 O 1 515 I 60")));
    }

    // The line's own condition writer: a rule saved untouched goes out as it came, an output
    // under "S" with its letter, what the rows cannot write back kept and marked.
    void regraSalvaSemMudancaSaiComoVeio_data()
    {
        // The last column counts the kept rows over conditions and actions together. "240 S 01"
        // counts as 1 because a row would write the state back as "1", and the text would no
        // longer be equal.
        QTest::addColumn<QString>("condicoesGuardadas");
        QTest::addColumn<QString>("acoesGuardadas");
        QTest::addColumn<int>("marcadas");
        QTest::newRow("saída sob S") << "240 S 1 502 > 80"
                                     << "240 S 1 234 S 0" << 0;
        QTest::newRow("campo além de três") << "502 > 80 9"
                                            << "240 S 1" << 1;
        QTest::newRow("branco dobrado") << "502  > 80"
                                        << "240 S 1" << 1;
        QTest::newRow("estado com zero à esquerda") << "240 S 01"
                                                    << "240 S 1" << 1;
        QTest::newRow("branco no fim") << "502 > 80"
                                       << "240 S " << 1;
    }
    void regraSalvaSemMudancaSaiComoVeio()
    {
        QFETCH(QString, condicoesGuardadas);
        QFETCH(QString, acoesGuardadas);
        QFETCH(int, marcadas);
        preparar();
        // The outputs named by the "S" rows have to be in the catalogue before the window opens;
        // otherwise their rows would be kept and marked and the counts would not hold.
        for (const uint16_t codigo : {SIRENE, uint16_t(234)})
            m_conf->insAtuador(dadosAtuador(codigo, QStringLiteral("Saída S"), 'S', 1));
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"regras", simuladorServidor::listaDeListas(
                            {QJsonArray{"KorvanCaminhoneiro", 8, condicoesGuardadas, acoesGuardadas,
                                        "ana", "America/Sao_Paulo"}})}}));
        abrir();
        regras()->setCurrentRow(0);
        botao("btnEditar")->click();
        int vistas = 0;
        for (const sFrameEventoItem *linha : condicoes() + acoes())
            vistas += linha->guardado() ? 1 : 0;
        QCOMPARE(vistas, marcadas);
        QCOMPARE(filho<QLabel>("lblNaoOferecidos")->isVisibleTo(m_janela.get()), marcadas > 0);
        // Watches the window's signal rather than the packet: it is emitted during the click, so
        // the count can be read at once, with the conditions at argument 2 and the actions at 3.
        QSignalSpy atualizar(m_janela.get(),
                             &frmCadEventoKorvanCaminhoneiro::atualizarEventoKorvanCaminhoneiro);
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 1);
        QCOMPARE(atualizar.at(0).at(2).toString(), condicoesGuardadas);
        QCOMPARE(atualizar.at(0).at(3).toString(), acoesGuardadas);
    }
};

// The class has Q_OBJECT inside a source file, so the moc output is included at the end, after the
// class is complete.
VELTO_REGISTRAR_TESTE(TstCadEventoKorvan)

} // namespace tst_cadeventokorvan

#include "tst_cadeventokorvan.moc"
