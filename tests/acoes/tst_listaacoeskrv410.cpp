/*
 * Drives the KRV410 action list window and the editor it opens with no server behind them: the
 * requests they emit are recorded, and answers come from direct calls to their answer slots with
 * tickets taken from the configuration. The answer slots of the list take a ticket but no rows, so
 * a test writes the rows into the store first and then delivers the answer. Opening the editor
 * blocks the test inside a modal loop, so whatever has to happen there is prepared before the
 * click. The editor's request for group names then queues one step that arms the dialog answers,
 * delivers the names and, if asked, presses Save.
 */
#include "acoes/editoracaoteste.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "comum/permissoes.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>

// The list of KRV410 actions: its opening, the rows and the detail they ask for, and adding,
// editing and deleting through the editor.
class TesteListaAcoesKrv410 : public QObject, private EditorAcaoTeste
{
    Q_OBJECT

private:
    // Built with raw pointers to the configuration and the editor, so it has to be destroyed
    // before encerrarEditor runs.
    std::unique_ptr<frmCadAcaoEmbarcadaKRV410> m_lista;
    // Request numbers in the order they were emitted. Tests clear the list before the step they
    // measure, because opening the window already adds eight.
    QList<int> m_pedidos;
    // How many group names the editor gets when it asks. With 15 it loads without a warning;
    // gruposErradosAvisam sets 14 to raise one.
    int m_gruposPedidos = 15;
    // Dialogs to answer once the editor has loaded, so that none is answered before it.
    RespondedorDialogos *m_respondedor = nullptr;
    // Queued on the responder in list order, so a box raised over the editor has to come before
    // the entry for the editor itself.
    QList<RespondedorDialogos::Resposta> m_aposCarga;
    // Pressed by the event loop, so that the responder is free for what it raises.
    bool m_salvarAposCarga = false;

    // Shared by the list, its message boxes and the editor. The editor appends a space and the
    // action name, so a new action, still without a name, has a title ending in a space.
    const QString TITULO = QStringLiteral("Cadastro de Ações Embarcadas - QZT");

    // Registers the ticket with the list window as its owner. The answer slots drop tickets owned
    // by another object, which tests check by passing an unrelated QObject. For a detail request
    // the parameter is the action id, which ties the answer to its row.
    uint16_t ticketDaLista(int codigo, const QVariant &parametros = QVariant())
    {
        return m_conf->novoComando(codigo, parametros, m_lista.get());
    }

    void registrar(int codigo) { m_pedidos << codigo; }

    // Opens with actions 6 "Alfa" and 9 "Beta" listed.
    void abrirComAcoes()
    {
        // Both rule texts are left empty, so a listed action still needs its detail before it can
        // be edited.
        m_conf->insAcaoEmbarcadaKRV410(0, 6, QStringLiteral("Alfa"), 0, {}, {});
        m_conf->insAcaoEmbarcadaKRV410(0, 9, QStringLiteral("Beta"), 0, {}, {});
        // The window only asks for its data here and stays hidden; the answer on the next line
        // makes it visible.
        m_lista->show();
        m_lista->getAcaoEmbarcadaKRV410Ok(ticketDaLista(Comando::GetAcaoEmbarcadaKRV410));
    }

    // The detail answer of the row's action, as its handler leaves it in the store.
    void chegaDetalhe(uint32_t aemoid, const QString &condicao, const QString &acao)
    {
        // The 65535 and both rule texts are what editarEnviaOIdDaLinhaEPedeAListaDeNovo expects to
        // get back unchanged when the editor saves.
        m_conf->insAcaoEmbarcadaKRV410(0, aemoid, QStringLiteral("Alfa"), 65535, condicao, acao);
        m_lista->getAcaoEmbarcadaDetalheKRV410Ok(
            ticketDaLista(Comando::GetAcaoEmbarcadaDetalheKRV410, aemoid));
    }

private slots:
    void init()
    {
        // Has to come first, because the permission and the window below use the m_conf and
        // m_editor it prepares.
        iniciarEditor();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadAcaoEmbarcadaKRV410);
        m_lista
            = std::make_unique<frmCadAcaoEmbarcadaKRV410>(nullptr, m_conf.get(), m_editor.get());
        // Qt Test runs all test functions on one object, so these members would otherwise keep the
        // values of the previous test, including a pointer to a responder that no longer exists.
        m_pedidos.clear();
        m_gruposPedidos = 15;
        m_respondedor = nullptr;
        m_aposCarga.clear();
        m_salvarAposCarga = false;
        using L = frmCadAcaoEmbarcadaKRV410;
        auto *l = m_lista.get();
        // Each lambda adds a fixed number for its signal, so one list shows both which requests
        // left and in what order.
        connect(l, &L::getAcaoEmbarcadaKRV410, this, [this] { registrar(168); });
        connect(l, &L::getMotoristas, this, [this] { registrar(317); });
        connect(l, &L::getAreasQzt, this, [this] { registrar(190); });
        connect(l, &L::getPontosReferencia, this, [this] { registrar(41); });
        connect(l, &L::getLayoutsGrupoPonto, this, [this] { registrar(184); });
        connect(l, &L::getLayoutKb70, this, [this] { registrar(138); });
        connect(l, &L::getMacroKb70, this, [this] { registrar(363); });
        connect(l, &L::getMensagemAudioQzt, this, [this] { registrar(210); });
        // The editor's request for the point-group names is answered from its modal loop.
        connect(m_editor.get(), &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPonto, this,
                [this] {
                    registrar(182);
                    // Queued so that the answer does not arrive inside the emission of the
                    // request. It runs once the editor's modal loop processes events.
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            // The answers are armed before the names are delivered, because a
                            // wrong number of names raises a box during that very call. A test
                            // that opens the editor has to set m_respondedor first, or nothing
                            // will close it.
                            if (m_respondedor)
                                for (const auto &r : qAsConst(m_aposCarga))
                                    m_respondedor->responder(r.titulo, r.botao);
                            m_editor->getConfigGrupoPontoOk(
                                ticketDoEditor(Comando::GetConfigGrupoPonto),
                                nomesGrupos(m_gruposPedidos));
                            // Posted after the names are in, so Save acts on a loaded editor.
                            if (m_salvarAposCarga)
                                QMetaObject::invokeMethod(m_editor->btnSalvar, "click",
                                                          Qt::QueuedConnection);
                        },
                        Qt::QueuedConnection);
                });
    }

    // Qt Test calls this after a failed test function too, so a test that returns early still
    // releases its window and editor.
    void cleanup()
    {
        m_lista.reset();
        encerrarEditor();
    }

    // The permission is checked at each show, not just at the first. The complement mask grants
    // every other bit, so the refusal depends on this one alone. The rows already listed stay as
    // they were.
    void semPermissaoNada()
    {
        abrirComAcoes();
        m_pedidos.clear();
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadAcaoEmbarcadaKRV410);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_lista->show();
        QCOMPARE(respondedor.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(m_pedidos.isEmpty());
        QCOMPARE(m_lista->lstwAcoes->count(), 2);
    }

    // Showing sends eight requests in a fixed order, but the window appears only when the list
    // answer arrives with a ticket of its own. The same answer under another object's ticket
    // leaves it hidden.
    void aberturaPedeOitoEAguardaALista()
    {
        QCOMPARE(m_lista->windowTitle(), TITULO);
        m_lista->show();
        QCOMPARE(m_pedidos, (QList<int>{168, 317, 190, 41, 184, 138, 363, 210}));
        QVERIFY(!m_lista->isVisible());
        QObject outro;
        m_lista->getAcaoEmbarcadaKRV410Ok(
            m_conf->novoComando(Comando::GetAcaoEmbarcadaKRV410, QVariant(), &outro));
        QVERIFY(!m_lista->isVisible());
        abrirComAcoes();
        QVERIFY(m_lista->isVisible());
        QCOMPARE(m_lista->lstwAcoes->item(1)->text(), QStringLiteral("Beta"));
        // The id travels in the item's user role; editing and deleting need it, since the text is
        // only the name.
        QCOMPARE(m_lista->lstwAcoes->item(1)->data(Qt::UserRole).toUInt(), 9u);
    }

    // A driver row with all 13 columns is kept and the row with two is dropped, so one remains.
    // Layout names and ids arrive as two parallel lists and are stored as pairs with the id first:
    // "Rota A" and 21 become {"21", "Rota A"}.
    void respostasGuardamMotoristasELayouts()
    {
        m_lista->getMotoristasOk(
            ticketDaLista(Comando::GetMotoristas),
            {{"44", "CARLA", "D", "", "", "", "Filial", "1", "0", "0", "", "", ""},
             {"45", "curto"}});
        QCOMPARE(m_conf->getMotoristas(false).size(), 1);
        QCOMPARE(m_conf->getMotoristas(false).value(0).value(1), QStringLiteral("CARLA"));
        m_lista->getLayoutsGrupoPontoOk(ticketDaLista(Comando::GetLayoutsGrupoPonto),
                                        {QStringLiteral("Rota A")}, {21});
        QCOMPARE(m_conf->getLayoutGrupoPonto(), (QList<QStringList>{{"21", "Rota A"}}));
    }

    // Selecting a row asks for its detail and turns Edit off until the detail of that same row
    // arrives. With action 6 current, the detail of 9 changes nothing; moving to the other row
    // turns Edit off again.
    void editarSoDepoisDoDetalheDaLinha()
    {
        abrirComAcoes();
        QSignalSpy detalhe(m_lista.get(),
                           &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410);
        m_lista->lstwAcoes->setCurrentRow(0);
        QCOMPARE(detalhe.count(), 1);
        QCOMPARE(detalhe.at(0).at(1).toUInt(), 6u);
        QVERIFY(!m_lista->btnEditar->isEnabled());
        chegaDetalhe(9, QStringLiteral("556 @ 1 0"), QStringLiteral("621 K 1 0"));
        QVERIFY(!m_lista->btnEditar->isEnabled());
        chegaDetalhe(6, QStringLiteral("556 @ 1 0"), QStringLiteral("621 K 1 0"));
        QVERIFY(m_lista->btnEditar->isEnabled());
        m_lista->lstwAcoes->setCurrentRow(1);
        QVERIFY(!m_lista->btnEditar->isEnabled());
        m_lista->limpar();
        // One request for each of the two rows selected; limpar must not cause a third.
        QCOMPARE(detalhe.count(), 2);
    }

    void detalheQueNaoVemDevolveEditar_data()
    {
        QTest::addColumn<bool>("recusado");
        QTest::newRow("recusado") << true;
        QTest::newRow("tempo esgotado") << false;
    }

    // A refused or lost detail gives "Editar" back with a message; pressed then, it asks for
    // the detail again instead of opening an editor with empty rules.
    void detalheQueNaoVemDevolveEditar()
    {
        QFETCH(bool, recusado);
        // The refused case gets a wait too long to run out during the test, so only the refusal
        // can bring Edit back. The lost case gets 50, which expires well within the time allowed
        // below.
        m_lista->setEsperaDetalhe(recusado ? 60000 : 50);
        abrirComAcoes();
        QSignalSpy detalhe(m_lista.get(),
                           &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        m_lista->lstwAcoes->setCurrentRow(0);
        QVERIFY(!m_lista->btnEditar->isEnabled());
        if (recusado) {
            // Another row's refusal, then another request's, change nothing.
            m_lista->comandoRecusado(Comando::GetAcaoEmbarcadaDetalheKRV410,
                                     ticketDaLista(Comando::GetAcaoEmbarcadaDetalheKRV410, 9u),
                                     QString());
            m_lista->comandoRecusado(Comando::GetAcaoEmbarcadaKRV410,
                                     ticketDaLista(Comando::GetAcaoEmbarcadaKRV410), QString());
            QVERIFY(!m_lista->btnEditar->isEnabled());
            // Both the command code and the action id match the pending request, so this refusal
            // counts.
            m_lista->comandoRecusado(Comando::GetAcaoEmbarcadaDetalheKRV410,
                                     ticketDaLista(Comando::GetAcaoEmbarcadaDetalheKRV410, 6u),
                                     QStringLiteral("recusado"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_lista->btnEditar->isEnabled(), ESPERA_MS);
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QString::fromUtf8("Os detalhes da ação embarcada não foram recebidos. Clique em "
                                   "\"Editar\" para pedi-los novamente."));
        // Restores the long wait, so that the second request cannot expire before the last checks
        // in the lost case.
        m_lista->setEsperaDetalhe(60000);
        m_lista->btnEditar->click();
        QCOMPARE(detalhe.count(), 2);
        QCOMPARE(detalhe.at(1).at(1).toUInt(), 6u);
        QVERIFY(!m_lista->btnEditar->isEnabled());
        QVERIFY(!m_editor->isVisible());
        chegaDetalhe(6, QStringLiteral("556 @ 1 0"), QStringLiteral("621 K 1 0"));
        QVERIFY(m_lista->btnEditar->isEnabled());
    }

    // The click returns only after the responder has dealt with the editor. A new action starts
    // with one module row and one actuation row, and leaving without saving sends no insert.
    void adicionarAbreEditorNovo()
    {
        abrirComAcoes();
        QSignalSpy inserir(m_lista.get(), &frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410);
        RespondedorDialogos respondedor;
        m_respondedor = &respondedor;
        m_aposCarga = {{TITULO + QLatin1Char(' '), QString(), {}}};
        m_lista->btnAdicionar->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(m_pedidos.last(), 182);
        QCOMPARE(m_editor->layoutModulos->count(), 1);
        QCOMPARE(m_editor->layoutAtuacao->count(), 1);
        QCOMPARE(inserir.count(), 0);
    }

    // With 14 names the editor warns, keeps no group names and still shows its first module row.
    // Two answers are needed under the same title: first the box, then the editor.
    void gruposErradosAvisam()
    {
        abrirComAcoes();
        m_gruposPedidos = 14;
        RespondedorDialogos respondedor;
        m_respondedor = &respondedor;
        m_aposCarga = {{TITULO + QLatin1Char(' '), QStringLiteral("OK"), {}},
                       {TITULO + QLatin1Char(' '), QString(), {}}};
        m_lista->btnAdicionar->click();
        // The box is the editor's own child: the responder names the editor.
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().size(), 2);
        QVERIFY(m_editor->gruposPonto.isEmpty());
        QCOMPARE(m_editor->layoutModulos->count(), 1);
    }

    // Follows an edit from the selected row to the save: the detail enables Edit, the editor
    // loads, Save is pressed and "Sim" confirms. The insert must carry id 6, so that the server
    // changes that action.
    void editarEnviaOIdDaLinhaEPedeAListaDeNovo()
    {
        abrirComAcoes();
        m_lista->lstwAcoes->setCurrentRow(0);
        chegaDetalhe(6, QStringLiteral("556 @ 2 0"), QStringLiteral("621 K 1 0"));
        QSignalSpy inserir(m_lista.get(), &frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410);
        const QString titulo = TITULO + QStringLiteral(" Alfa");
        RespondedorDialogos respondedor;
        m_respondedor = &respondedor;
        m_aposCarga = {{titulo, QStringLiteral("Sim"), {}}};
        m_salvarAposCarga = true;
        m_lista->btnEditar->click();
        QCOMPARE(respondedor.pendentes(), 0);
        // The question is the editor's own child: the responder names the editor.
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(inserir.count(), 1);
        const QList<QVariant> &a = inserir.first();
        QCOMPARE(a.at(1).toUInt(), 6u);
        QCOMPARE(a.at(2).toString(), QStringLiteral("Alfa"));
        QCOMPARE(a.at(3).value<uint16_t>(), uint16_t(65535));
        QCOMPARE(a.at(4).toString(), QStringLiteral("556 @ 2 0"));
        QCOMPARE(a.at(5).toString(), QStringLiteral("621 K 1 0"));
        // Drops the opening requests and the editor's own, leaving only what the insert answer
        // causes. An answer for another object causes nothing; the window's own asks for the list
        // once.
        m_pedidos.clear();
        QObject outro;
        m_lista->insAcaoEmbarcadaKRV410Ok(
            m_conf->novoComando(Comando::InsAcaoEmbarcadaKRV410, QVariant(), &outro), 6);
        QVERIFY(m_pedidos.isEmpty());
        m_lista->insAcaoEmbarcadaKRV410Ok(ticketDaLista(Comando::InsAcaoEmbarcadaKRV410), 6);
        QCOMPARE(m_pedidos, (QList<int>{168}));
    }

    void editarSemLinhaAvisa()
    {
        abrirComAcoes();
        // Forced on because click() does nothing on a disabled button, and no row has been
        // selected to enable it.
        m_lista->btnEditar->setEnabled(true);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        m_lista->btnEditar->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("é necessario selecionar uma ação embarcada!"));
    }

    // "Não" sends nothing and keeps the row. "Sim" sends id 9 and removes the row at once, without
    // waiting for an answer from the server.
    void excluirPergunta()
    {
        abrirComAcoes();
        m_lista->lstwAcoes->setCurrentRow(1);
        QSignalSpy excluir(m_lista.get(), &frmCadAcaoEmbarcadaKRV410::excluirAcaoEmbarcadaKRV410);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("Não"));
        m_lista->btnExcluir->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja excluir esta ação embarcada?"));
        QCOMPARE(excluir.count(), 0);
        respondedor.responder(TITULO, QStringLiteral("Sim"));
        m_lista->btnExcluir->click();
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(excluir.first().at(1).toUInt(), 9u);
        QCOMPARE(m_lista->lstwAcoes->count(), 1);
    }

    void listaQueChegaDuranteAPerguntaNaoAtrapalha()
    {
        abrirComAcoes();
        m_lista->lstwAcoes->setCurrentRow(1);
        QSignalSpy excluir(m_lista.get(), &frmCadAcaoEmbarcadaKRV410::excluirAcaoEmbarcadaKRV410);
        RespondedorDialogos respondedor;
        // Runs inside the modal loop of the question that the click below opens. "Sim" is armed
        // only after the new list is in, so the refresh is certain to happen before the
        // confirmation.
        QMetaObject::invokeMethod(
            this,
            [this, &respondedor] {
                m_conf->insAcaoEmbarcadaKRV410(0, 3, QStringLiteral("Gama"), 0, {}, {});
                m_lista->getAcaoEmbarcadaKRV410Ok(ticketDaLista(Comando::GetAcaoEmbarcadaKRV410));
                respondedor.responder(TITULO, QStringLiteral("Sim"));
            },
            Qt::QueuedConnection);
        m_lista->btnExcluir->click();
        QCOMPARE(excluir.count(), 1);
        // Still the action asked about, although the rows were rebuilt while the question was
        // open.
        QCOMPARE(excluir.first().at(1).toUInt(), 9u);
        QStringList restantes;
        for (int i = 0; i < m_lista->lstwAcoes->count(); ++i)
            restantes << m_lista->lstwAcoes->item(i)->text();
        // Sorted so that the check does not depend on the order of the rows.
        restantes.sort();
        QCOMPARE(restantes, (QStringList{"Alfa", "Gama"}));
    }

    // The editor outlives the list window's closing, so Close has to empty it; otherwise the row
    // added here would remain.
    void fecharEsvaziaOEditor()
    {
        abrirComAcoes();
        m_editor->limpar();
        m_editor->adicionarItemModulo();
        m_lista->btnFechar->click();
        QCOMPARE(m_editor->layoutModulos->count(), 0);
        QVERIFY(!m_lista->isVisible());
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc include below is required for its meta-object
// code to be compiled in.
VELTO_REGISTRAR_TESTE(TesteListaAcoesKrv410)
#include "tst_listaacoeskrv410.moc"
