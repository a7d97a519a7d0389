/*
 * Runs the alert editors of four product lines through shared scenarios, with a LinhaTeste record
 * supplying the codes, titles and signals that differ. A test slot first calls preparar, which
 * seeds the simulated server, connects a client, fills the m_conf store and wires a new window to
 * both. The scenario then clicks buttons and compares the blocks the server received with the
 * widgets and the store. cleanup tears the window and client down after a test, while the server
 * process is shared, so preparar has to clear its state. The last test needs no window and only
 * checks command descriptions.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/clientealertas.h"
#include "alertas/frmcadeventobramolixlight.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/frmcadeventomotos.h"
#include "alertas/frmcadeventoquirandela.h"
#include "alertas/janelaregrateste.h"
#include "alertas/sframeeventoitem.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_cadeventolinhas {

using namespace catalogo;

namespace {

constexpr uint16_t CODIGO_500 = 500;
constexpr uint32_t REGRA = 3;
// The ids are looked for in sent blocks as four bytes, lowest first: 1234 is 0x04D2, so D2 04 00
// 00. 1235 and 1236 give D3 and D4 in the first byte, which lets one block show which of the three
// vehicles it carries.
constexpr uint32_t VEICULO_DENTRO = 1234;
constexpr uint32_t VEICULO_FORA = 1235;
// Linked to the rule, of an equipment class the line does not list.
constexpr uint32_t VEICULO_OUTRA_CLASSE = 1236;

// What the tests tell apart between the lines.
struct LinhaTeste
{
    // Key under which preparar seeds the line's rule on the simulated server.
    const char *nome;
    // Type passed to m_conf->getEventos to read the line's rules. It is a store key, unrelated to
    // the command codes below.
    uint8_t tipo;
    // This and the next four fields are command codes, used to find the matching request among
    // those the server received. Deletion has no field because the lines share code 18.
    int listar;
    int vinculos;
    int inserir;
    int atualizar;
    int associar;
    // Expected window title, and also the title of the box that asks to confirm a deletion.
    QString titulo;
    // Equipment class given to the two vehicles the window must list. outraClasse goes to the
    // third one, which is linked to the rule but must stay out of both lists.
    int classe;
    int outraClasse;
    // Signals of comandos held as member pointers, so one scenario can connect to or spy on the
    // right signal for whichever line it is given.
    void (comandos::*inserido)(uint32_t, uint16_t);
    void (comandos::*associado)(uint16_t);
    // True when the condition list must leave out code 500 even though the store holds it with a
    // matching equipment field.
    bool semCodigo500;
    // The condition of the rule already on the server: one the line offers.
    const char *condicaoGuardada = "509 O 1";
};

const LinhaTeste MOTOS{"Motos",
                       7,
                       285,
                       286,
                       281,
                       283,
                       284,
                       QStringLiteral("Cadastro de Alertas Motos"),
                       103,
                       34,
                       &comandos::inserirEventoMotosOk,
                       &comandos::associarEventoVeiculoMotosOk,
                       false};
// The other class here is 103, the one MOTOS uses as its own, so this record also checks that a
// vehicle of a neighbouring line is kept out.
const LinhaTeste QUIRANDELA{"Quirandela",
                            8,
                            328,
                            329,
                            324,
                            326,
                            327,
                            QStringLiteral("Cadastro de Alertas Quirandela"),
                            106,
                            103,
                            &comandos::inserirEventoQuirandelaOk,
                            &comandos::associarEventoVeiculoQuirandelaOk,
                            true};
// The default stored condition is an output, which this line does not offer (catalogoBramolix
// checks that SAIDA is absent), so a speed condition replaces it.
const LinhaTeste BRAMOLIX{"BramolixLight",
                          9,
                          334,
                          335,
                          330,
                          332,
                          333,
                          QStringLiteral("Cadastro de Alertas Bramolix Light"),
                          107,
                          34,
                          &comandos::inserirEventoBramolixLightOk,
                          &comandos::associarEventoVeiculoBramolixLightOk,
                          false,
                          "502 > 80"};
const LinhaTeste KORVAN{"KorvanCaminhoneiro",
                        10,
                        343,
                        344,
                        339,
                        341,
                        342,
                        QStringLiteral("Cadastro de Alertas Korvan Caminhoneiro"),
                        116,
                        34,
                        &comandos::inserirEventoKorvanCaminhoneiroOk,
                        &comandos::associarEventoVeiculoKorvanCaminhoneiroOk,
                        false,
                        "502 > 80"};

} // namespace

// The alert editors of the product lines against the simulated server:
// their two load requests, their catalogue, their own commands and the types their rules are
// stored under, and the links an association keeps.
class TstCadEventoLinhas : public QObject,
                           public ClienteAlertas,
                           public JanelaRegraTeste<frmCadEvento>
{
    Q_OBJECT

    void catalogoMascara4()
    {
        // The catalogue is filled first because the loop reads back the description and type of an
        // entry and stores it again with only the equipment field changed to 5. That value holds
        // bits 1 and 4, so these codes match both the lines that test bit 4 and the one that does
        // not.
        preencherCatalogo(*m_conf);
        for (const uint16_t codigo :
             {SAIDA, VELOCIDADE, TEXTO, CERCA, PONTO, AREA, TEMPO_ENVIO, SATELITAL_529, IGNICAO}) {
            const dadosAtuador a = m_conf->getAtuador(codigo);
            m_conf->insAtuador(dadosAtuador(codigo, a.getDescricao(), a.getTipo(), 5));
        }
        // Codes the lines leave out, stored where they would otherwise be offered.
        m_conf->insAtuador(dadosAtuador(RESERVADO, QStringLiteral("Reservado"), 'O', 4));
        // Stored with field 4 alone: offered by Motos, left out by Quirandela through
        // semCodigo500, and left out by Bramolix because no bit is shared.
        m_conf->insAtuador(dadosAtuador(CODIGO_500, QStringLiteral("Código 500"), 'O', 4));
        m_conf->insAtuador(dadosAtuador(ACAO_517, QStringLiteral("Ação 517"), 'A', 4));
    }

    template <typename Janela>
    void preparar(const LinhaTeste &linha)
    {
        // Clearing comes with the seeding because the server outlives a single test. Rule 3
        // belongs to the line and rule 4 to "geral"; the links tie rule 3 to vehicles 1234 and
        // 1236, leaving 1235 unlinked.
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"limpar", true},
             {"regras",
              simuladorServidor::listaDeListas(
                  {QJsonArray{linha.nome, int(REGRA), linha.condicaoGuardada, "515 I 60", "ana",
                              "America/Sao_Paulo"},
                   QJsonArray{"geral", 4, "501 E 0", "509 O 0", "bia", "America/Sao_Paulo"}})},
             {"vinculos", simuladorServidor::listaDeListas(
                              {QJsonArray{int(REGRA), int(VEICULO_DENTRO)},
                               QJsonArray{int(REGRA), int(VEICULO_OUTRA_CLASSE)}})}}));
        conectarCliente();
        catalogoMascara4();
        m_conf->setPermVisualizacao(0x2);
        m_conf->insCliente(1, QStringLiteral("Cliente Um"), QString(), QString());
        Equipamento e;
        e.modelo = 8;
        e.classe = linha.classe;
        e.placa = QStringLiteral("AAA1");
        // The same Equipamento is changed and reused, so the order of assignments matters: the
        // first two vehicles take the line's class and only the third takes outraClasse.
        m_conf->insVeiculo(fabricarVeiculo(VEICULO_DENTRO, e));
        e.placa = QStringLiteral("AAA2");
        m_conf->insVeiculo(fabricarVeiculo(VEICULO_FORA, e));
        e.classe = linha.outraClasse;
        e.placa = QStringLiteral("ZZZ9");
        m_conf->insVeiculo(fabricarVeiculo(VEICULO_OUTRA_CLASSE, e));
        auto *janela = new Janela(nullptr, m_conf.get());
        // The window has no parent, so m_janela owns it. The local pointer keeps the concrete type
        // for the ligacoes calls.
        m_janela.reset(janela);
        ligacoes::pedidos(janela, m_cliente.data());
        // Qt calls same-thread slots in the order they were connected, so for a reply handled by
        // both, the window's slot runs before the store's.
        ligacoes::respostas(m_comandos.get(), janela);
        ligacoes::respostas(m_comandos.get(), m_conf.get());
    }

    void abertura(const LinhaTeste &linha)
    {
        // Marks how many requests had arrived before the window was shown, so that those from
        // connecting do not enter the comparison.
        const int antes = recebidos();
        m_janela->show();
        // show() must not make the window visible yet: it appears only later, once the event loop
        // has run.
        QVERIFY(!m_janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        QCOMPARE(codigosDesde(antes), (QList<int>{linha.listar, linha.vinculos}));
        QCOMPARE(blocoDe(ultimo(linha.listar)), QStringLiteral("01 00 04 00 01 00 00 00"));
        QCOMPARE(blocoDe(ultimo(linha.vinculos)), QStringLiteral("01 00 00 00"));
        QCOMPARE(m_janela->windowTitle(), linha.titulo);
        // The rule of the standard line is stored, not listed here.
        QCOMPARE(regras()->count(), 1);
        // A rule is already current without the test selecting one. The update and association
        // scenarios depend on this, as they click their buttons straight after opening.
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), REGRA);
        // Two are stored under the line's type: its own rule and the "geral" one. Later counts
        // start from here, giving 3 after an insertion and 1 after a deletion.
        QCOMPARE(m_conf->getEventos(linha.tipo).size(), 2);
        // Two vehicles are linked to the rule but only 1234 is shown, since 1236 is of another
        // class; 1235 is the one outside.
        QCOMPARE(filho<QListWidget>("lstwVeiculosDentro")->count(), 1);
        QCOMPARE(filho<QListWidget>("lstwVeiculosFora")->count(), 1);
    }

    void catalogo(const LinhaTeste &linha)
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        botao("btnAdicionar")->click();
        QComboBox *condicao = condicoes().at(0)->cboEvento;
        QComboBox *acao = acoes().at(0)->cboEvento;
        for (const uint16_t oferecido : {SAIDA, VELOCIDADE, TEXTO, CERCA, AREA})
            QVERIFY(indice(condicao, oferecido) >= 0);
        // Other groups, other equipment bits and the codes left out.
        for (const uint16_t fora : {IGNICAO, OUTRA_LINHA, SAIDA_2, MENSAGEM_KB60, RESERVADO})
            QCOMPARE(indice(condicao, fora), -1);
        // One check covers both cases: with semCodigo500 false the code must be found, with it
        // true the index must be -1.
        QCOMPARE(indice(condicao, CODIGO_500) >= 0, !linha.semCodigo500);
        // The group order: outputs first, then limits, texts, fences, points and areas.
        QVERIFY(indice(condicao, SAIDA) < indice(condicao, VELOCIDADE));
        QVERIFY(indice(condicao, VELOCIDADE) < indice(condicao, TEXTO));
        QVERIFY(indice(condicao, TEXTO) < indice(condicao, CERCA));
        QVERIFY(indice(condicao, CERCA) < indice(condicao, AREA));
        // The store holds two on-board points.
        QVERIFY(indice(condicao, PONTO) >= 0);
        QVERIFY(indice(condicao, PONTO) < indice(condicao, AREA));

        QCOMPARE(acao->itemText(0), QStringLiteral("Nenhuma"));
        // The "none" entry comes first and carries the text -1 as its data, not an empty value.
        QCOMPARE(acao->itemData(0).toString(), QStringLiteral("-1"));
        QCOMPARE(acao->findText(QStringLiteral("Todos os sensores")), -1);
        QVERIFY(indice(acao, TEMPO_ENVIO) >= 0);
        QVERIFY(indice(acao, SATELITAL_529) >= 0);
        for (const uint16_t fora : {ACAO_517, RESERVADO, SATELITAL, SAIDA})
            QCOMPARE(indice(acao, fora), -1);

        // Without areas nor on-board points their conditions are not offered.
        botao("btnExcluir")->click();
        // The store is changed between discarding the rule being added and adding again, so the
        // new row has to build its list from the changed store. The combo boxes are fetched again
        // for the same reason.
        m_conf->limparAreas();
        m_conf->limparPontosReferencia();
        botao("btnAdicionar")->click();
        QCOMPARE(indice(condicoes().at(0)->cboEvento, AREA), -1);
        QCOMPARE(indice(condicoes().at(0)->cboEvento, PONTO), -1);

        // A point that is not on board offers nothing; one that is, its conditions.
        for (const bool embarcado : {false, true}) {
            // The point not on board must come first: points stay in the store between passes, and
            // an on-board one would already make PONTO available. Ids 5 and 6 differ, so the
            // second pass adds a point.
            botao("btnExcluir")->click();
            m_conf->insPontoReferencia(
                dadosPontoReferencia(embarcado ? 6 : 5, 30, QStringLiteral("Doca"), QString(), 1, 1,
                                     2, 2, QString(), embarcado ? 1 : 0, QStringLiteral("op"), 1));
            botao("btnAdicionar")->click();
            QCOMPARE(indice(condicoes().at(0)->cboEvento, PONTO) >= 0, embarcado);
        }
    }

    void insercao(const LinhaTeste &linha)
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        botao("btnAdicionar")->click();
        escolher(condicoes().at(0), VELOCIDADE);
        condicoes().at(0)->txtValor->setText(QStringLiteral("80"));
        escolher(acoes().at(0), TEMPO_ENVIO);
        // No least value on this line: 30 seconds goes without a box.
        acoes().at(0)->txtValor->setText(QStringLiteral("30"));
        // Starts at -1, which no size can equal, so the comparison fails if the lambda never runs.
        int guardadasNaLinha = -1;
        int guardadasDlx = -1;
        // Counts are taken inside the signal, not after the wait, to catch the store at that
        // moment. This connection is made after those in preparar, so the store's own slot has run
        // by then.
        connect(m_comandos.get(), linha.inserido, this, [&] {
            guardadasNaLinha = m_conf->getEventos(linha.tipo).size();
            guardadasDlx = m_conf->getEventos(4).size();
        });
        RespondedorDialogos respondedor;
        // The spy has to exist before the click, or a quick reply could go unrecorded.
        QSignalSpy inserido(m_comandos.get(), linha.inserido);
        botao("btnSalvar")->click();
        QVERIFY(inserido.wait(ESPERA_MS));
        QVERIFY(respondedor.vistos().isEmpty());
        // The action travels as code, type and value in one text: TEMPO_ENVIO with 30 typed
        // becomes "515 I 30".
        QVERIFY(blocoDe(ultimo(linha.inserir)).endsWith(hexTexto(QStringLiteral("515 I 30"))));
        // The accepted rule is stored under the line's type at once, never under another's.
        QCOMPARE(guardadasNaLinha, 3);
        // Here 4 is a type, not the id of the "geral" rule. The count stays at 1, so the new rule
        // did not land there.
        QCOMPARE(guardadasDlx, 1);
        QTRY_COMPARE_WITH_TIMEOUT(regras()->count(), 2, ESPERA_MS);
    }

    void atualizacaoEExclusao(const LinhaTeste &linha)
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        botao("btnEditar")->click();
        botao("btnSalvar")->click();
        QVERIFY(
            blocoDe(ultimo(linha.atualizar)).startsWith(QStringLiteral("03 00 04 00 03 00 00 00")));
        // The deletion below must wait for the list to be reloaded after the update, otherwise it
        // would act on rows about to be replaced.
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible() && regrasRecarregadas(1), ESPERA_MS);

        RespondedorDialogos respondedor;
        // The answer is registered before the click that opens the confirmation box. The button is
        // matched by its full text, including the & that marks its shortcut.
        respondedor.responder(linha.titulo, QStringLiteral("&Sim"));
        QSignalSpy excluido(m_comandos.get(), &comandos::excluirEventoOk);
        regras()->setCurrentRow(0);
        botao("btnExcluir")->click();
        QVERIFY(excluido.wait(ESPERA_MS));
        // The last four bytes are REGRA, lowest byte first: 3 becomes 03 00 00 00.
        QCOMPARE(blocoDe(ultimo(18)), QStringLiteral("01 00 04 00 03 00 00 00"));
        // Of the two rules seen under this type at opening, only the "geral" one is left.
        QTRY_COMPARE_WITH_TIMEOUT(m_conf->getEventos(linha.tipo).size(), 1, ESPERA_MS);
    }

    void associacaoMantemOutrasClasses(const LinhaTeste &linha)
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        QSignalSpy associado(m_comandos.get(), linha.associado);
        // Saved with the lists untouched, so the block must repeat the links that existed: 1234
        // from the inside list and 1236, which the window never shows. Sending only the visible
        // vehicles would drop the second link.
        botao("btnAtualizar")->click();
        QVERIFY(associado.wait(ESPERA_MS));
        const QString bloco = blocoDe(ultimo(linha.associar));
        // The rule, then its vehicles: the listed one and the one of another class.
        QVERIFY(bloco.startsWith(QStringLiteral("02 00 04 00 03 00 00 00")));
        QVERIFY(bloco.contains(QStringLiteral("D2 04 00 00")));
        QVERIFY(bloco.contains(QStringLiteral("D4 04 00 00")));
        QVERIFY(!bloco.contains(QStringLiteral("D3 04 00 00")));
        // The store must still hold the hidden vehicle after the reply; its ids are compared as
        // text.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_conf->getEvento_veiculo(REGRA).contains(QString::number(VEICULO_OUTRA_CLASSE)),
            ESPERA_MS);
    }

    void catalogoBramolix()
    {
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        botao("btnAdicionar")->click();
        QComboBox *condicao = condicoes().at(0)->cboEvento;
        QComboBox *acao = acoes().at(0)->cboEvento;
        // Equipment fields 1 and 5 share a bit with the line; 4 alone does not.
        for (const uint16_t oferecido : {VELOCIDADE, SO_MAIOR, HORARIO})
            QVERIFY(indice(condicao, oferecido) >= 0);
        // SAIDA, TEXTO, AREA, PONTO and TEMPO_ENVIO were given field 5 and do share a bit with
        // this line, so their absence comes from the kinds of condition it accepts. CODIGO_500 and
        // RESERVADO have field 4 alone.
        for (const uint16_t fora : {CODIGO_500, RESERVADO, SAIDA, TEXTO, AREA, PONTO, TEMPO_ENVIO})
            QCOMPARE(indice(condicao, fora), -1);
        QCOMPARE(acao->itemText(0), QStringLiteral("Nenhuma"));
        QCOMPARE(acao->itemText(1), QStringLiteral("Todos os Sensores"));
        // Unlike Motos and Quirandela, this line has an entry for all sensors, placed second with
        // 0 as its data. SATELITAL is likewise offered here and refused there.
        QCOMPARE(acao->itemData(1).toString(), QStringLiteral("0"));
        for (const uint16_t oferecido : {TEMPO_ENVIO, SATELITAL, SATELITAL_529})
            QVERIFY(indice(acao, oferecido) >= 0);
        for (const uint16_t fora : {SAIDA, VELOCIDADE, ACAO_517, RESERVADO, TEXTO})
            QCOMPARE(indice(acao, fora), -1);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void cleanup()
    {
        // The window goes first because it holds a raw pointer to m_conf and is wired to the
        // client, so it must not outlive them. Qt Test also runs this after a failed test.
        m_janela.reset();
        encerrarCliente();
    }

    void motosAbertura()
    {
        // The window type and the record must belong to the same line: the record decides what is
        // seeded and expected, the template argument what is opened. The compiler does not check
        // the pair.
        preparar<frmCadEventoMotos>(MOTOS);
        abertura(MOTOS);
    }
    void quirandelaAbertura()
    {
        preparar<frmCadEventoQuirandela>(QUIRANDELA);
        abertura(QUIRANDELA);
    }
    void motosCatalogo()
    {
        preparar<frmCadEventoMotos>(MOTOS);
        catalogo(MOTOS);
    }
    void quirandelaCatalogo()
    {
        preparar<frmCadEventoQuirandela>(QUIRANDELA);
        catalogo(QUIRANDELA);
    }
    void motosInsercao()
    {
        preparar<frmCadEventoMotos>(MOTOS);
        insercao(MOTOS);
    }
    void quirandelaInsercao()
    {
        preparar<frmCadEventoQuirandela>(QUIRANDELA);
        insercao(QUIRANDELA);
    }
    void motosAtualizacaoEExclusao()
    {
        preparar<frmCadEventoMotos>(MOTOS);
        atualizacaoEExclusao(MOTOS);
    }
    void quirandelaAtualizacaoEExclusao()
    {
        preparar<frmCadEventoQuirandela>(QUIRANDELA);
        atualizacaoEExclusao(QUIRANDELA);
    }
    void motosAssociacao()
    {
        preparar<frmCadEventoMotos>(MOTOS);
        associacaoMantemOutrasClasses(MOTOS);
    }
    void quirandelaAssociacao()
    {
        preparar<frmCadEventoQuirandela>(QUIRANDELA);
        associacaoMantemOutrasClasses(QUIRANDELA);
    }
    void bramolixAbertura()
    {
        preparar<frmCadEventoBramolixLight>(BRAMOLIX);
        abertura(BRAMOLIX);
    }
    void bramolixCatalogo()
    {
        preparar<frmCadEventoBramolixLight>(BRAMOLIX);
        // Takes its own scenario since catalogo expects outputs, texts and areas among the
        // conditions, which this line leaves out.
        catalogoBramolix();
    }
    void bramolixInsercao()
    {
        preparar<frmCadEventoBramolixLight>(BRAMOLIX);
        insercao(BRAMOLIX);
    }
    void bramolixAssociacao()
    {
        preparar<frmCadEventoBramolixLight>(BRAMOLIX);
        associacaoMantemOutrasClasses(BRAMOLIX);
    }
    void bramolixAtualizacaoEExclusao()
    {
        preparar<frmCadEventoBramolixLight>(BRAMOLIX);
        atualizacaoEExclusao(BRAMOLIX);
    }
    void korvanInsercao()
    {
        preparar<frmCadEventoKorvanCaminhoneiro>(KORVAN);
        insercao(KORVAN);
    }
    void korvanAtualizacaoEExclusao()
    {
        preparar<frmCadEventoKorvanCaminhoneiro>(KORVAN);
        atualizacaoEExclusao(KORVAN);
    }
    void korvanAssociacao()
    {
        preparar<frmCadEventoKorvanCaminhoneiro>(KORVAN);
        associacaoMantemOutrasClasses(KORVAN);
    }

    // What the main window's message panel says of each line's accepted commands.
    void descricoesDosComandos_data()
    {
        // The column is int because the rows stream plain int literals and Qt Test requires the
        // types to match; the test narrows the code to uint16_t when calling.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Motos") << 281 << QStringLiteral("Comando de inserir alerta Motos");
        QTest::newRow("Quirandela")
            << 324 << QStringLiteral("Comando de inserir alertas Quirandela");
        QTest::newRow("Bramolix") << 332
                                  << QStringLiteral("Comando de atualizar alertas Bramolix Light");
        QTest::newRow("Korvan inserir")
            << 339 << QStringLiteral("Comando de inserir alertas Korvan Caminhoneiro");
        QTest::newRow("Korvan atualizar")
            << 341 << QStringLiteral("Comando de atualizar alertas Korvan Caminhoneiro");
        QTest::newRow("Korvan associar")
            << 342 << QStringLiteral("Comando de associação de alertas Korvan Caminhoneiro");
        QTest::newRow("exclusão de todas") << 18 << QStringLiteral("Comando de excluir alerta");
    }
    // Runs once per row above and compares the whole text, so singular or plural counts: Motos has
    // "alerta" where Quirandela has "alertas".
    void descricoesDosComandos()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QCOMPARE(comandos::getDescricaoComando(uint16_t(codigo)), texto);
    }
};

VELTO_REGISTRAR_TESTE(TstCadEventoLinhas)

} // namespace tst_cadeventolinhas

#include "tst_cadeventolinhas.moc"
