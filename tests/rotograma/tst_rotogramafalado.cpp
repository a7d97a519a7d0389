/*
 * Exercises the editor along two paths. abrirNoServidor wires a window to the simulated server and
 * lets exibir run the real loading chain; carregar skips the network and hands the answers
 * straight to the editor's slots. Requests are then read from signal spies or from the packets the
 * server received. Message boxes and dialogs block, so their answers are registered in a
 * RespondedorDialogos before the call that opens them, and names for the prompt wait in m_nomes.
 * One server serves the whole run, while each test gets its own client connection.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "comum/acoesembarcadas.h"
#include "comum/areaseta.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "comum/relacaogrupopontoarea.h"
#include "pontos/veiculosrota.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "rotograma/frmrotogramafalado.h"
#include "rotograma/inputdialog.h"
#include "suporte/cargaconcluida.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/embarqueaguarde.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// A group with only identity and name; sentido goes into acoes.complemento, where 1 makes the tab
// title end in "( SENTIDO DA VIA )".
grupoRotograma grupo(uint32_t id, uint32_t layout, const QString &nome, uint32_t sentido = 0)
{
    grupoRotograma g;
    g.id = id;
    g.idLayout = layout;
    g.nome = nome;
    g.acoes.complemento = sentido;
    return g;
}

// Texts in row order, so a comparison also checks the order of the list.
QStringList textos(const QListWidget *lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

} // namespace

// The spoken-guide editor: the loading chain against the simulated server, then, with answers
// written here, the layouts, the groups, the vertex limit, the search and the answers that are
// someone else's.
class TstRotogramaFalado : public QObject, private ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmRotogramaFalado> m_j;
    // Names the prompt will return, taken from the front, one per opening. When the list is empty
    // the prompt answers with an empty string.
    QStringList m_nomes;

    // Registers a command with the editor as its requester and returns the command's number.
    // Answers carrying a number registered for another object are ignored by the editor.
    uint16_t ticket(int32_t codigo) { return m_conf->novoComando(codigo, {}, m_j.get()); }

    // A window of its own, not wired, loaded by the answers given here: layouts 1 "Rota AB",
    // 2 "tabela", 3 "Norte"; a polygon area of the given vertex count in group 10 of layout 1.
    void carregar(int vertices = 10, GruposRotograma grupos = {})
    {
        // Replaces any earlier editor, so a test may call carregar twice and get a fresh window
        // over the same m_conf.
        m_j = std::make_unique<frmRotogramaFalado>(nullptr, m_conf.get());
        // Takes the place of the modal prompt, so adding and renaming run straight through without
        // an event loop.
        m_j->setPrompt([this](const QString &, const QString &, int, const QString &) {
            return m_nomes.isEmpty() ? QString() : m_nomes.takeFirst();
        });
        m_conf->insArea(7, u("Anel viário"), uint16_t(vertices), u("op"), QString(), 0, 0);
        MapIntStr layouts{{1, u("Rota AB")}, {2, u("tabela")}, {3, u("Norte")}};
        m_j->ackGetRotogramas(layouts);
        MapIntStr entrada{{4, u("Área escolar")}}, saida{{2, u("Fim do trecho")}};
        m_j->ackGetMensagensRotogramas(entrada, saida);
        // Group 11 belongs to layout 2, so with the default groups the first layout shows a single
        // page. A test that passes its own groups gets only those.
        if (grupos.isEmpty()) {
            grupos.insert(10, grupo(10, 1, u("Centro")));
            grupos.insert(11, grupo(11, 2, u("Outro")));
        }
        m_j->ackGetGruposRotograma(grupos);
        m_j->getAreaCircularOk(ticket(Comando::GetAreaCircular));
        // Applied last, since links only fill groups already received. Area 7 goes to group 10;
        // the second link names group 99, which does not exist, and must do no harm.
        QList<RelacaoGrupoPontoArea> relacoes{{10, 'A', u("AREA"), 7}, {99, 'P', QString(), 1}};
        m_j->getPontosAreasRotogramaOk(relacoes);
    }

    // Presses the embark button; in the picker chooses the first vehicle, embarks it (the
    // confirmation answered, then the box titled 'depois', when given) and closes. The picker's
    // title.
    QString embarcarPrimeiroVeiculo(RespondedorDialogos &r, const QString &depois)
    {
        QString titulo;
        // Posted before the click because the button opens a modal picker and returns only when
        // that closes. This also keeps the locals captured by reference alive while the closure
        // runs.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto *s = m_j->findChild<frmSelecionarVeiculos *>();
                // Without a picker the title stays empty, which the caller can compare.
                if (!s)
                    return;
                titulo = s->windowTitle();
                // Keeps processing events until the picker has finished loading; before that there
                // may be no first row to choose.
                QTRY_VERIFY(cargaConcluida(s));
                s->lstwVeiculos->setCurrentRow(0);
                s->on_btnSelecionar_clicked();
                // The confirmation box bears the same title as the picker. Both answers have to be
                // registered before the embark call, which opens the boxes.
                r.responder(titulo, u("Sim"));
                if (!depois.isEmpty())
                    r.responder(depois, u("OK"));
                s->on_btnEmbarcar_clicked();
                // Closes the picker, which lets the click below return.
                s->reject();
            },
            Qt::QueuedConnection);
        m_j->btnEmbarcarLayout->click();
        return titulo;
    }

private slots:
    void initTestCase()
    {
        // Lets the spies record signal arguments that are lists of ids.
        qRegisterMetaType<QList<uint32_t>>();
        iniciarServidor();
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadRotogramaFalado);
    }

    void cleanup()
    {
        // The editor goes first, because it was given m_conf as a raw pointer and must not outlive
        // the client's objects.
        m_j.reset();
        encerrarCliente();
    }

    void semPermissao()
    {
        // The complement grants all the bits except the one this window asks for, so the refusal
        // can only come from that one.
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadRotogramaFalado);
        m_j = std::make_unique<frmRotogramaFalado>(nullptr, m_conf.get());
        // Proves that the refusal comes before any loading: exibir must not emit a single one of
        // these requests.
        QSignalSpy pedido(m_j.get(), &frmRotogramaFalado::getInfoSemParametro);
        RespondedorDialogos r;
        r.responder(u("Restrição de acesso"), u("OK"));
        m_j->exibir();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(pedido.count(), 0);
        QVERIFY(!m_j->isVisible());
    }

    // A window wired to the simulated server, whose spoken-guide state starts afresh, opened.
    void abrirNoServidor(int tempoLimite = frmRotogramaFalado::TEMPO_LIMITE_AGUARDE_MS)
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        m_j = std::make_unique<frmRotogramaFalado>(nullptr, m_conf.get());
        m_j->setPrompt([this](const QString &, const QString &, int, const QString &) {
            return m_nomes.isEmpty() ? QString() : m_nomes.takeFirst();
        });
        // The wiring, both ways, and the time limit have to be in place before exibir, which
        // starts sending requests at once.
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
        m_j->setTempoLimiteAguarde(tempoLimite);
        m_j->exibir();
    }

    void carregamentoSimulado()
    {
        // Marks where this test's packets begin, since the server's list may already hold earlier
        // ones.
        const int inicio = m_servidor->pacotes().size();
        abrirNoServidor();
        auto *aguarde = m_j->findChild<EmbarqueAguarde *>();
        QVERIFY(aguarde->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde->isVisible(), ESPERA_MS);
        QVERIFY(!m_servidor->esperarPacote(Comando::GetPontosAreasRotograma, inicio).isEmpty());
        QList<int> codigos;
        for (const QJsonObject &p : m_servidor->pacotes().mid(inicio))
            codigos << p.value("codigo").toInt();
        // The whole chain in the order sent: a request added, dropped or moved fails here.
        QCOMPARE(codigos, (QList<int>{394, 399, 395, 41, 190, 410, 411, 414}));
        QCOMPARE(textos(m_j->lstwLayouts),
                 (QStringList{u("Serra do Mar"), u("Anhanguera – Bandeirantes")}));
        // The first layout is chosen without a click, and the two tabs are that layout's groups.
        QCOMPARE(m_j->lstwLayouts->currentRow(), 0);
        QCOMPARE(m_j->tbGrupos->count(), 2);
        QCOMPARE(m_j->tbGrupos->itemText(0), u("Curvas da serra (8 vértices)"));
        QCOMPARE(m_j->tbGrupos->itemText(1), u("Escolas (4 vértices)"));
        QVERIFY(!m_j->treeAcoesEntrar->isHidden());
    }

    // Renaming, deleting and creating groups against the server, whose answers to each are
    // the group's record: a renamed group keeps what it holds and the layout still embarks, a
    // deleted one stays gone, a group created with rules keeps its road-direction flag.
    void gruposNoServidor()
    {
        abrirNoServidor();
        QTRY_VERIFY_WITH_TIMEOUT(!m_j->findChild<EmbarqueAguarde *>()->isVisible(), ESPERA_MS);
        // Shows the window through the base class and not through exibir, which would start the
        // loading again.
        m_j->QDialog::show();
        QSignalSpy respostas(m_comandos.get(), &comandos::iuGrupoRotogramaOk);
        m_nomes = QStringList{u("Curvas altas")};
        m_j->btnRenomearGrupo->click();
        // Waits for the server's answer before reading the tab, because the answer must not wipe
        // the 8 vertices the group already had.
        QTRY_COMPARE_WITH_TIMEOUT(respostas.count(), 1, ESPERA_MS);
        const QString curvas = u("Curvas altas (8 vértices)");
        QCOMPARE(m_j->tbGrupos->itemText(0), curvas);

        RespondedorDialogos r;
        r.responder(u("Excluir Grupo Rotograma Falado"), u("Sim"));
        m_j->tbGrupos->setCurrentIndex(1);
        m_j->btnExcluirGrupo->click();
        QCOMPARE(r.pendentes(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(respostas.count(), 2, ESPERA_MS);
        // Read after the answer to the deletion: that record must not bring the page back.
        QCOMPARE(m_j->tbGrupos->count(), 1);
        QCOMPARE(m_j->tbGrupos->itemText(0), curvas);

        // This answer is meant to stay unused. If validarGruposLayout opened an error box it would
        // be consumed, so one pending answer afterwards means that no box appeared.
        r.responder(u("Erro"), u("OK"));
        QVERIFY(m_j->validarGruposLayout());
        QCOMPARE(r.pendentes(), 1);

        // The marker at the end of the name is how the prompt reports a ticked rules box.
        m_nomes = QStringList{u("Serra") + InputDialog::marcadorComRegras};
        m_j->btnAdicionarGrupo->click();
        QTRY_COMPARE_WITH_TIMEOUT(respostas.count(), 3, ESPERA_MS);
        QCOMPARE(m_j->tbGrupos->count(), 2);
        QCOMPARE(m_j->tbGrupos->itemText(1), u("Serra (0 vértices) ( SENTIDO DA VIA )"));
        // For a group with the road-direction flag the entry summary is hidden; the groups loaded
        // at the start show it.
        QVERIFY(m_j->treeAcoesEntrar->isHidden());
    }

    // A load that cannot end (a connection lost, an answer that never comes) ends the wait
    // with a message and closes the editor: nothing is left modal.
    void carregamentoInterrompido_data()
    {
        QTest::addColumn<QJsonObject>("resposta");
        QTest::addColumn<int>("tempoLimite");
        QTest::addColumn<QString>("mensagem");
        // The time limit stays at its normal value, so the message has to come from the lost
        // connection.
        QTest::newRow("conexão fechada")
            << QJsonObject{{"tipo", "aceitar"}, {"falha", "fechar"}}
            << frmRotogramaFalado::TEMPO_LIMITE_AGUARDE_MS
            << u("A conexão com o servidor foi perdida: o Rotograma Falado não foi carregado.");
        // The answer would take 3000 ms and the limit is 500 ms, so the wait expires first.
        QTest::newRow("sem resposta")
            << QJsonObject{{"tipo", "aceitar"}, {"atraso_ms", 3000}} << 500
            << u("O servidor não respondeu a tempo: o Rotograma Falado não foi carregado.");
    }

    void carregamentoInterrompido()
    {
        QFETCH(QJsonObject, resposta);
        QFETCH(int, tempoLimite);
        QFETCH(QString, mensagem);
        // Set before the editor opens, so that the rule is waiting when the groups are requested.
        QVERIFY(m_servidor->regra(Comando::GetGruposRotograma, resposta));
        RespondedorDialogos r;
        r.responder(u("Rotograma Falado"), u("OK"));
        abrirNoServidor(tempoLimite);
        auto *aguarde = m_j->findChild<EmbarqueAguarde *>();
        QVERIFY(aguarde->isVisible());
        // The box opens from inside the event loop at an unknown moment, so its answer being
        // consumed is the sign that the load has been given up.
        QTRY_COMPARE_WITH_TIMEOUT(r.pendentes(), 0, ESPERA_MS);
        QCOMPARE(r.vistos().value(0).texto, mensagem);
        QVERIFY(!aguarde->isVisible());
        QVERIFY(!aguarde->isAguardando());
        QVERIFY(!m_j->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void layouts()
    {
        carregar();
        QSignalSpy layout(m_j.get(), &frmRotogramaFalado::iuLayoutRotograma);
        // "Norte" is already layout 3 and is refused; "norte" differs only in case and is
        // accepted, so names are compared with case.
        m_nomes = QStringList{u("Norte"), u("norte")};
        {
            RespondedorDialogos r;
            r.responder(u("Nome já cadastrado"), u("OK"));
            m_j->btnNovoLayout->click();
            QCOMPARE(r.vistos().value(0).texto,
                     u("Nome de Layout de Rotograma Falado já cadastrado."));
        }
        m_j->btnNovoLayout->click();
        QCOMPARE(layout.count(), 1);
        // The request carries the command code in argument 1 and the layout id in argument 2,
        // where 0 means a layout still to be created.
        QCOMPARE(layout.at(0).at(1).toUInt(), 397u);
        QCOMPARE(layout.at(0).at(2).toUInt(), 0u);
        // Plays the server's answer with the new id 8; the layout joins the list and becomes the
        // current one.
        m_j->iuLayoutRotogramaOk(8, u("norte"));
        QCOMPARE(m_j->lstwLayouts->currentItem()->text(), u("norte"));

        // The search keeps what holds "ab" whatever the case; the clear brings the rest back.
        m_j->lstwLayouts->setCurrentRow(1);
        // The chosen layout, "tabela", matches the search, so it must stay chosen both through the
        // filter and after it is cleared.
        m_j->lePesquisar->setText(u("ab"));
        m_j->btnPesquisar->click();
        QCOMPARE(textos(m_j->lstwLayouts), (QStringList{u("Rota AB"), u("tabela")}));
        QCOMPARE(m_j->lstwLayouts->currentItem()->text(), u("tabela"));
        m_j->btnLimpar->click();
        QCOMPARE(textos(m_j->lstwLayouts),
                 (QStringList{u("Rota AB"), u("tabela"), u("Norte"), u("norte")}));
        QCOMPARE(m_j->lstwLayouts->currentItem()->text(), u("tabela"));
    }

    void grupos()
    {
        carregar();
        // Two groups were loaded, but group 11 belongs to another layout.
        QCOMPARE(m_j->tbGrupos->count(), 1);
        QCOMPARE(m_j->tbGrupos->itemText(0), u("Centro (10 vértices)"));
        QSignalSpy pedido(m_j.get(), &frmRotogramaFalado::iuGrupoRotograma);
        // The first name repeats an existing group and is refused with a box; the second goes
        // through.
        m_nomes = QStringList{u("Centro"), u("Serra") + InputDialog::marcadorComRegras};
        {
            RespondedorDialogos r;
            r.responder(u("Nome já cadastrado"), u("OK"));
            m_j->btnAdicionarGrupo->click();
            QCOMPARE(r.vistos().value(0).texto, u("Nome de Grupo já cadastrado para o Layout"));
        }
        m_j->btnAdicionarGrupo->click();
        QCOMPARE(pedido.count(), 1);
        QCOMPARE(pedido.at(0).at(1).toUInt(), 378u);
        // Argument 3 is the layout shown, 4 the name with the marker removed, and 5 the rules flag
        // that the marker stood for.
        QCOMPARE(pedido.at(0).at(3).toUInt(), 1u);
        QCOMPARE(pedido.at(0).at(4).toString(), u("Serra"));
        QCOMPARE(pedido.at(0).at(5).toUInt(), 1u);

        // A group of another layout gets no page; a group answered twice, one.
        grupoRotograma outro = grupo(20, 2, u("Longe"));
        m_j->iuGrupoOk(outro);
        QCOMPARE(m_j->tbGrupos->count(), 1);
        grupoRotograma serra = grupo(21, 1, u("Serra"), 1);
        m_j->iuGrupoOk(serra);
        QCOMPARE(m_j->tbGrupos->count(), 2);
        // The page of a newly answered group is brought to the front.
        QCOMPARE(m_j->tbGrupos->currentIndex(), 1);
        QCOMPARE(m_j->tbGrupos->itemText(1), u("Serra (0 vértices) ( SENTIDO DA VIA )"));
        QVERIFY(m_j->treeAcoesEntrar->isHidden());
        // Same id 21 with another name: the existing page is retitled instead of a second one
        // being added.
        serra.nome = u("Serra Alta");
        m_j->iuGrupoOk(serra);
        QCOMPARE(m_j->tbGrupos->count(), 2);
        QCOMPARE(m_j->tbGrupos->itemText(1), u("Serra Alta (0 vértices) ( SENTIDO DA VIA )"));
    }

    void editarConteudo()
    {
        carregar();
        QSignalSpy associacao(m_j.get(), &frmRotogramaFalado::associarPontoAreaGrupoRotograma);
        RespondedorDialogos r;
        // Centro holds only an area, and the dialog opens under the areas title. The empty group
        // Leste in grupoAchadoDepoisDaPergunta opens it under the points title.
        r.responder(u("Adicionar Áreas - Grupo Centro"), u("Salvar"));
        m_j->btnEditarGrupo->click();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(associacao.count(), 1);
        // Argument 1 is the group, followed by four lists of ids. Polygon area 7 must appear in
        // argument 4 and the other three stay empty: saving without a change sends the present
        // contents again, not a difference.
        QCOMPARE(associacao.at(0).at(1).toUInt(), 10u);
        QVERIFY(associacao.at(0).at(2).value<QList<uint32_t>>().isEmpty());
        QVERIFY(associacao.at(0).at(3).value<QList<uint32_t>>().isEmpty());
        QCOMPARE(associacao.at(0).at(4).value<QList<uint32_t>>(), QList<uint32_t>{7});
        QVERIFY(associacao.at(0).at(5).value<QList<uint32_t>>().isEmpty());
        // The vertices are counted afresh after the save; adding them to the old total would give
        // 20.
        QCOMPARE(m_j->tbGrupos->itemText(0), u("Centro (10 vértices)"));
    }

    void limiteDeGrupos()
    {
        GruposRotograma muitos;
        // Exactly 28 groups in layout 1, the number at which adding another is refused.
        for (uint32_t i = 1; i <= 28; ++i)
            muitos.insert(i, grupo(i, 1, u("G%1").arg(i)));
        carregar(10, muitos);
        QCOMPARE(m_j->tbGrupos->count(), 28);
        m_nomes = QStringList{u("Novo")};
        QSignalSpy pedido(m_j.get(), &frmRotogramaFalado::iuGrupoRotograma);
        RespondedorDialogos r;
        r.responder(u("Erro"), u("OK"));
        m_j->btnAdicionarGrupo->click();
        QCOMPARE(r.vistos().value(0).texto,
                 u("Número maximo de grupos permitidos atingido. \r\nNão é possivel cadastrar "
                   "novos Grupos."));
        // The name is still in the list, so the limit is checked before the prompt opens.
        QCOMPARE(m_nomes.size(), 1);
        QCOMPARE(pedido.count(), 0);
    }

    void limiteDeVertices()
    {
        // 11000 vertices is the last accepted total. The window is never shown, hence isHidden
        // rather than isVisible.
        carregar(11000);
        QVERIFY(m_j->lblMensagemErro->isHidden());
        QVERIFY(m_j->btnEmbarcarLayout->isEnabled());

        QTranslator traducao;
        QVERIFY(traducao.load(u(":/translations/velto_en_GB.qm")));
        // Installed only around the load, which is when the message is composed. The text stays in
        // English after the translator is removed.
        QCoreApplication::installTranslator(&traducao);
        carregar(11001);
        QCoreApplication::removeTranslator(&traducao);
        QVERIFY(!m_j->lblMensagemErro->isHidden());
        // 11001 is one above the limit, so the message asks for 1 vertex, in the singular.
        QCOMPARE(m_j->lblMensagemErro->text(),
                 u("Vertex limit reached. Please remove 1 vertex from the layout"));
        QVERIFY(!m_j->btnEmbarcarLayout->isEnabled());
    }

    void resumo()
    {
        GruposRotograma lista;
        // Group 10 has only the entry limit on and group 12 only the exit limit, so each tab shows
        // one side filled in and the other at its "off" wording.
        grupoRotograma g = grupo(10, 1, u("Centro"));
        g.acoes.limiteEntradaLigado = 1;
        g.acoes.velEntradaSeco = 80;
        g.acoes.velEntradaChuva = 60;
        g.acoes.tempoAtivacao = 10;
        g.acoes.audioEntrada = 4;
        lista.insert(10, g);
        g = grupo(12, 1, u("Saída"));
        g.acoes.limiteSaidaLigado = 1;
        g.acoes.velSaidaSeco = 70;
        g.acoes.velSaidaChuva = 50;
        lista.insert(12, g);
        carregar(10, lista);
        // Reads the value column of a child row; the first index picks the section and the second
        // the line in it.
        const auto valor = [](QTreeWidget *arvore, int topo, int filho) {
            return arvore->topLevelItem(topo)->child(filho)->text(1);
        };
        QCOMPARE(valor(m_j->treeAcoesEntrar, 0, 0), u("80 km/h"));
        QCOMPARE(valor(m_j->treeAcoesEntrar, 0, 2), u("10 segundos"));
        // The audio is stored as number 4 and shown as the entry message that carregar supplied
        // under that id.
        QCOMPARE(valor(m_j->treeAcoesEntrar, 1, 0), u("Área escolar"));
        QCOMPARE(valor(m_j->treeAcoesEntrar, 1, 1), u("LIGADO"));
        // With the exit limit off, the speed lines show fixed texts and not a zero.
        QCOMPARE(valor(m_j->treeAcoesSair, 0, 0), u("NÃO SERÁ ALTERADO"));
        QCOMPARE(valor(m_j->treeAcoesSair, 0, 2), u("---"));
        // The summary follows the current tab. Exit speeds are written without the space that
        // entry speeds have: "70km/h" against "80 km/h".
        m_j->tbGrupos->setCurrentIndex(1);
        QCOMPARE(valor(m_j->treeAcoesSair, 0, 0), u("70km/h"));
        QCOMPARE(valor(m_j->treeAcoesSair, 0, 1), u("50km/h"));
        QCOMPARE(valor(m_j->treeAcoesSair, 0, 2), u("Não"));
        QCOMPARE(valor(m_j->treeAcoesSair, 1, 0), u("DESLIGADO"));
    }

    void respostasAlheias()
    {
        carregar();
        // carregar never shows the window, and the visibility checks at the end would mean nothing
        // without this.
        m_j->QDialog::show();
        QObject outro;
        QSignalSpy setas(m_j.get(), &frmRotogramaFalado::getAreaSetas);
        // The acceptance belongs to another requester, so no arrows may be requested.
        m_j->autenticacaoAreaSetasOk(
            m_conf->novoComando(Comando::AutenticacaoAreaSetas, {}, &outro), 5, u("k"),
            u("https://setas.example/editor"));
        QCOMPARE(setas.count(), 0);
        QList<areaSeta> nenhuma;
        // No arrows were asked for, so even an empty answer must be ignored. Further down the same
        // empty list, after a real request, raises "Erro zero setas".
        m_j->getAreaSetasOK(nenhuma);

        // Our own: the address carries the key encoded, then the arrows are asked for.
        QListWidget *pagina = qobject_cast<QListWidget *>(m_j->tbGrupos->widget(0));
        // The arrows are asked for the row chosen in the group's page, here area 7.
        pagina->setCurrentRow(0);
        QSignalSpy autenticacao(m_j.get(), &frmRotogramaFalado::autenticacaoAreaSetas);
        m_j->btnVelocidadeAreaGrupo->click();
        QCOMPARE(autenticacao.count(), 1);
        m_j->autenticacaoAreaSetasOk(ticket(Comando::AutenticacaoAreaSetas), 5, u("a&b c"),
                                     u("https://setas.example/editor"));
        QCOMPARE(setas.count(), 1);
        const QUrl url(m_j->getUrlAreaSeta());
        QCOMPARE(url.toString(QUrl::RemoveQuery), u("https://setas.example/editor"));
        const QUrlQuery consulta(url);
        QCOMPARE(consulta.queryItemValue(u("key"), QUrl::FullyDecoded), u("a&b c"));
        QCOMPARE(consulta.queryItemValue(u("login")), u("5"));
        QCOMPARE(consulta.queryItemValue(u("velto")), u("true"));
        QCOMPARE(consulta.queryItemValue(u("areaSeta")), u("true"));
        // Looks at the raw address: left unencoded, the ampersand would end the key at "a" and
        // turn the rest into another parameter.
        QVERIFY(m_j->getUrlAreaSeta().contains(u("key=a%26b%20c")));
        QCOMPARE(setas.at(0).at(1).toUInt(), 7u);
        QCOMPARE(setas.at(0).at(2).value<uint8_t>(), uint8_t(0));
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            m_j->getAreaSetasOK(nenhuma);
            QCOMPARE(r.vistos().value(0).texto, u("Erro zero setas"));
        }

        // Another window's acceptance and refusal change nothing; the editor's own refusal
        // closes it.
        {
            RespondedorDialogos r;
            r.responder(u("Comando Enviado"), u("OK"));
            m_j->comandoAceito(
                Comando::DesembarqueLayoutRotograma,
                m_conf->novoComando(Comando::DesembarqueLayoutRotograma, {}, &outro));
            // Still pending, so the other window's acceptance opened no box; the editor's own
            // acceptance uses the answer up.
            QCOMPARE(r.pendentes(), 1);
            m_j->comandoAceito(Comando::DesembarqueLayoutRotograma,
                               ticket(Comando::DesembarqueLayoutRotograma));
            QCOMPARE(r.pendentes(), 0);
        }
        m_j->comandoRecusado(Comando::IuGrupoRotograma,
                             m_conf->novoComando(Comando::IuGrupoRotograma, {}, &outro), u("x"));
        QVERIFY(m_j->isVisible());
        m_j->comandoRecusado(Comando::IuGrupoRotograma, ticket(Comando::IuGrupoRotograma), u("x"));
        QVERIFY(!m_j->isVisible());
        QCOMPARE(m_j->result(), int(QDialog::Rejected));
    }

    // The embark button runs the picker for the layout shown; a confirmed embark leaves as the
    // editor's request through the main window's wiring, and the server's acceptance is told.
    void embarcarPeloSeletor()
    {
        // The vehicle and its record have to be in m_conf before the picker opens, since the
        // picker takes its list from there.
        m_conf->insVeiculo(veiculoDeTeste(3, u("PNQ-1801"), 18, 141));
        m_conf->insObrigacaoFinanceira(3, 2138, 0, 1);
        carregar();
        // carregar creates the editor, so the wiring can only come after it. From here on its
        // requests reach the server.
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
        m_j->QDialog::show();
        QSignalSpy pedido(m_j.get(), &frmRotogramaFalado::embarqueRotograma);
        const int inicio = m_servidor->pacotes().size();
        RespondedorDialogos r;
        const QString titulo = embarcarPrimeiroVeiculo(r, u("Comando Enviado"));
        QCOMPARE(titulo, u("Embarque de Layout de Rotograma Falado"));
        QVERIFY(!m_j->findChild<frmSelecionarVeiculos *>());
        QCOMPARE(pedido.count(), 1);
        // The arguments in order: the requester, the command code, the layout shown and the chosen
        // vehicles.
        QCOMPARE(pedido.at(0).at(0).value<QObject *>(), m_j.get());
        QCOMPARE(pedido.at(0).at(1).value<uint16_t>(), uint16_t(Comando::EmbarqueLayoutRotograma));
        QCOMPARE(pedido.at(0).at(2).value<uint32_t>(), 1u);
        QCOMPARE(pedido.at(0).at(3).value<QList<uint32_t>>(), QList<uint32_t>{3});
        const QJsonArray parametros
            = m_servidor->esperarPacote(Comando::EmbarqueLayoutRotograma, inicio)
                  .value("parametros")
                  .toArray();
        QCOMPARE(parametros.size(), 2);
        // Layout 1 as four bytes with the lowest first, which reads as 01000000; vehicle 3 is
        // looked for as 03000000 inside its parameter.
        QCOMPARE(parametros.at(0).toObject().value("hex").toString(), u("01000000"));
        QVERIFY(parametros.at(1).toObject().value("hex").toString().contains(u("03000000")));
        // The box about the sent command depends on the server's acceptance, which may arrive
        // after the picker has closed, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(r.pendentes(), 0, ESPERA_MS);
        QCOMPARE(r.vistos().last().texto,
                 u("Comando para Embarque de Layout de Rotograma Falado enviado!"));
        QVERIFY(m_j->isVisible());
    }

    // An empty group of the layout stops the embark inside the picker: nothing is asked for.
    void embarqueComGrupoVazio()
    {
        m_conf->insVeiculo(veiculoDeTeste(3, u("PNQ-1801"), 18, 141));
        m_conf->insObrigacaoFinanceira(3, 2138, 0, 1);
        GruposRotograma lista;
        lista.insert(10, grupo(10, 1, u("Centro")));
        // carregar links area 7 to group 10 only, so this group stays empty and is the one that
        // stops the embark.
        lista.insert(12, grupo(12, 1, u("Vazio")));
        carregar(10, lista);
        QSignalSpy pedido(m_j.get(), &frmRotogramaFalado::embarqueRotograma);
        RespondedorDialogos r;
        embarcarPrimeiroVeiculo(r, u("Erro"));
        // Both answers were used: the confirmation is asked first, and the empty group is reported
        // only after it.
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().last().texto,
                 u("Layout de rotograma não pode ter grupo vazio!\nVerificar e realizar um novo "
                   "embarque!"));
        QCOMPARE(pedido.count(), 0);
    }

    // Editar Ações edits the chosen group's actions: a cancel keeps them, a save stores them,
    // shows them in the summary and sends them for that group.
    void grupoAchadoDepoisDaPergunta_data()
    {
        // The value picks the branch in the test below; "editar" is handled by its final else.
        QTest::addColumn<QString>("acao");
        QTest::newRow("renomear") << u("renomear");
        QTest::newRow("excluir") << u("excluir");
        QTest::newRow("editar") << u("editar");
    }

    // The groups reloaded while the prompt, the question or the dialog is open move the pages:
    // the action still falls on the group it was asked for, found again by its id.
    void grupoAchadoDepoisDaPergunta()
    {
        QFETCH(QString, acao);
        GruposRotograma lista;
        lista.insert(10, grupo(10, 1, u("Centro")));
        lista.insert(12, grupo(12, 1, u("Leste")));
        carregar(10, lista);
        m_j->tbGrupos->setCurrentIndex(1);
        QCOMPARE(m_j->tbGrupos->itemText(1), u("Leste (0 vértices)"));
        // A new group of the same layout comes first, and the pages are made again.
        const auto recarregar = [this] {
            // Alfa has id 5 and sorts ahead of the others, so Leste moves from tab 1 to tab 2 and
            // Centro takes tab 1. An action that remembered the position would hit Centro.
            GruposRotograma novos;
            novos.insert(5, grupo(5, 1, u("Alfa")));
            novos.insert(10, grupo(10, 1, u("Centro")));
            novos.insert(12, grupo(12, 1, u("Leste")));
            m_j->ackGetGruposRotograma(novos);
            // Leaving the layout and returning to it is what rebuilds the pages from the new
            // groups.
            m_j->lstwLayouts->setCurrentRow(1);
            m_j->lstwLayouts->setCurrentRow(0);
        };
        QSignalSpy pedido(m_j.get(), &frmRotogramaFalado::iuGrupoRotograma);
        QSignalSpy associacao(m_j.get(), &frmRotogramaFalado::associarPontoAreaGrupoRotograma);
        RespondedorDialogos r;
        if (acao == u("renomear")) {
            // Replaces the prompt set by carregar with one that reloads the groups before it
            // returns the name.
            m_j->setPrompt([&](const QString &, const QString &, int, const QString &) {
                recarregar();
                return u("Leste Novo");
            });
            m_j->btnRenomearGrupo->click();
            QCOMPARE(pedido.count(), 1);
            // Argument 2 is the group id: 12 is Leste, wherever its tab now stands.
            QCOMPARE(pedido.at(0).at(2).toUInt(), 12u);
            QCOMPARE(pedido.at(0).at(4).toString(), u("Leste Novo"));
            QCOMPARE(m_j->tbGrupos->itemText(2), u("Leste Novo"));
            QCOMPARE(m_j->tbGrupos->itemText(1), u("Centro (0 vértices)"));
        } else if (acao == u("excluir")) {
            // The third argument reloads the groups while the question is open, before the button
            // is pressed.
            r.responder(u("Excluir Grupo Rotograma Falado"), u("&Sim"), recarregar);
            m_j->btnExcluirGrupo->click();
            QCOMPARE(r.pendentes(), 0);
            QCOMPARE(pedido.count(), 1);
            QCOMPARE(pedido.at(0).at(2).toUInt(), 12u);
            // Three groups after the reload less the deleted one; the page goes without waiting
            // for a server answer, since this editor is not wired.
            QCOMPARE(m_j->tbGrupos->count(), 2);
            QCOMPARE(m_j->tbGrupos->itemText(0), u("Alfa (0 vértices)"));
            QCOMPARE(m_j->tbGrupos->itemText(1), u("Centro (0 vértices)"));
        } else {
            r.responder(u("Adicionar Pontos - Grupo Leste"), u("Salvar"), recarregar);
            m_j->btnEditarGrupo->click();
            QCOMPARE(r.pendentes(), 0);
            QCOMPARE(associacao.count(), 1);
            // The contents are saved for group 12, and the two titles below show that neither page
            // was mistaken for the other.
            QCOMPARE(associacao.at(0).at(1).toUInt(), 12u);
            QCOMPARE(m_j->tbGrupos->itemText(1), u("Centro (0 vértices)"));
            QCOMPARE(m_j->tbGrupos->itemText(2), u("Leste (0 vértices)"));
        }
    }

    void editarAcoes()
    {
        GruposRotograma lista;
        lista.insert(10, grupo(10, 1, u("Centro")));
        grupoRotograma serra = grupo(12, 1, u("Serra"));
        serra.acoes.limiteEntradaLigado = 1;
        serra.acoes.velEntradaSeco = 80;
        serra.acoes.velEntradaChuva = 60;
        serra.acoes.tempoAtivacao = 10;
        lista.insert(12, serra);
        carregar(10, lista);
        m_j->tbGrupos->setCurrentIndex(1);
        QList<QPair<uint32_t, acoesEmbarcadas>> enviados;
        // Copies the actions at the moment of the signal, since it passes them by reference.
        connect(m_j.get(), &frmRotogramaFalado::setAcoesRotograma, this,
                [&enviados](QObject *, uint32_t id, acoesEmbarcadas &acoes) {
                    enviados.append({id, acoes});
                });
        // The dialog's title repeats the tab's text, so it also shows that the second group was
        // the one opened.
        const QString titulo = u("Itens de Análise Grupo Serra (0 vértices)");
        RespondedorDialogos r;
        // An answer naming no button dismisses the dialog without saving.
        r.responder(titulo, QString());
        m_j->btnEditarAcoes->click();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().last().classe, u("frmItensAnaliseRotograma"));
        QVERIFY(enviados.isEmpty());

        r.responder(titulo, u("Salvar"));
        m_j->btnEditarAcoes->click();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(enviados.size(), 1);
        // Saved untouched, the dialog must give back the same values it was opened with, for group
        // 12 and not for the first tab.
        QCOMPARE(enviados.at(0).first, 12u);
        QCOMPARE(enviados.at(0).second.velEntradaSeco, 80u);
        QCOMPARE(enviados.at(0).second.velEntradaChuva, 60u);
        QCOMPARE(enviados.at(0).second.tempoAtivacao, 10u);
        QCOMPARE(m_j->treeAcoesEntrar->topLevelItem(0)->child(0)->text(1), u("80 km/h"));
    }

    // After the arrows answer the arrow editor opens on them: a cancel sends nothing, a save
    // sends the area's arrows as the editor left them.
    void setasAbremEditor()
    {
        // Makes Qt Quick draw in software, so the dialog's page needs no graphics hardware. It
        // must be set before the first Quick window exists.
        qputenv("QT_QUICK_BACKEND", "software");
        carregar();
        qobject_cast<QListWidget *>(m_j->tbGrupos->widget(0))->setCurrentRow(0);
        int enviados = 0;
        uint32_t area = 0;
        QList<areaSeta> recebidas;
        // The list arrives by reference, so it is copied here for the checks after the dialog has
        // closed.
        connect(m_j.get(), &frmRotogramaFalado::inserirAtualizarSeta, this,
                [&](QObject *, uint32_t id, uint8_t, QList<areaSeta> &setas) {
                    ++enviados;
                    area = id;
                    recebidas = setas;
                });
        areaSeta seta;
        seta.id = 31;
        seta.sentido[0] = 'E';
        seta.numero = 1;
        seta.valores[0] = 60;
        seta.valores[1] = 40;
        // Repeated before each opening, because an arrows answer that was not asked for is
        // ignored.
        const auto pedirSetas = [this] {
            m_j->btnVelocidadeAreaGrupo->click();
            // Port 9 on the loopback: the page does not load, which the dialog outlives.
            m_j->autenticacaoAreaSetasOk(ticket(Comando::AutenticacaoAreaSetas), 5, u("k"),
                                         u("http://127.0.0.1:9/setas"));
        };
        RespondedorDialogos r;
        pedirSetas();
        QList<areaSeta> setas{seta};
        // Registered before getAreaSetasOK, which opens the dialog and blocks until it is closed.
        r.responder(u("Velocidades da área"), QString());
        m_j->getAreaSetasOK(setas);
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().last().classe, u("frmItensAnaliseRotogramaVelocidadeArea"));
        QCOMPARE(enviados, 0);

        pedirSetas();
        r.responder(u("Velocidades da área"), u("Salvar"));
        m_j->getAreaSetasOK(setas);
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(enviados, 1);
        QCOMPARE(area, 7u);
        // The one arrow comes back with both of its speeds, 60 and 40, so a round trip through the
        // editor loses nothing of them.
        QCOMPARE(recebidas.size(), 1);
        QCOMPARE(recebidas.at(0).valores[0], 60u);
        QCOMPARE(recebidas.at(0).valores[1], 40u);
    }
};

VELTO_REGISTRAR_TESTE(TstRotogramaFalado)
#include "tst_rotogramafalado.moc"
