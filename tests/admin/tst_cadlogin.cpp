/*
 * Drives the login register over a loopback link: a test opens the window, plays the server
 * through m_par, then checks both the widgets and the raw bytes sent. Each answer must carry the
 * ticket of the request it answers, so tests look tickets up by command before building a reply.
 * Loading goes in stages, each needing the previous answers: the login list, then the vehicles and
 * the two group lists of the current login, then the vehicles of each group. A helper brings the
 * register to the end of that load, and tests about loading itself stop at earlier stages.
 */
#include "admin/cadastrologin.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The register's requests, answers and controls, against answers written by hand.
class TesteCadastroLogin : public QObject, private CadastroLoginLoopback
{
    Q_OBJECT

private:
    // Opens on login 5 with group 10 ("Frota Sul") and 11 ("frota NORTE") not granted and
    // 12 ("Baú") granted, every vehicle request answered.
    void abrirCarregado()
    {
        // The order follows the load: group requests exist only once the window is open, and the
        // tickets read on the third line exist only after the group answers came in.
        abrir();
        responderCarga({{10, "Frota Sul"}, {11, "frota NORTE"}}, {{12, "Ba\xC3\xBA"}});
        responderFilhosVazios(tickets(Comando::CarregarFilhosGruposVeiculos));
        QVERIFY(m_cadastro->btnAtualizar->isEnabled());
        // Drops the bytes of the load, so the next receber in a test starts at the first request
        // the test itself causes.
        m_par->esvaziar();
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no test inherits lists,
    // permissions or tickets from another. The literal ticket 0 expected after opening depends on
    // that fresh start.
    void init() { iniciarCadastro(); }
    void cleanup() { encerrarCadastro(); }

    // Lacking both permissions, show() ends in a refusal: one dialog, no visible window, no
    // registered command and no byte on the wire.
    void semPermissaoNadaAbreNemEnvia()
    {
        // The complement leaves every other permission bit set, so the refusal can only come from
        // these two. The permissions are set before show(), which is where they are checked.
        m_conf->setPermVisualizacao(
            ~(PermVisualizacao::JanCadLogin | PermVisualizacao::JanCadDirecionamentoVeiculo));
        // The reply is queued before show(), so the dialog finds it waiting when it appears.
        // pendentes() at 0 then proves that the expected dialog really came up and used it.
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_cadastro->show();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!m_cadastro->isVisible());
        QCOMPARE(m_conf->quantidadeComandos(), 0);
        QVERIFY(m_par->receber(1, 200).isEmpty());
    }

    // Pins the two stages of opening: two list requests at once, then three more for the first
    // login, without anyone clicking a row.
    void aberturaPedeListasEDepoisOsDoPrimeiroLogin()
    {
        m_cadastro->show();
        // A frame is 43, the command and the ticket in two bytes each, low byte first, a count,
        // then a size before each value. 3E 00 is 62 and 01 01 is 257; with an empty block each
        // frame takes 9 bytes, so both take 18.
        QCOMPARE(m_par->receber(18),
                 hexa("43 3E 00 00 00 01 00 00 00"     // 62, ticket 0, the empty block
                      " 43 01 01 01 00 01 00 00 00")); // 257, ticket 1
        m_par->tomar();
        entregar(resposta(Comando::GetLogins, 0, respostaLogins({{5, "ana", "Ana"}}))
                 + resposta(Comando::GetVeiculosGerenciadora, 1, respostaVeiculosGerenciadora()));
        QTRY_VERIFY(cargaConcluida(m_cadastro.get()));
        QCOMPARE(textos(m_cadastro->lstwLogins), QStringList{"ana: Ana, ana@x.com"});
        // Tickets go on from the first stage: 2, 3 and 4. Command 68 carries the login in 4 bytes
        // and makes 13 bytes, while 401 and 402 carry it in 8 and make 17 each.
        QCOMPARE(m_par->receber(13 + 17 + 17),
                 hexa("43 44 00 02 00 01 00 04 00 05 00 00 00"                 // 68, login 5
                      " 43 91 01 03 00 01 00 08 00 05 00 00 00 00 00 00 00"    // 401
                      " 43 92 01 04 00 01 00 08 00 05 00 00 00 00 00 00 00")); // 402
        // The login list is complete, but none of the three answers about login 5 has arrived, so
        // saving stays off.
        QVERIFY(!m_cadastro->btnAtualizar->isEnabled());
    }

    // N groups on one side and M on the other: the controls come back with the (N+M)-th
    // vehicle answer, and the save only when every answer of the login is in.
    void controlesVoltamComAUltimaRespostaDeVeiculos()
    {
        abrir();
        responderCarga({{10, "Frota Sul"}, {11, "frota NORTE"}}, {{12, "Ba\xC3\xBA"}});
        const QList<int> pedidos = tickets(Comando::CarregarFilhosGruposVeiculos);
        QCOMPARE(pedidos.size(), 3);
        // The checks run before each answer, so they see the controls still off with 0, 1 and 2 of
        // the 3 answers in. Only after the third, outside the loop, must they be on.
        for (int i = 0; i < pedidos.size(); ++i) {
            QVERIFY(!m_cadastro->lstwLogins->isEnabled());
            QVERIFY(!m_cadastro->btnAtualizar->isEnabled());
            QVERIFY(!m_cadastro->btnGrpSelecionar->isEnabled());
            responderFilhosVazios({pedidos.at(i)});
        }
        QVERIFY(m_cadastro->lstwLogins->isEnabled());
        QVERIFY(m_cadastro->btnAtualizar->isEnabled());
        QVERIFY(m_cadastro->btnGrpSelecionar->isEnabled());
        QCOMPARE(textos(m_cadastro->lstwVeicPerm), QStringList{"QWE4R56 - Outro Cliente"});
        QCOMPARE(grupos(m_cadastro->lstGrpVeicPerm), QStringList{QStringLiteral("Baú")});
    }

    // With no groups there is no vehicle request, hence no last vehicle answer to wait for. The
    // group answers must turn the controls on by themselves, or they would stay off for good.
    void semGruposOsControlesVoltamComOsGruposPermitidos()
    {
        abrir();
        responderCarga({}, {});
        QVERIFY(tickets(Comando::CarregarFilhosGruposVeiculos).isEmpty());
        QVERIFY(m_cadastro->lstwLogins->isEnabled());
        QVERIFY(m_cadastro->btnAtualizar->isEnabled());
    }

    // A save right after a login change would give the new login the old one's lists.
    void trocaDeLoginEsvaziaListasEEsperaAsRespostas()
    {
        abrir();
        responderCarga({{10, "Frota Sul"}}, {});
        responderFilhosVazios(tickets(Comando::CarregarFilhosGruposVeiculos));
        QVERIFY(m_cadastro->btnAtualizar->isEnabled());
        // Shows that login 5 does have a granted vehicle, so the empty lists checked after the
        // change are the work of the change.
        QCOMPARE(m_cadastro->veiculosPermitidos().size(), 1);

        QTRY_VERIFY(cargaConcluida(m_cadastro.get()));
        m_cadastro->lstwLogins->setCurrentRow(1);
        QVERIFY(m_cadastro->veiculosPermitidos().isEmpty());
        QVERIFY(m_cadastro->gruposNaoPermitidos().isEmpty());
        QCOMPARE(m_cadastro->lstwVeicPerm->count(), 0);
        QVERIFY(!m_cadastro->btnAtualizar->isEnabled());
        // Qt ignores click() on a disabled button, so neither save command gets a ticket; ticket()
        // gives -1 for a command that was not sent.
        m_cadastro->btnAtualizar->click();
        QCOMPARE(ticket(Comando::AssociarLoginVeiculos), -1);
        QCOMPARE(ticket(Comando::AssociarGruposVeiculosLogin), -1);

        // The groups without the vehicles of login 7 are not enough either.
        const int veiculos = ticket(Comando::GetAssociacaoLoginVeiculo);
        // Both group answers come first and are empty, so no vehicle requests follow. Only the
        // vehicle association is then outstanding, and it alone must hold the save back.
        entregar(resposta(Comando::CarregarGrupoVeiculosLogin,
                          uint16_t(ticket(Comando::CarregarGrupoVeiculosLogin)), lista({{}}))
                 + resposta(Comando::CarregarGrupoVeiculosSelecionadosLogin,
                            uint16_t(ticket(Comando::CarregarGrupoVeiculosSelecionadosLogin)),
                            lista({{}})));
        QVERIFY(!m_cadastro->btnAtualizar->isEnabled());
        entregar(resposta(Comando::GetAssociacaoLoginVeiculo, uint16_t(veiculos), lista({{}})));
        QVERIFY(m_cadastro->btnAtualizar->isEnabled());
    }

    // A group without vehicles echoes row 0 of tree 0 whatever it asked for; the rows go to
    // the group of the request that the ticket names.
    void veiculosVaoAoGrupoDoPedido()
    {
        abrir();
        responderCarga({{10, "Frota Sul"}, {11, "frota NORTE"}}, {{12, "Ba\xC3\xBA"}});
        // The tickets stand in the order of sending: groups 10 and 11 of the not granted tree,
        // then group 12 of the granted one.
        const QList<int> pedidos = tickets(Comando::CarregarFilhosGruposVeiculos);
        // Answers out of order, each echoing another row and tree than its own.
        entregar(resposta(Comando::CarregarFilhosGruposVeiculos, uint16_t(pedidos.at(2)),
                          respostaFilhos({"AAA1A11"}, 0, 0))
                 + resposta(Comando::CarregarFilhosGruposVeiculos, uint16_t(pedidos.at(1)),
                            respostaFilhos({"BBB2B22"}, 0, 1))
                 + resposta(Comando::CarregarFilhosGruposVeiculos, uint16_t(pedidos.at(0)),
                            lista({{}})));
        QCOMPARE(filhos(m_cadastro->lstGrpVeicPerm->topLevelItem(0)),
                 QStringList{"AAA1A11 - Modelo"});
        QCOMPARE(filhos(m_cadastro->lstGrpVeicNaoPerm->topLevelItem(0)), QStringList());
        QCOMPARE(filhos(m_cadastro->lstGrpVeicNaoPerm->topLevelItem(1)),
                 QStringList{"BBB2B22 - Modelo"});

        // A filter's clear asks again; a group moved away before its answer loses its rows
        // and the group that took its row keeps its own.
        m_cadastro->btnFiltroLimparGrpVeicNaoPerm->click();
        // tickets() also keeps requests already answered, so mid(3) skips the three of the first
        // load. The two left are for groups 10 and 11; the granted tree is not asked again.
        const QList<int> novos = tickets(Comando::CarregarFilhosGruposVeiculos).mid(3);
        QCOMPARE(novos.size(), 2);
        m_cadastro->lstGrpVeicNaoPerm->setCurrentItem(
            m_cadastro->lstGrpVeicNaoPerm->topLevelItem(0));
        m_cadastro->btnGrpSelecionar->click();
        QCOMPARE(grupos(m_cadastro->lstGrpVeicNaoPerm), QStringList{"frota NORTE"});
        // Group 10 has left and group 11 moved up from row 1 to row 0. By the echoed rows, CCC3C33
        // would look for a row 1 that is gone and DDD4D44 would land in group 11; by ticket,
        // CCC3C33 reaches group 11 and DDD4D44 is dropped.
        entregar(resposta(Comando::CarregarFilhosGruposVeiculos, uint16_t(novos.at(1)),
                          respostaFilhos({"CCC3C33"}, 1, 0))
                 + resposta(Comando::CarregarFilhosGruposVeiculos, uint16_t(novos.at(0)),
                            respostaFilhos({"DDD4D44"}, 0, 0)));
        QCOMPARE(filhos(m_cadastro->lstGrpVeicNaoPerm->topLevelItem(0)),
                 QStringList{"CCC3C33 - Modelo"});
        // A moved group goes to the end of the other tree, after the one already there.
        QCOMPARE(grupos(m_cadastro->lstGrpVeicPerm),
                 (QStringList{QStringLiteral("Baú"), "Frota Sul"}));
        QCOMPARE(filhos(m_cadastro->lstGrpVeicPerm->topLevelItem(1)), QStringList());
    }

    // A vehicle row selected moves its whole group; the last group out turns its button off.
    void moverGrupoLevaSeusVeiculos()
    {
        abrir();
        responderCarga({{10, "Frota Sul"}}, {});
        entregar(resposta(Comando::CarregarFilhosGruposVeiculos,
                          uint16_t(ticket(Comando::CarregarFilhosGruposVeiculos)),
                          respostaFilhos({"AAA1A11", "BBB2B22"}, 0, 0)));
        QTreeWidgetItem *grupo = m_cadastro->lstGrpVeicNaoPerm->topLevelItem(0);
        m_cadastro->lstGrpVeicNaoPerm->setCurrentItem(grupo->child(1));
        m_cadastro->btnGrpSelecionar->click();
        QCOMPARE(m_cadastro->lstGrpVeicNaoPerm->topLevelItemCount(), 0);
        QCOMPARE(grupos(m_cadastro->lstGrpVeicPerm), QStringList{"Frota Sul"});
        QCOMPARE(filhos(m_cadastro->lstGrpVeicPerm->topLevelItem(0)),
                 (QStringList{"AAA1A11 - Modelo", "BBB2B22 - Modelo"}));
        // The id has to travel with the name, since a save sends group ids and not texts.
        QCOMPARE(m_cadastro->gruposPermitidos(),
                 (QList<frmCadLogin::parIdTexto>{{10, "Frota Sul"}}));
        QVERIFY(m_cadastro->gruposNaoPermitidos().isEmpty());
        QVERIFY(!m_cadastro->btnGrpSelecionar->isEnabled());
        QVERIFY(m_cadastro->btnGrpDesselecionar->isEnabled());
    }

    // An empty login list leaves no current row, so editing has nothing to open and must answer
    // with a notice.
    void editarSemLoginAvisa()
    {
        abrir({});
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        m_cadastro->btnEditar->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Deve ser selecionado um login!"));
    }

    // The typed text is looked for in upper case, exactly: "abc" keeps only rows holding "ABC".
    void filtrosEmMaiusculas()
    {
        abrirCarregado();
        m_cadastro->ledtTextoVeicNaoPerm->setText(QStringLiteral("abc"));
        m_cadastro->btnFiltrarVeicNaoPerm->click();
        QCOMPARE(textos(m_cadastro->lstwVeicNaoPerm), QStringList{"ABC1D23 - Transportes Abc"});
        m_cadastro->ledtTextoGrpVeicNaoPerm->setText(QStringLiteral("norte"));
        m_cadastro->btnGrpFiltrarVeicNaoPerm->click();
        QCOMPARE(grupos(m_cadastro->lstGrpVeicNaoPerm), QStringList{"frota NORTE"});
        // The filter narrows only what the tree shows: one group is visible, yet both remain in
        // the register's own list.
        QCOMPARE(m_cadastro->gruposNaoPermitidos().size(), 2);

        m_cadastro->btnFiltroLimparVeicNaoPerm->click();
        // Clearing restores all three vehicles and also empties the text field.
        QCOMPARE(m_cadastro->lstwVeicNaoPerm->count(), 3);
        QVERIFY(m_cadastro->ledtTextoVeicNaoPerm->text().isEmpty());
    }

    // One row for each of the four filter buttons, given by object name because the test looks the
    // button up at run time.
    void filtroVazioAvisa_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("veículos não permitidos") << "btnFiltrarVeicNaoPerm";
        QTest::newRow("veículos permitidos") << "btnFiltrarVeicPerm";
        QTest::newRow("grupos não permitidos") << "btnGrpFiltrarVeicNaoPerm";
        QTest::newRow("grupos permitidos") << "btnGrpFiltrarVeicPerm";
    }

    // Filtering with an empty text must warn and leave the lists whole, with 3 vehicles and 2
    // groups still shown.
    void filtroVazioAvisa()
    {
        QFETCH(QString, botao);
        abrirCarregado();
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
        // findChild goes by object name and returns null when nothing matches, so renaming a
        // button in the form means changing its data row too.
        m_cadastro->findChild<QPushButton *>(botao)->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("É necessário digitar um texto para filtrar!"));
        QCOMPARE(m_cadastro->lstwVeicNaoPerm->count(), 3);
        QCOMPARE(m_cadastro->lstGrpVeicNaoPerm->topLevelItemCount(), 2);
    }

    // Rows 0 and 2 move together, keep their relative order and land after the vehicle already
    // granted. The lists behind the widgets must change with them, as the save reads those.
    void moverVeiculosAnexaAoFimDaOutraLista()
    {
        abrirCarregado();
        m_cadastro->lstwVeicNaoPerm->item(0)->setSelected(true);
        m_cadastro->lstwVeicNaoPerm->item(2)->setSelected(true);
        m_cadastro->btnSelecionar->click();
        QCOMPARE(textos(m_cadastro->lstwVeicNaoPerm), QStringList{"ABC1D23 - Transportes Abc"});
        QCOMPARE(
            textos(m_cadastro->lstwVeicPerm),
            (QStringList{"QWE4R56 - Outro Cliente", "XYZ9K88 - Frota aBc Ltda", "JKL0M11 - Zeta"}));
        QCOMPARE(m_cadastro->veiculosNaoPermitidos(),
                 (QList<frmCadLogin::parIdTexto>{{101, "ABC1D23 - Transportes Abc"}}));
        QCOMPARE(m_cadastro->veiculosPermitidos().size(), 3);
    }

    // Every granted vehicle and group goes, also those a filter hides; the button rests.
    void salvarEnviaTudoQueEstaPermitido()
    {
        abrirCarregado();
        // Row 1 is vehicle 101, so the granted list becomes 103 followed by 101. The two filters
        // below then hide 101 and the only granted group, 12.
        m_cadastro->lstwVeicNaoPerm->item(1)->setSelected(true);
        m_cadastro->btnSelecionar->click();
        m_cadastro->ledtTextoVeicPerm->setText(QStringLiteral("qwe"));
        m_cadastro->btnFiltrarVeicPerm->click();
        QCOMPARE(m_cadastro->lstwVeicPerm->count(), 1);
        m_cadastro->ledtTextoGrpVeicPerm->setText(QStringLiteral("xyz"));
        m_cadastro->btnGrpFiltrarVeicPerm->click();
        QCOMPARE(m_cadastro->lstGrpVeicPerm->topLevelItemCount(), 0);

        m_cadastro->btnAtualizar->click();
        QCOMPARE(m_cadastro->btnAtualizar->text(), QStringLiteral("Atualizando"));
        QVERIFY(!m_cadastro->btnAtualizar->isEnabled());
        const int t67 = ticket(Comando::AssociarLoginVeiculos);
        const int t403 = ticket(Comando::AssociarGruposVeiculosLogin);
        QCOMPARE(t403, t67 + 1);
        // Each frame holds login 5 and a nested list whose size comes first. 16 is 22 bytes: 6 of
        // header and 8 for each of two vehicles, 67 (103) and 65 (101), in list order. 0E is 14:
        // the same 6 and one group, 0C (12). Both hidden entries are there.
        const QByteArray esperado = QByteArray("C") + le(67, 2) + le(uint16_t(t67), 2)
                                    + hexa("02 00 04 00 05 00 00 00 01 16 00 01 00 02 00 02 00"
                                           " 01 00 04 00 67 00 00 00 01 00 04 00 65 00 00 00")
                                    + "C" + le(403, 2) + le(uint16_t(t403), 2)
                                    + hexa("02 00 04 00 05 00 00 00 01 0E 00 01 00 02 00 01 00"
                                           " 01 00 04 00 0C 00 00 00");
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        // The test delivers no answer to the save, so the button has to recover its text and state
        // without one, within ESPERA_MS.
        QTRY_COMPARE_WITH_TIMEOUT(m_cadastro->btnAtualizar->text(), QStringLiteral("Atualizar"),
                                  ESPERA_MS);
        QVERIFY(m_cadastro->btnAtualizar->isEnabled());
    }

    // With the vehicle permission alone, the user sees just their own login and cannot add, edit
    // or delete, but can still move vehicles. "BIA" finds "bia", so the match ignores case.
    void soODirecionamentoMostraOProprioLogin()
    {
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadDirecionamentoVeiculo);
        m_conf->setLogin(QStringLiteral("BIA"));
        abrir();
        QTRY_VERIFY(cargaConcluida(m_cadastro.get()));
        QCOMPARE(textos(m_cadastro->lstwLogins), QStringList{"bia: Bia, bia@x.com"});
        QVERIFY(!m_cadastro->btnAdicionar->isEnabled());
        QVERIFY(!m_cadastro->btnEditar->isEnabled());
        QVERIFY(!m_cadastro->btnExcluir->isEnabled());
        QVERIFY(m_cadastro->btnSelecionar->isEnabled());
    }

    // The opposite permission: both logins are listed and adding works, while moving and saving do
    // not.
    void semDirecionamentoNaoMoveNemSalva()
    {
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLogin);
        abrir();
        // The load has to finish first. Otherwise the save button would be off merely for waiting,
        // and the check would say nothing about the permission.
        responderCarga({}, {});
        QTRY_VERIFY(cargaConcluida(m_cadastro.get()));
        QCOMPARE(m_cadastro->lstwLogins->count(), 2);
        QVERIFY(m_cadastro->btnAdicionar->isEnabled());
        QVERIFY(!m_cadastro->btnSelecionar->isEnabled());
        QVERIFY(!m_cadastro->btnAtualizar->isEnabled());
    }

    // Refusing sends nothing and keeps the lists; accepting sends the request and empties the
    // granted vehicles without waiting for an answer. The button texts include the & of their
    // shortcut keys.
    void excluirPerguntaEEnvia()
    {
        abrirCarregado();
        RespondedorDialogos respondedor;
        respondedor.responder(m_cadastro->windowTitle(), QStringLiteral("&Não"));
        m_cadastro->btnExcluir->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja excluir este login?"));
        QVERIFY(m_par->receber(1, 200).isEmpty());
        QCOMPARE(m_cadastro->lstwVeicPerm->count(), 1);

        respondedor.responder(m_cadastro->windowTitle(), QStringLiteral("&Sim"));
        m_cadastro->btnExcluir->click();
        const int t61 = ticket(Comando::ExcluirLogin);
        // Thirteen bytes: 1 for the C, 2 each for command, ticket, count and size, and 4 for login
        // 5.
        QCOMPARE(comoHexa(m_par->receber(13)),
                 comoHexa(QByteArray("C") + le(61, 2) + le(uint16_t(t61), 2)
                          + hexa("01 00 04 00 05 00 00 00")));
        QCOMPARE(m_cadastro->lstwVeicPerm->count(), 0);
    }

    // A login whose name starts with an asterisk brings up no question and sends no request, yet
    // the granted vehicle list still ends up empty.
    void linhaComAsteriscoNaoSeExclui()
    {
        abrir({{9, "*servidor", "Servidor"}, {5, "ana", "Ana"}});
        responderCarga({}, {});
        m_par->tomar();
        RespondedorDialogos respondedor;
        m_cadastro->btnExcluir->click();
        QVERIFY(respondedor.vistos().isEmpty());
        QCOMPARE(ticket(Comando::ExcluirLogin), -1);
        QCOMPARE(m_cadastro->lstwVeicPerm->count(), 0);
    }

    // The editor's new login reaches the wire with the register as requester, and its answer
    // rebuilds the list.
    void novoLoginDoEditorVaiAoServidor()
    {
        abrirCarregado();
        frmCadLoginDetalhe *editor = m_cadastro->editor();
        editor->ledtLogin->setText(QStringLiteral("ana.maria"));
        // The name is sent trimmed and with inner runs of spaces reduced to one, "Ana Maria",
        // whereas the password keeps its spaces, " x ".
        editor->ledtNome->setText(QStringLiteral("  Ana   Maria "));
        editor->ledtSenha->setText(QStringLiteral(" x "));
        editor->btnSelecionarVisualizar->click();
        editor->btnSelecionarComandos->click();
        editor->btnSalvar->click();
        const int t59 = ticket(Comando::InserirLogin);
        QCOMPARE(m_conf->getComando(uint16_t(t59)).solicitante, m_cadastro.get());
        // The fields go numbered from 0 to 6, an empty one included. 0x1FFFFFFFF has bits 0 to 32
        // set, so it needs more than 32 bits; 0xFFEFFF has bits 0 to 23 set except bit 12.
        const QByteArray esperado
            = QByteArray("C") + le(59, 2) + le(uint16_t(t59), 2)
              + bloco({s(0, "ana.maria"), s(1, "Ana Maria"), s(2, ""), s(3, " x "),
                       L(4, 0x1FFFFFFFFULL), L(5, 0xFFEFFF), L(6, 0)});
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));

        entregar(resposta(Comando::InserirLogin, uint16_t(t59), bloco({U(0, 8)})));
        QTRY_VERIFY(cargaConcluida(m_cadastro.get()));
        // Two logins become three although the test delivers only the answer to the insertion, not
        // a second login list.
        QCOMPARE(m_cadastro->lstwLogins->count(), 3);
    }
};

// Q_OBJECT is used in a .cpp, so the moc output has to be included here, after the full class
// definition.
VELTO_REGISTRAR_TESTE(TesteCadastroLogin)
#include "tst_cadlogin.moc"
