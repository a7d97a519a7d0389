/*
 * Exercises the register of embedded-action layouts over a real client session with the test
 * server. Each test calls preparar, which fills the store with a client and five vehicles,
 * replaces the name prompt by a queue of names and wires the window; cleanup undoes it. Opening
 * asks for the layouts, the actions and then the detail of the first layout, whose answer splits
 * the actions into embedded and available ones. Saving, deleting and embarking each pass through a
 * question box whose answer is queued beforehand. To show that something was not sent, the tests
 * send a request of their own and look at the codes before it.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "alertas/clientealertas.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_layoutacaoembarcada {

namespace {

// Codes of the packets the window sends, as they are read back from the server.
constexpr int LAYOUTS = 175;
constexpr int ACOES = 168;
constexpr int DETALHE = 177;
constexpr int SALVAR = 173;
constexpr int EXCLUIR = 174;
constexpr int MOTORISTAS = 222;
constexpr int EMBARCAR = 172;
constexpr int DESEMBARCAR = 171;
// On the wire the low byte comes first, so 0x0501 is read as 01 05 00 00 and 0x0504 as 04 05 00
// 00.
constexpr uint32_t VEICULO = 0x0501;
constexpr uint32_t VEICULO_ACESSORIO = 0x0504;
const QString TITULO = QStringLiteral("Cadastro de Layouts de Ações Embarcadas - QZT");

} // namespace

// The layouts of the KRV410 embedded actions against the simulated server: what an opening
// loads, the action list a save writes, and the checks before a layout goes to a vehicle.
class TstLayoutAcaoEmbarcada : public QObject, public ClienteAlertas
{
    Q_OBJECT

    std::unique_ptr<frmCadLayoutAcaoEmbarcadaKRV410> m_janela;
    // Names the prompt will give, taken from the front one at a time; with none left the prompt
    // gives no name.
    QStringList m_nomes;

    // A fresh server, client, store and window. The permission and the vehicles must be in the
    // store before a window opens, so tests that need other values change them after this and
    // before show.
    void preparar()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        conectarCliente();
        m_conf->setPermVisualizacao(0x10000);
        m_conf->insCliente(1, QStringLiteral("Cliente Um"), QString(), QString());
        // LAY1 and LAY4 take layouts. LAY3 fails by its model, and LAY2 and LAY5 by their new
        // class, although their models are accepted.
        const struct
        {
            uint32_t veioid;
            uint8_t modelo;
            uint32_t classeNova;
            uint8_t serial0;
            const char *placa;
        } veiculos[] = {{VEICULO, 8, 0, 0, "LAY1"},
                        {0x0502, 8, 107, 0, "LAY2"},
                        {0x0503, 3, 0, 0, "LAY3"},
                        {VEICULO_ACESSORIO, 13, 55, 224, "LAY4"},
                        {0x0505, 22, 401, 0, "LAY5"}};
        for (const auto &v : veiculos) {
            Equipamento e;
            e.modelo = v.modelo;
            e.classeNova = v.classeNova;
            e.serial0 = v.serial0;
            e.placa = QString::fromLatin1(v.placa);
            m_conf->insVeiculo(fabricarVeiculo(v.veioid, e));
        }
        m_janela = std::make_unique<frmCadLayoutAcaoEmbarcadaKRV410>(nullptr, m_conf.get());
        // Asked again when a name is refused, so a test can queue a bad name followed by a good
        // one.
        m_janela->setPedidoNome([this]() -> std::optional<QString> {
            if (m_nomes.isEmpty())
                return std::nullopt;
            return m_nomes.takeFirst();
        });
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
    }

    // Opens the window and waits for the first layout's actions.
    void abrir()
    {
        // The detail is the last of the three requests of an opening, so its answer means the
        // action lists are filled.
        QSignalSpy detalhe(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok);
        m_janela->show();
        QVERIFY(m_janela->isVisible());
        QVERIFY(detalhe.wait(ESPERA_MS));
    }

    // Waits for the answer of the detail requested now.
    void esperarDetalhe(const std::function<void()> &acao)
    {
        // The spy is set before the action runs, so an answer to it cannot be missed. Checks
        // inside the action see the window before that answer.
        QSignalSpy detalhe(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok);
        acao();
        QVERIFY(detalhe.wait(ESPERA_MS));
    }

    // Whether a list the window asked for from the nth packet on has had its answer, of those
    // 'listas' saw.
    bool listaDaJanelaRespondida(const QSignalSpy &listas, int n)
    {
        const QList<QJsonObject> pacotes = m_servidor->pacotes();
        for (int i = n; i < pacotes.size(); ++i) {
            // The code alone is not enough: the marks the tests send use the same one. The ticket
            // leads to the requester, and an answer counts only if it carries the ticket of a
            // request made by the window.
            const auto ticket = uint16_t(pacotes.at(i).value("ticket").toInt());
            if (codigoDe(pacotes.at(i)) != LAYOUTS
                || m_conf->getComando(ticket).solicitante != m_janela.get())
                continue;
            for (const QList<QVariant> &resposta : listas) {
                if (resposta.at(0).value<uint16_t>() == ticket)
                    return true;
            }
        }
        return false;
    }

    // The codes sent from the nth packet on, up to a mark the test sends after them.
    QList<int> codigosAteMarca(int n)
    {
        // The mark is a list request made in the test's own name and is not part of the result, so
        // an empty list means nothing was sent. The base is named because this method hides the
        // one it calls.
        return ClienteAlertas::codigosAteMarca(
            n, LAYOUTS, this, [this] { m_cliente->getLayoutAcaoEmbarcadaKRV410(this); });
    }

    static QStringList textos(const QListWidget *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t.append(lista->item(i)->text());
        return t;
    }

    // Adds one item to the selection and makes it current. The text must match exactly one item.
    static void selecionar(QListWidget *lista, const QString &texto)
    {
        const QList<QListWidgetItem *> achados = lista->findItems(texto, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        achados.first()->setSelected(true);
        // NoUpdate moves the current item without touching the selection, so earlier picks survive
        // and several can be moved together.
        lista->setCurrentItem(achados.first(), QItemSelectionModel::NoUpdate);
    }

    void escolherVeiculo(uint32_t veioid)
    {
        const int i = m_janela->cmbVeiculos->findData(veioid);
        // Index 0 is "Selecione" and -1 means not found, as for a vehicle the window does not
        // offer.
        QVERIFY(i > 0);
        m_janela->cmbVeiculos->setCurrentIndex(i);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void cleanup()
    {
        m_janela.reset();
        encerrarCliente();
    }

    // Without its permission the window gives one message, stays hidden and sends nothing.
    void semPermissao()
    {
        preparar();
        m_conf->setPermVisualizacao(0x8000);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        const int antes = recebidos();
        m_janela->show();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().first().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!m_janela->isVisible());
        QCOMPARE(codigosAteMarca(antes), QList<int>());
    }

    // The four stored actions are split by the first layout: the two it holds are embedded and the
    // other two available.
    void aberturaCarregaLayoutsEAcoes()
    {
        preparar();
        const int antes = recebidos();
        abrir();
        QCOMPARE(m_janela->windowTitle(), TITULO);
        QCOMPARE(codigosAteMarca(antes), (QList<int>{LAYOUTS, ACOES, DETALHE}));
        // The list request has one field of length 0; the detail request carries layout 1, the
        // first in the list.
        QCOMPARE(blocoDe(ultimo(LAYOUTS)), QStringLiteral("01 00 00 00"));
        QCOMPARE(blocoDe(ultimo(DETALHE)), QStringLiteral("01 00 04 00 01 00 00 00"));
        QCOMPARE(textos(m_janela->lstwLayouts),
                 (QStringList{QStringLiteral("Frota refrigerada"), QStringLiteral("Carga seca")}));
        QCOMPARE(m_janela->ledtNome->text(), QStringLiteral("Frota refrigerada"));
        QCOMPARE(textos(m_janela->lstwAcoesEmbarcadas),
                 (QStringList{QStringLiteral("Bloqueio por jammer"),
                              QStringLiteral("Sirene na violação do baú")}));
        QCOMPARE(textos(m_janela->lstwAcoes),
                 (QStringList{QStringLiteral("Aviso de excesso de velocidade"),
                              QStringLiteral("Trava na parada fora de área")}));
        // Models 1, 8, 13 and 22 whose new class takes layouts.
        QStringList veiculos;
        for (int i = 0; i < m_janela->cmbVeiculos->count(); ++i)
            veiculos.append(m_janela->cmbVeiculos->itemText(i));
        QCOMPARE(veiculos, (QStringList{QStringLiteral("Selecione"), QStringLiteral("LAY1"),
                                        QStringLiteral("LAY4")}));
        QVERIFY(m_janela->btnEmbarcar->isVisibleTo(m_janela.get()));
    }

    // Configuration mode keeps the layouts but takes away the choice of a vehicle and both buttons
    // that act on one.
    void modoConfiguracaoEscondeOsVeiculos()
    {
        preparar();
        m_conf->setLoginAdministrador(true);
        abrir();
        QVERIFY(!m_janela->cmbVeiculos->isVisibleTo(m_janela.get()));
        QVERIFY(!m_janela->btnEmbarcar->isVisibleTo(m_janela.get()));
        QVERIFY(!m_janela->btnDesembarcar->isVisibleTo(m_janela.get()));
        QVERIFY(m_janela->label_5->isVisibleTo(m_janela.get()));
    }

    // Follows a new layout from its name to the saved list, with the server holding three actions
    // and no layouts.
    void novoLayoutSalvoPelaOrdemDosNomes()
    {
        preparar();
        // The numbers run against the names, 30 for Alfa, 9 for Beta and 2 for Gama, so an order
        // by number could not pass for one by name.
        QJsonArray acoes;
        for (const auto &acao :
             {std::make_pair(30, "Alfa"), std::make_pair(9, "Beta"), std::make_pair(2, "Gama")})
            acoes.append(
                QJsonArray{QJsonArray{"U", 0, acao.first}, QJsonArray{"s", 1, acao.second}});
        // One chunk; a braced single array would be taken as a copy of it.
        QJsonArray chunks;
        chunks.append(acoes);
        QVERIFY(m_servidor->regra(ACOES, {{"tipo", "lista"}, {"chunks", chunks}}));
        // No layout on the server: no detail is asked for and no action is listed.
        QVERIFY(m_servidor->regra(LAYOUTS, {{"tipo", "lista"}, {"chunks", QJsonArray{}}}));
        // abrir cannot be used here: it waits for a detail, and without layouts none is asked for.
        QSignalSpy acoesChegaram(m_comandos.get(), &comandos::getAcaoEmbarcadaKRV410Ok);
        const int abertura = recebidos();
        m_janela->show();
        QVERIFY(acoesChegaram.wait(ESPERA_MS));
        QCOMPARE(codigosAteMarca(abertura), (QList<int>{LAYOUTS, ACOES}));
        QCOMPARE(m_janela->lstwLayouts->count(), 0);
        QCOMPARE(m_janela->lstwAcoes->count(), 0);
        // A name of blanks asks again.
        m_nomes = QStringList{QStringLiteral("   "), QStringLiteral(" Novo   layout ")};
        esperarDetalhe([this] { m_janela->btnAdicionar->click(); });
        QCOMPARE(m_janela->lstwLayouts->currentItem()->text(), QStringLiteral("Novo layout"));
        // A layout not yet saved has number 0, and its detail is asked for with it.
        QCOMPARE(blocoDe(ultimo(DETALHE)), QStringLiteral("01 00 04 00 00 00 00 00"));
        // An empty layout: every stored action is available.
        QCOMPARE(m_janela->lstwAcoesEmbarcadas->count(), 0);
        QCOMPARE(
            textos(m_janela->lstwAcoes),
            (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")}));
        // Added as Gama, Alfa, Beta, yet listed by name. The selection is cleared each time
        // because a move takes the selected items.
        for (const char *nome : {"Gama", "Alfa", "Beta"}) {
            m_janela->lstwAcoes->clearSelection();
            selecionar(m_janela->lstwAcoes, QString::fromLatin1(nome));
            m_janela->btnAdicionarAcao->click();
        }
        QCOMPARE(
            textos(m_janela->lstwAcoesEmbarcadas),
            (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")}));

        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        const int antes = recebidos();
        m_janela->btnSalvar->click();
        QCOMPARE(respondedor.vistos().first().texto,
                 QStringLiteral("Tem certeza que deseja alterar o layout \"Novo layout\"?"));
        // The save goes first and the window's own reload second; what may follow before the mark
        // is not compared.
        QCOMPARE(codigosAteMarca(antes).mid(0, 2), (QList<int>{SALVAR, LAYOUTS}));
        // Field 0 is the number, 0 for a new layout, field 1 the name and field 2 the action
        // numbers in list order, each followed by a blank: Alfa, Beta, Gama give "30 9 2 ".
        QCOMPARE(blocoDe(ultimo(SALVAR)), QStringLiteral("03 00 04 00 00 00 00 00 01 ")
                                              + hexTexto(QStringLiteral("Novo layout"))
                                              + QStringLiteral(" 02 ")
                                              + hexTexto(QStringLiteral("30 9 2 ")));
        // The server keeps the new layout beside those it had.
        QTRY_VERIFY_WITH_TIMEOUT(
            textos(m_janela->lstwLayouts).contains(QStringLiteral("Novo layout")), ESPERA_MS);
    }

    // Between choosing another layout and its detail arriving, the window shows the new name and
    // no actions.
    void outraLinhaEsvaziaAsAcoesAtehODetalhe()
    {
        preparar();
        abrir();
        esperarDetalhe([this] {
            m_janela->lstwLayouts->setCurrentRow(1);
            // Nothing of the first layout stays to be saved into the second.
            QCOMPARE(m_janela->lstwAcoesEmbarcadas->count(), 0);
            QCOMPARE(m_janela->lstwAcoes->count(), 0);
            QCOMPARE(m_janela->ledtNome->text(), QStringLiteral("Carga seca"));
        });
        // The second layout shares "Bloqueio por jammer" with the first; the other two were only
        // available before.
        QCOMPARE(textos(m_janela->lstwAcoesEmbarcadas),
                 (QStringList{QStringLiteral("Aviso de excesso de velocidade"),
                              QStringLiteral("Bloqueio por jammer"),
                              QStringLiteral("Trava na parada fora de área")}));
    }

    // A move takes the selected actions together, here two onto the two already embedded, but
    // needs a current row.
    void variasAcoesMovemJuntas()
    {
        preparar();
        abrir();
        // Without a current row nothing moves.
        m_janela->lstwAcoes->setCurrentItem(nullptr);
        m_janela->btnAdicionarAcao->click();
        QCOMPARE(m_janela->lstwAcoesEmbarcadas->count(), 2);
        selecionar(m_janela->lstwAcoes, QStringLiteral("Aviso de excesso de velocidade"));
        selecionar(m_janela->lstwAcoes, QStringLiteral("Trava na parada fora de área"));
        m_janela->btnAdicionarAcao->click();
        QCOMPARE(m_janela->lstwAcoesEmbarcadas->count(), 4);
        QCOMPARE(m_janela->lstwAcoes->count(), 0);
    }

    // A draft is dropped in the window alone, after the question but with no request; a stored
    // layout goes through the server.
    void excluirLayoutNaoSalvoFicaNaJanela()
    {
        preparar();
        abrir();
        m_nomes = QStringList{QStringLiteral("Rascunho")};
        esperarDetalhe([this] { m_janela->btnAdicionar->click(); });
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        int antes = recebidos();
        m_janela->btnExcluir->click();
        QCOMPARE(textos(m_janela->lstwLayouts),
                 (QStringList{QStringLiteral("Frota refrigerada"), QStringLiteral("Carga seca")}));
        QVERIFY(!codigosAteMarca(antes).contains(EXCLUIR));

        // A stored layout leaves the store at once and the server is told.
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        // The row is changed before the count is taken, because changing it asks for a detail of
        // its own.
        m_janela->lstwLayouts->setCurrentRow(1);
        antes = recebidos();
        m_janela->btnExcluir->click();
        QCOMPARE(codigosAteMarca(antes).mid(0, 1), QList<int>{EXCLUIR});
        QCOMPARE(blocoDe(ultimo(EXCLUIR)), QStringLiteral("01 00 04 00 02 00 00 00"));
        QCOMPARE(m_conf->getLayoutAcaoEmbarcadaKRV410().size(), 1);
        QCOMPARE(textos(m_janela->lstwLayouts), QStringList{QStringLiteral("Frota refrigerada")});
    }

    // The list answer of an earlier save arrives while the question is open and frees every row:
    // the save and the delete act on the layout they asked about, found again.
    void listaRecarregadaDuranteAPergunta()
    {
        preparar();
        abrir();
        // The answer handled while the box is open reloads the list from the store.
        const auto recarregarLista = [this] {
            m_janela->getLayoutAcaoEmbarcadaKRV410Ok(
                m_conf->novoComando(LAYOUTS, QVariant(), m_janela.get()));
        };
        // The reload brings back the stored rows, and the save must still send the name typed
        // here, under layout 1.
        m_janela->ledtNome->setText(QStringLiteral("Frota fria"));
        RespondedorDialogos respondedor;
        // The third argument runs while the box is open, before the yes is given, so the rows are
        // replaced in the middle of the save.
        respondedor.responder(TITULO, QStringLiteral("&Sim"), recarregarLista);
        const int salvo = recebidos();
        QSignalSpy listas(m_comandos.get(), &comandos::getLayoutAcaoEmbarcadaKRV410Ok);
        m_janela->btnSalvar->click();
        // No queued answer is left, which shows that the question did appear and the reload ran
        // inside it.
        QCOMPARE(respondedor.pendentes(), 0);
        QVERIFY(codigosAteMarca(salvo).contains(SALVAR));
        QVERIFY(blocoDe(ultimo(SALVAR))
                    .startsWith(QStringLiteral("03 00 04 00 01 00 00 00 01 ")
                                + hexTexto(QStringLiteral("Frota fria"))));
        // The save's answer asks for the list again: that reload lands before going on.
        QTRY_VERIFY_WITH_TIMEOUT(listaDaJanelaRespondida(listas, salvo), ESPERA_MS);

        // A new layout is gone with the reload: there is nothing left to delete.
        m_nomes = QStringList{QStringLiteral("Rascunho")};
        esperarDetalhe([this] { m_janela->btnAdicionar->click(); });
        respondedor.responder(TITULO, QStringLiteral("&Sim"), recarregarLista);
        const int antes = recebidos();
        m_janela->btnExcluir->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QVERIFY(!codigosAteMarca(antes).contains(EXCLUIR));
        // With the draft gone, the window lists just what the store holds.
        QCOMPARE(m_janela->lstwLayouts->count(), m_conf->getLayoutAcaoEmbarcadaKRV410().size());
    }

    // Three refusals, each with its message, before the drivers are asked for, which is the first
    // request of an embarking.
    void embarqueRecusadoAntesDoServidor()
    {
        preparar();
        abrir();
        RespondedorDialogos respondedor;
        const int antes = recebidos();
        // No vehicle chosen.
        respondedor.responder(TITULO, QStringLiteral("OK"));
        m_janela->btnEmbarcar->click();
        // A layout with actions moved and not saved.
        escolherVeiculo(VEICULO);
        selecionar(m_janela->lstwAcoes, QStringLiteral("Aviso de excesso de velocidade"));
        m_janela->btnAdicionarAcao->click();
        respondedor.responder(TITULO, QStringLiteral("OK"));
        m_janela->btnEmbarcar->click();
        // A layout never saved.
        m_nomes = QStringList{QStringLiteral("Rascunho")};
        // The vehicle chosen above stays chosen, so this refusal comes from the draft and not from
        // a missing vehicle.
        esperarDetalhe([this] { m_janela->btnAdicionar->click(); });
        selecionar(m_janela->lstwAcoes, QStringLiteral("Bloqueio por jammer"));
        m_janela->btnAdicionarAcao->click();
        respondedor.responder(TITULO, QStringLiteral("OK"));
        m_janela->btnEmbarcar->click();
        QStringList vistos;
        for (const RespondedorDialogos::DialogoVisto &visto : respondedor.vistos())
            vistos.append(visto.texto);
        QCOMPARE(vistos, (QStringList{QStringLiteral("Você deve selecionar um layout e um veí\u00AD"
                                                     "culo para "
                                                     "embarcar!"),
                                      QStringLiteral("Salve o layout antes de embarcá-lo."),
                                      QStringLiteral("Salve o layout antes de embarcá-lo.")}));
        QVERIFY(!codigosAteMarca(antes).contains(MOTORISTAS));
    }

    // For this vehicle the drivers are asked for first, and an answer without one ends in a
    // message instead of the question.
    void acessorioSemMotoristaNaoEmbarca()
    {
        preparar();
        abrir();
        escolherVeiculo(VEICULO_ACESSORIO);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Atenção"), QStringLiteral("OK"));
        QSignalSpy motoristas(m_comandos.get(), &comandos::getMotoristasEmbarcadosOk);
        const int antes = recebidos();
        m_janela->btnEmbarcar->click();
        QVERIFY(motoristas.wait(ESPERA_MS));
        // The drivers are asked for by vehicle, 0x0504.
        QCOMPARE(blocoDe(ultimo(MOTORISTAS)), QStringLiteral("01 00 04 00 04 05 00 00"));
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().first().texto,
                 QStringLiteral("Para Embarque de Layout de Ações Embarcadas é necessário "
                                "embarcar motorista."));
        QVERIFY(!codigosAteMarca(antes).contains(EMBARCAR));
    }

    // Embarking asks for the drivers, then puts the question, then sends the layout; for this
    // vehicle the missing driver does not stop it.
    void embarqueEDesembarque()
    {
        preparar();
        abrir();
        escolherVeiculo(VEICULO);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        QSignalSpy motoristas(m_comandos.get(), &comandos::getMotoristasEmbarcadosOk);
        m_janela->btnEmbarcar->click();
        QVERIFY(motoristas.wait(ESPERA_MS));
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().first().texto,
                 QStringLiteral("Tem certeza que deseja embarcar \"Frota refrigerada\" no "
                                "veí\u00AD"
                                "culo \"LAY1\"?"));
        // Field 0 is vehicle 0x0501 and field 1 is layout 1.
        QCOMPARE(blocoDe(ultimo(EMBARCAR)),
                 QStringLiteral("02 00 04 00 01 05 00 00 01 04 00 01 00 00 00"));
        // Embarking puts the choice back on "Selecione", so the vehicle has to be chosen again
        // before the next step.
        QCOMPARE(m_janela->cmbVeiculos->currentIndex(), 0);

        escolherVeiculo(VEICULO);
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        m_janela->btnDesembarcar->click();
        // Taking the layout off names only the vehicle, with no layout number.
        QCOMPARE(blocoDe(ultimo(DESEMBARCAR)), QStringLiteral("01 00 04 00 01 05 00 00"));
        QCOMPARE(m_janela->cmbVeiculos->currentIndex(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TstLayoutAcaoEmbarcada)

} // namespace tst_layoutacaoembarcada

#include "tst_layoutacaoembarcada.moc"
