/*
 * Exercises the alert window of the DLX line, which derives from the standard one but sends its
 * own commands for loading, saving and associating. As in the standard window's tests, clicks
 * travel through the client to a simulated server and the answers return to the window and to
 * m_conf. Applying an association blocks the click inside a modal wait dialog until the links
 * answer, a refusal or a time-out ends it. The last test leaves the requests unconnected, so that
 * it decides by itself which of these happens.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/clientealertas.h"
#include "alertas/frmcadeventodlx.h"
#include "alertas/janelaregrateste.h"
#include "alertas/sframeeventoitem.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "widgets/embarqueaguarde.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_cadeventodlx {

using namespace catalogo;

namespace {
const QString TITULO = QStringLiteral("Cadastro de Alertas DLX/PNQ-350");
// The type under which m_conf keeps this line's rules; the standard ones are read with 1.
constexpr uint8_t TIPO_DLX = 4;
// Entries that the DLX line shares with the standard one (mask 1 | 4).
constexpr uint16_t COMPARTILHADOS[]
    = {IGNICAO, TEXTO, TEMPO_ENVIO, SATELITAL_529, ACAO_517, RESERVADO, AREA, SAIDA, PONTO};
} // namespace

// The DLX-line alert editor against the simulated server: its two load requests, the limit
// of three conditions and actions, its own commands and the wait while an association is
// applied.
class TstCadEventoDlx : public QObject,
                        public ClienteAlertas,
                        public JanelaRegraTeste<frmCadEventoDlx>
{
    Q_OBJECT

    void catalogoDlx()
    {
        // The catalogue is filled first and the shared entries are then inserted again with the
        // mask 5, which is 1 | 4, keeping their description and type. Entries left out of the
        // list, such as VELOCIDADE, are not offered by this window.
        preencherCatalogo(*m_conf);
        for (const uint16_t codigo : COMPARTILHADOS) {
            const dadosAtuador a = m_conf->getAtuador(codigo);
            m_conf->insAtuador(dadosAtuador(codigo, a.getDescricao(), a.getTipo(), 5));
        }
    }

    // With ligada false the window's requests reach nobody and no answer comes back, which
    // esperaTerminaSemResposta needs. Assigning the new window destroys the one made by init.
    void criarJanela(bool ligada)
    {
        m_janela = std::make_unique<frmCadEventoDlx>(nullptr, m_conf.get());
        if (ligada) {
            ligacoes::pedidos(m_janela.get(), m_cliente.data());
            ligacoes::respostas(m_comandos.get(), m_janela.get());
        }
    }

    void abrir()
    {
        // Unlike in the standard window, the opening asks for rules and links alone, so the
        // catalogue filled in init does not have to be filled again.
        m_janela->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    // Rule 3 belongs to this line and rule 4 does not, and rule 3 is already linked to vehicle
    // 1234. A correct opening thus shows one rule, with one vehicle on each side.
    void init()
    {
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"limpar", true},
             {"regras",
              simuladorServidor::listaDeListas(
                  {QJsonArray{"Dlx", 3, "501 E 1", "509 O 1", "ana", "America/Sao_Paulo"},
                   QJsonArray{"geral", 4, "501 E 0", "509 O 0", "bia", "America/Sao_Paulo"}})},
             {"vinculos", simuladorServidor::listaDeListas({QJsonArray{3, 1234}})}}));
        conectarCliente();
        catalogoDlx();
        m_conf->setPermVisualizacao(0x2);
        m_conf->insCliente(1, QStringLiteral("Cliente Um"), QString(), QString());
        Equipamento e;
        e.modelo = 3;
        e.classe = 34;
        e.placa = QStringLiteral("DLX");
        m_conf->insVeiculo(fabricarVeiculo(1234, e));
        e.placa = QStringLiteral("PNQ");
        m_conf->insVeiculo(fabricarVeiculo(1235, e));
        criarJanela(true);
        ligacoes::respostas(m_comandos.get(), m_conf.get());
    }

    // The window goes first, as it was given a raw pointer from m_conf.
    void cleanup()
    {
        m_janela.reset();
        encerrarCliente();
    }

    // The opening makes two requests, against the eight of the standard window.
    void aberturaPedeSoRegrasEVinculos()
    {
        const int antes = recebidos();
        m_janela->show();
        QVERIFY(!m_janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_janela->isVisible(), ESPERA_MS);
        QCOMPARE(codigosDesde(antes), (QList<int>{279, 280}));
        QCOMPARE(blocoDe(ultimo(279)), QStringLiteral("01 00 04 00 01 00 00 00"));
        // The links request carries no value: one empty parameter.
        QCOMPARE(blocoDe(ultimo(280)), QStringLiteral("01 00 00 00"));
        QCOMPARE(m_janela->windowTitle(), TITULO);
        QCOMPARE(regras()->count(), 1);
        QCOMPARE(regras()->currentItem()->data(Qt::UserRole).toUInt(), 3u);
        // The header row is counted, so one stored rule gives a size of 2.
        QCOMPARE(m_conf->getEventos(TIPO_DLX).size(), 2);
        QCOMPARE(filho<QListWidget>("lstwVeiculosDentro")->count(), 1);
        QCOMPARE(filho<QListWidget>("lstwVeiculosFora")->count(), 1);
    }

    // Checks which entries the condition and action boxes offer; findData gives -1 for an entry
    // that is absent.
    void catalogoDaLinha()
    {
        abrir();
        botao("btnAdicionar")->click();
        QComboBox *condicao = condicoes().at(0)->cboEvento;
        QComboBox *acao = acoes().at(0)->cboEvento;
        QCOMPARE(condicao->findData(QString::number(RESERVADO)), -1);
        QCOMPARE(condicao->findData(QString::number(VELOCIDADE)), -1);
        QVERIFY(condicao->findData(QString::number(AREA)) >= 0);
        // Compared with what m_conf reports instead of a fixed value, since the entry depends on
        // there being on-board points.
        QCOMPARE(condicao->findData(QString::number(PONTO)) >= 0,
                 m_conf->existePontosReferenciaEmb());
        QVERIFY(condicao->findData(QString::number(OUTRA_LINHA)) >= 0);
        QCOMPARE(acao->itemText(0), QStringLiteral("Nenhuma"));
        QCOMPARE(acao->itemText(1), QStringLiteral("Todos os sensores"));
        // These three are shared with this line by their mask and are still left out of the
        // actions.
        for (const uint16_t fora : {ACAO_517, RESERVADO, SAIDA})
            QCOMPARE(acao->findData(QString::number(fora)), -1);
        QVERIFY(acao->findData(QString::number(SATELITAL_529)) >= 0);

        // Without areas and on-board points their conditions are not offered.
        botao("btnExcluir")->click();
        m_conf->limparAreas();
        m_conf->limparPontosReferencia();
        botao("btnAdicionar")->click();
        QCOMPARE(condicoes().at(0)->cboEvento->findData(QString::number(AREA)), -1);
        QCOMPARE(condicoes().at(0)->cboEvento->findData(QString::number(PONTO)), -1);
    }

    // Here the limit is on the number of rows, three of each kind, and the refusal comes when the
    // fourth is asked for.
    void limiteDeTresCondicoes()
    {
        abrir();
        botao("btnAdicionar")->click();
        condicoes().at(0)->btnAdd->click();
        condicoes().at(0)->btnAdd->click();
        QCOMPARE(condicoes().size(), 3);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        condicoes().at(2)->btnAdd->click();
        QCOMPARE(condicoes().size(), 3);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, QStringLiteral("Limite de 3 alertas atingido."));
        // A fourth action row is not made, and nothing is said.
        acoes().at(0)->btnAdd->click();
        acoes().at(0)->btnAdd->click();
        acoes().at(0)->btnAdd->click();
        QCOMPARE(acoes().size(), 3);
        QCOMPARE(respondedor.vistos().size(), 1);

        for (sFrameEventoItem *linha : condicoes()) {
            escolher(linha, IGNICAO);
            linha->cboParametro1->setCurrentIndex(1);
        }
        escolher(acoes().at(0), TEMPO_ENVIO);
        // 60 is below the 120 seconds the standard window demands and is accepted here: the count
        // of dialogs stays at one after saving.
        acoes().at(0)->txtValor->setText(QStringLiteral("60"));
        QSignalSpy inserido(m_comandos.get(), &comandos::inserirEventoDlxOk);
        botao("btnSalvar")->click();
        QVERIFY(inserido.wait(ESPERA_MS));
        QCOMPARE(respondedor.vistos().size(), 1);
        // Three equal conditions are all written, without merging. The two action rows left at
        // their default add nothing after "515 I 60".
        const QString condicao = QStringLiteral("501 E 1 501 E 1 501 E 1");
        QCOMPARE(blocoDe(ultimo(275)), QStringLiteral("02 00 ") + hexTexto(condicao)
                                           + QStringLiteral(" 01 ")
                                           + hexTexto(QStringLiteral("515 I 60")));
        QTRY_COMPARE_WITH_TIMEOUT(regras()->count(), 2, ESPERA_MS);
        // Stored under the line's own type (the first row is the header).
        QCOMPARE(m_conf->getEventos(TIPO_DLX).size(), 3);
        // Just the header: nothing was stored among the standard rules.
        QCOMPARE(m_conf->getEventos(1).size(), 1);
    }

    // The standard window refuses a condition of 516 characters, while here one of more than 600
    // goes out.
    void textoLongoSemLimite()
    {
        abrir();
        botao("btnAdicionar")->click();
        escolher(condicoes().at(0), TEXTO);
        condicoes().at(0)->txtValor->setText(QString(600, QLatin1Char('a')));
        QSignalSpy inserir(m_janela.get(), &frmCadEventoDlx::inserirEventoDlx);
        // The window inherits the standard insertion signal, so it is watched as well: emitting
        // both would store the rule twice.
        QSignalSpy padrao(m_janela.get(), &frmCadEvento::inserirEvento);
        botao("btnSalvar")->click();
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(padrao.count(), 0);
        QVERIFY(inserir.at(0).at(1).toString().size() > 600);
    }

    // A stored rule may exceed the limit of three. It is opened in full, with four conditions and
    // five actions, so nothing is lost silently, but it cannot be saved until both are cut down.
    void regraGuardadaComLinhasDemais()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"},
                                     {"regras", simuladorServidor::listaDeListas({QJsonArray{
                                                    "Dlx", 30, "501 E 1 501 E 0 513 I x 501 E 1",
                                                    "515 I 60 515 I 70 515 I 80 515 I 90 515 I 99",
                                                    "ana", "America/Sao_Paulo"}})}}));
        abrir();
        QList<uint32_t> ids;
        for (int i = 0; i < regras()->count(); ++i)
            ids << regras()->item(i)->data(Qt::UserRole).toUInt();
        // The row is found by the rule's id, so the test does not rely on the order of the list.
        regras()->setCurrentRow(ids.indexOf(30));
        botao("btnEditar")->click();
        QCOMPARE(condicoes().size(), 4);
        QCOMPARE(acoes().size(), 5);
        QCOMPARE(acoes().at(4)->txtValor->text(), QStringLiteral("99"));

        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        respondedor.responder(TITULO, QStringLiteral("OK"));
        QSignalSpy atualizar(m_janela.get(), &frmCadEventoDlx::atualizarEventoDlx);
        // Conditions are checked before actions, and one save shows one message: with four and
        // five rows the first save complains of the conditions, and after one is removed the
        // second complains of the actions.
        botao("btnSalvar")->click();
        condicoes().at(3)->btnRem->click();
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 0);
        QCOMPARE(respondedor.vistos().size(), 2);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Quantidade de alertas superior a 3."));
        QCOMPARE(respondedor.vistos().at(1).texto,
                 QStringLiteral("Quantidade de ações superior a 3."));

        // The rows move up after a removal, so taking out index 0 twice drops 60 and 70 and leaves
        // 80, 90 and 99.
        acoes().at(0)->btnRem->click();
        acoes().at(0)->btnRem->click();
        QSignalSpy aceito(m_comandos.get(), &comandos::atualizarEventoDlxOk);
        botao("btnSalvar")->click();
        QCOMPARE(atualizar.count(), 1);
        QVERIFY(aceito.wait(ESPERA_MS));
        QCOMPARE(blocoDe(ultimo(277)).left(12), QStringLiteral("03 00 04 00 "));
        QCOMPARE(atualizar.at(0).at(3).toString(), QStringLiteral("515 I 80 515 I 90 515 I 99"));
    }

    // This line has no delete command of its own in use here: the request is the standard 18,
    // answered by excluirEventoOk, and the rule must still leave this line's list.
    void exclusaoPeloComandoPadrao()
    {
        abrir();
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        QSignalSpy excluido(m_comandos.get(), &comandos::excluirEventoOk);
        botao("btnExcluir")->click();
        QVERIFY(excluido.wait(ESPERA_MS));
        QCOMPARE(blocoDe(ultimo(18)), QStringLiteral("01 00 04 00 03 00 00 00"));
        QTRY_COMPARE_WITH_TIMEOUT(m_conf->getEventos(TIPO_DLX).size(), 1, ESPERA_MS);
    }

    // The click returns after the wait dialog has closed, so the dialog can be observed just from
    // inside a signal handled meanwhile.
    void associacaoEsperaOsVinculos()
    {
        abrir();
        auto *fora = filho<QListWidget>("lstwVeiculosFora");
        m_conf->setPermEspecial(0x3);
        fora->item(0)->setSelected(true);
        botao("btnIncluirVeiculos")->click();
        QCOMPARE(filho<QListWidget>("lstwVeiculosDentro")->count(), 2);

        // What is on screen while the first answer arrives.
        QString modal;
        bool semMoldura = false;
        // Runs inside the dialog's event loop when the association is accepted. The links are
        // still to be loaded at that moment, so the dialog must be up.
        connect(m_comandos.get(), &comandos::associarEventoVeiculoDlxOk, this, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                modal = QString::fromLatin1(w->metaObject()->className());
                semMoldura = w->windowFlags().testFlag(Qt::SplashScreen) && w->isVisible();
            }
        });
        const int antes = recebidos();
        botao("btnAtualizar")->click();
        QCOMPARE(modal, QStringLiteral("EmbarqueAguarde"));
        QVERIFY(semMoldura);
        QVERIFY(!m_janela->isAguardando());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The association is followed by a full reload, and the wait lasts until the links, the
        // last of the three, have come.
        QCOMPARE(codigosDesde(antes), (QList<int>{278, 279, 280}));
        QVERIFY(blocoDe(ultimo(278)).startsWith(QStringLiteral("02 00 04 00 03 00 00 00 01 ")));
        QCOMPARE(m_conf->getEventoVeiculosDentro(3, TIPO_DLX).size(), 2);
    }

    // The links answer may never come: a refusal, an answer that comes before the dialog
    // runs, and the time-out end the wait as well.
    void esperaTerminaSemResposta()
    {
        // No request will reach the server from this window, so the rule is put into m_conf by
        // hand and the list is filled by calling the answer's slot directly.
        criarJanela(false);
        m_conf->insEvento(3, QStringLiteral("501 E 1"), QStringLiteral("509 O 1"),
                          QStringLiteral("ana"), TIPO_DLX, QStringLiteral("America/Sao_Paulo"));
        m_janela->getAssociacaoEventoVeiculoDlxOk(0);
        QCOMPARE(regras()->count(), 1);
        // Connected to the answers but not to the requests: refusals emitted by the test arrive,
        // and nothing else does.
        ligacoes::respostas(m_comandos.get(), m_janela.get());

        // The answer before the dialog: it does not open at all.
        auto ligacao = connect(m_janela.get(), &frmCadEventoDlx::getAssociacaoEventoVeiculoDlx,
                               m_janela.get(), &frmCadEventoDlx::fecharJanelaAguardeDLX);
        botao("btnAtualizar")->click();
        QVERIFY(!m_janela->isAguardando());
        disconnect(ligacao);

        // A refusal of the links request.
        ligacao = connect(
            m_janela.get(), &frmCadEventoDlx::getAssociacaoEventoVeiculoDlx, this, [this] {
                // Queued so that the refusals are delivered by the dialog's own event loop.
                // Emitted directly they would come before the dialog, which is the previous case
                // again.
                QMetaObject::invokeMethod(
                    m_comandos.get(),
                    [this] {
                        emit m_comandos->comandoRecusado(Comando::AssociarEventoVeiculosDlx, 1,
                                                         QString());
                        emit m_comandos->comandoRecusado(Comando::GetAssociacaoEventoVeiculoDlx, 2,
                                                         QString());
                    },
                    Qt::QueuedConnection);
            });
        QSignalSpy recusas(m_comandos.get(), &comandos::comandoRecusado);
        botao("btnAtualizar")->click();
        // Both refusals are already counted when the click returns, which shows that the dialog
        // ran its loop in between.
        QCOMPARE(recusas.count(), 2);
        QVERIFY(!m_janela->isAguardando());
        disconnect(ligacao);

        // No answer at all.
        m_janela->setTempoLimiteAguarde(50);
        QSignalSpy associar(m_janela.get(), &frmCadEventoDlx::associarEventoVeiculosDlx);
        botao("btnAtualizar")->click();
        // The association was requested once, and giving up the wait did not send it again.
        QCOMPARE(associar.count(), 1);
        QVERIFY(!m_janela->isAguardando());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

VELTO_REGISTRAR_TESTE(TstCadEventoDlx)

} // namespace tst_cadeventodlx

#include "tst_cadeventodlx.moc"
