/*
 * Exercises the vehicle-group window through its buttons and answer slots, with signal spies
 * standing where the server would receive the requests. Showing the window asks for the groups;
 * their answer makes the first one current, which asks for its available and its linked vehicles,
 * and those two answers fill the sides and free the buttons. Moving vehicles changes only the
 * window's own lists until btnAtualizar sends the complete linked side. Questions and warnings
 * block the click that raises them, so the responder is armed before that click.
 */
#include "admin/frmcadgrupoveiculos.h"
#include "comum/permissoes.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

// The vehicle-group register: names checked before they leave, the two-step delete, moving
// vehicles between the sides and saving the whole membership.
class TesteCadGrupoVeiculos : public QObject
{
    Q_OBJECT

private:
    // One code serves for all the answers, because the tests choose the answer by the slot they
    // call. What matters is the owner: the window accepts the ticket because it is registered
    // under m_janela.
    uint16_t ticketMeu() { return m_conf->novoComando(388, QVariant(), m_janela.get()); }

    // Opens the window with two groups, the first with three available and one linked vehicle.
    void abrirComGrupos()
    {
        // The order follows the real exchange: the vehicle answers belong to the current group,
        // and there is none until the groups have arrived. Group 12 comes first and so becomes
        // current.
        m_janela->show();
        m_janela->carregarGrupoVeiculosOk(ticketMeu(), {{"12", "FROTA SUL"}, {"7", "NORTE"}});
        m_janela->carregarVeiculosGruposVeiculosOk(
            ticketMeu(),
            {{"1", "ABC1234", "CAMINHAO"}, {"2", "DEF5678", "CARRO"}, {"3", "GHI9012", "MOTO"}});
        m_janela->carregarVeiculosGruposVeiculosSelecionadosOk(ticketMeu(),
                                                               {{"9", "XYZ0009", "VAN"}});
    }

    // Replaces the name prompt with a function that returns the text at once, so no input dialog
    // opens. The text is captured by value because the window calls the function later, after this
    // method has returned. An empty text still counts as a name that was given, which the "vazio"
    // case relies on.
    void digitar(const QString &texto)
    {
        m_janela->setPedidoNome([texto](const QString &) { return std::optional<QString>(texto); });
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        // iniciarBd returns an error text, empty on success. A failure here stops init, and Qt
        // Test then skips the test function instead of running it without a window.
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadGrupoVeiculos);
        m_janela = std::make_unique<frmCadGrupoVeiculos>(nullptr, m_conf.get());
    }

    void cleanup()
    {
        // The window holds a raw pointer to the configuration, so it goes first; the database is
        // closed while its owner still exists.
        m_janela.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    // Every permission except this one is granted, so the refusal cannot come from another missing
    // bit. The window must neither appear nor ask for the groups.
    void semPermissaoNadaAbreNemEnvia()
    {
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadGrupoVeiculos);
        QSignalSpy lista(m_janela.get(), &frmCadGrupoVeiculos::carregarGrupoVeiculos);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!m_janela->isVisible());
        QCOMPARE(lista.count(), 0);
    }

    // With no group there is nothing to rename, delete, fill or save, so an empty answer has to
    // leave these four buttons off.
    void semGruposBotoesDesligados()
    {
        QSignalSpy lista(m_janela.get(), &frmCadGrupoVeiculos::carregarGrupoVeiculos);
        m_janela->show();
        QCOMPARE(lista.count(), 1);
        // The same value goes out with a new group in nomesNovos.
        QCOMPARE(lista.first().at(1).value<uint64_t>(), uint64_t(1));
        m_janela->carregarGrupoVeiculosOk(ticketMeu(), {});
        QVERIFY(!m_janela->btnEditarGrupo->isEnabled());
        QVERIFY(!m_janela->btnExcluirGrupo->isEnabled());
        QVERIFY(!m_janela->btnAddVeiculoGrupo->isEnabled());
        QVERIFY(!m_janela->btnAtualizar->isEnabled());
    }

    // The code is the one ticketMeu uses and only the owner differs, so the test shows that the
    // owner decides whether an answer is taken.
    void respostaDeOutraJanelaIgnorada()
    {
        m_janela->show();
        QObject outro;
        m_janela->carregarGrupoVeiculosOk(m_conf->novoComando(388, QVariant(), &outro),
                                          {{"12", "FROTA SUL"}});
        QCOMPARE(m_janela->tabListaGrupos->count(), 0);
    }

    // The spies are created before the window opens, because both requests leave while the group
    // answer is being handled. Each must name group 12, the first in the answer.
    void escolherGrupoPedeOsDoisLados()
    {
        QSignalSpy disp(m_janela.get(), &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculos);
        QSignalSpy vinc(m_janela.get(),
                        &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionados);
        abrirComGrupos();
        QCOMPARE(disp.value(0).at(1).toUInt(), 12u);
        QCOMPARE(vinc.value(0).at(1).toUInt(), 12u);
        QCOMPARE(m_janela->tab_lista_veiculos->item(0)->text(),
                 QStringLiteral("ABC1234 - CAMINHAO"));
        QCOMPARE(m_janela->grpBoxFiltroVeicDisp->title(),
                 QStringLiteral("Veículos disponíveis: 3"));
        // No translator is installed here, so this is the source text, which does not agree with
        // its number. titulosConcordamComAContagem covers the plural forms.
        QCOMPARE(m_janela->grpBoxFiltroVeicNaoDisp->title(),
                 QStringLiteral("Veículos vinculado: 1"));
        QVERIFY(m_janela->tabListaGrupos->isEnabled());
    }

    // An accepted name has an empty "aviso" and a rejected one an empty "enviado"; the test
    // chooses its checks by "aviso". Letters, digits, spaces and underscores pass, while a hyphen
    // or a dot is refused.
    void nomesNovos_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("maiusculas") << "frota sul"
                                    << "FROTA SUL" << QString();
        QTest::newRow("sublinhado") << "frota_sul 2"
                                    << "FROTA_SUL 2" << QString();
        // The longest name accepted. One more letter, in the "256" case below, gives the length
        // warning.
        QTest::newRow("255") << QString(255, 'a') << QString(255, 'A') << QString();
        QTest::newRow("hifen") << "a-b" << QString()
                               << "Favor digitar um nome sem caracteres especiais";
        QTest::newRow("ponto") << "frota.sul" << QString()
                               << "Favor digitar um nome sem caracteres especiais";
        QTest::newRow("256") << QString(256, 'a') << QString()
                             << "Esta acima do limite de 255 letras,tente novamente.";
        QTest::newRow("vazio") << "" << QString() << "Favor digitar um nome para o grupo.";
    }

    void nomesNovos()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        QFETCH(QString, aviso);
        m_janela->show();
        // Created after show, so the list request made on opening is not counted and the single
        // one expected below is the reload that follows the insert.
        QSignalSpy insercao(m_janela.get(), &frmCadGrupoVeiculos::inserirGrupoVeiculos);
        QSignalSpy lista(m_janela.get(), &frmCadGrupoVeiculos::carregarGrupoVeiculos);
        digitar(digitado);
        RespondedorDialogos respondedor;
        // Armed only when a warning is due. The check for pending answers after the click then
        // proves that the box did appear, and it holds trivially for accepted names.
        if (!aviso.isEmpty())
            respondedor.responder(QStringLiteral("Atenção!"), QStringLiteral("OK"));
        m_janela->btnAdicionarGrupo->click();
        QCOMPARE(respondedor.pendentes(), 0);
        if (aviso.isEmpty()) {
            QCOMPARE(insercao.count(), 1);
            QCOMPARE(insercao.first().at(1).toString(), enviado);
            QCOMPARE(insercao.first().at(2).value<uint64_t>(), uint64_t(1));
            // The list is asked for again right after the insert, without waiting for its answer:
            // the test delivers none.
            QCOMPARE(lista.count(), 1);
        } else {
            QCOMPARE(respondedor.vistos().value(0).texto, aviso);
            QCOMPARE(insercao.count(), 0);
            QCOMPARE(lista.count(), 0);
        }
    }

    // A rename skips the character check that nomesNovos applies to new groups, but still converts
    // to upper case: "a-b" is refused as a new name and goes out as "A-B" here. The id sent is
    // that of the current group.
    void renomearAceitaQualquerCaractere()
    {
        abrirComGrupos();
        QSignalSpy renomeio(m_janela.get(), &frmCadGrupoVeiculos::atualizarGrupoVeiculos);
        digitar(QStringLiteral("a-b"));
        m_janela->btnEditarGrupo->click();
        QCOMPARE(renomeio.count(), 1);
        QCOMPARE(renomeio.first().at(1).toString(), QStringLiteral("A-B"));
        QCOMPARE(renomeio.first().at(2).value<uint64_t>(), uint64_t(12));
    }

    // After a rename the list comes again with the renamed group still current, so that the
    // next Delete acts on it, not on the first group.
    void renomearMantemOGrupoAtual()
    {
        // Opens with group 12 current; the test then moves to group 7, the second row, since
        // keeping the first row current would prove nothing.
        abrirComGrupos();
        // The buttons wait for the chosen group's two lists.
        m_janela->tabListaGrupos->setCurrentRow(1);
        m_janela->carregarVeiculosGruposVeiculosOk(ticketMeu(), {});
        m_janela->carregarVeiculosGruposVeiculosSelecionadosOk(ticketMeu(), {});
        digitar(QStringLiteral("ZETA"));
        m_janela->btnEditarGrupo->click();
        // Group 7 comes back under a new name, so the window can find it again by its id but not
        // by its old text, "NORTE".
        m_janela->carregarGrupoVeiculosOk(ticketMeu(), {{"12", "FROTA SUL"}, {"7", "ZETA"}});
        QVERIFY(m_janela->tabListaGrupos->currentItem());
        QCOMPARE(m_janela->tabListaGrupos->currentItem()->text(), QStringLiteral("ZETA"));
        // Deleting starts with a check, so the id shows up in this signal and not yet in
        // excluirGrupoVeiculos.
        QSignalSpy exclusao(m_janela.get(), &frmCadGrupoVeiculos::checkLoginsAntesDeExcluir);
        m_janela->btnExcluirGrupo->click();
        QCOMPARE(exclusao.count(), 1);
        QCOMPARE(exclusao.first().at(1).toUInt(), 7u);
    }

    // The answer to the delete check carries no ticket: the group deleted is the one asked
    // about, even when another is current by then.
    void excluirOGrupoPerguntado_data()
    {
        // The answer 1 means that another login uses the group and 2 that it is free. Both lead to
        // a question, with different wording.
        QTest::addColumn<uint32_t>("tipo");
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("usado") << 1u
                               << "O grupo que deseja excluir está sendo utilizado por outro "
                                  "login, confirma a exclusão?";
        QTest::newRow("livre") << 2u << "Tem certeza que deseja excluir esse grupo?";
    }

    void excluirOGrupoPerguntado()
    {
        QFETCH(uint32_t, tipo);
        QFETCH(QString, pergunta);
        abrirComGrupos();
        QSignalSpy checagem(m_janela.get(), &frmCadGrupoVeiculos::checkLoginsAntesDeExcluir);
        QSignalSpy exclusao(m_janela.get(), &frmCadGrupoVeiculos::excluirGrupoVeiculos);
        // Created after the window has opened, so it counts only the reload that follows the
        // delete.
        QSignalSpy lista(m_janela.get(), &frmCadGrupoVeiculos::carregarGrupoVeiculos);
        m_janela->btnExcluirGrupo->click();
        QCOMPARE(checagem.value(0).at(1).toUInt(), 12u);
        // Makes group 7 current while the check for group 12 is still unanswered. The delete below
        // must still carry 12.
        m_janela->tabListaGrupos->setCurrentRow(1);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Sim"));
        m_janela->checkloginsOk(tipo);
        QCOMPARE(respondedor.vistos().value(0).texto, pergunta);
        QCOMPARE(exclusao.count(), 1);
        QCOMPARE(exclusao.first().at(1).toUInt(), 12u);
        QCOMPARE(lista.count(), 1);
    }

    // Neither an unknown answer nor a "Não" may delete or reload anything.
    void excluirNaoOuOutroValorNadaEnvia()
    {
        abrirComGrupos();
        QSignalSpy exclusao(m_janela.get(), &frmCadGrupoVeiculos::excluirGrupoVeiculos);
        QSignalSpy lista(m_janela.get(), &frmCadGrupoVeiculos::carregarGrupoVeiculos);
        m_janela->btnExcluirGrupo->click();
        // No responder exists yet, because this value must raise no question. It does not cancel
        // the pending delete either: the 2 that follows brings up the question without another
        // click.
        m_janela->checkloginsOk(3);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Não"));
        m_janela->checkloginsOk(2);
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(exclusao.count(), 0);
        QCOMPARE(lista.count(), 0);
    }

    // One vehicle is asked about in the singular (the Portuguese has its plural forms too).
    void perguntaNoSingular_data()
    {
        QTest::addColumn<bool>("adicionando");
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("adicionar") << true << "Tem certeza que deseja adicionar 1 veículo?";
        QTest::newRow("remover") << false << "Tem certeza que deseja remover 1 veículo?";
    }

    // Both sides go through one body: adding uses the first available vehicle and removing uses
    // the only linked one. The answer is "&Não" because only the wording is under test.
    void perguntaNoSingular()
    {
        QFETCH(bool, adicionando);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral(":/translations/velto_pt_BR.qm")));
        // Installed before the window is filled, because the texts are looked up in the installed
        // translation when they are produced.
        QCoreApplication::installTranslator(&traducao);
        abrirComGrupos();
        QListWidget *lista
            = adicionando ? m_janela->tab_lista_veiculos : m_janela->tab_lista_veiculos_grupo;
        lista->item(0)->setSelected(true);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Não"));
        (adicionando ? m_janela->btnAddVeiculoGrupo : m_janela->btnRemoveVeiculoGrupo)->click();
        // The responder has already recorded the question, so the translator can go before QTEST,
        // which leaves the function at once on failure.
        QCoreApplication::removeTranslator(&traducao);
        QTEST(respondedor.vistos().value(0).texto, "pergunta");
    }

    // The titles count in the plural form of their number: three available vehicles, one
    // linked, in each language.
    void titulosConcordamComAContagem_data()
    {
        // Three available vehicles take the plural and one linked takes the singular, so each row
        // covers both forms in its language.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("disponiveis");
        QTest::addColumn<QString>("vinculados");
        QTest::newRow("pt_BR") << "pt_BR" << QString::fromUtf8("Veículos disponíveis: 3")
                               << QString::fromUtf8("Veículo vinculado: 1");
        QTest::newRow("es_AR") << "es_AR" << QString::fromUtf8("Vehículos disponibles: 3")
                               << QString::fromUtf8("Vehículo vinculado: 1");
        QTest::newRow("en_GB") << "en_GB"
                               << "Available vehicles: 3"
                               << "Linked vehicle: 1";
    }

    void titulosConcordamComAContagem()
    {
        QFETCH(QString, idioma);
        QTranslator traducao;
        // The language code picks the translation file from the resources. A missing file fails
        // here and is not mistaken for a wrong title.
        QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
        QCoreApplication::installTranslator(&traducao);
        abrirComGrupos();
        // The titles are copied while the translator is installed, because removing it sends a
        // language change that can make widgets rebuild their texts.
        const QString disponiveis = m_janela->grpBoxFiltroVeicDisp->title();
        const QString vinculados = m_janela->grpBoxFiltroVeicNaoDisp->title();
        QCoreApplication::removeTranslator(&traducao);
        QTEST(disponiveis, "disponiveis");
        QTEST(vinculados, "vinculados");
    }

    // A vehicle the answer lists twice: each row moved takes one of its pairs, the first, and
    // the others keep their order.
    void repetidosMovidosUmAUm()
    {
        // The answer lists the vehicles as 1, 2, 1, 3, while the window shows them by text as 1,
        // 1, 2, 3. The row numbers used below refer to the shown order.
        m_janela->show();
        m_janela->carregarGrupoVeiculosOk(ticketMeu(), {{"12", "FROTA SUL"}});
        m_janela->carregarVeiculosGruposVeiculosOk(ticketMeu(), {{"1", "ABC1234", "CAMINHAO"},
                                                                 {"2", "DEF5678", "CARRO"},
                                                                 {"1", "ABC1234", "CAMINHAO"},
                                                                 {"3", "GHI9012", "MOTO"}});
        m_janela->carregarVeiculosGruposVeiculosSelecionadosOk(ticketMeu(), {});
        // Listed by text: the two rows of vehicle 1 first.
        m_janela->tab_lista_veiculos->item(1)->setSelected(true);
        // The fourth row shown is vehicle 3, so this move takes one of the two entries of vehicle
        // 1 together with vehicle 3.
        m_janela->tab_lista_veiculos->item(3)->setSelected(true);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Sim"));
        m_janela->btnAddVeiculoGrupo->click();
        using Par = frmCadGrupoVeiculos::parIdTexto;
        const QString abc = QStringLiteral("ABC1234 - CAMINHAO");
        // Of 1, 2, 1, 3 the first 1 and the 3 are gone, which leaves 2 and then 1, in the order of
        // the answer and not of the screen. Removing by id alone would have taken both entries of
        // vehicle 1.
        QCOMPARE(m_janela->veiculosDisponiveis(),
                 (QList<Par>{{2u, QStringLiteral("DEF5678 - CARRO")}, {1u, abc}}));
        QCOMPARE(m_janela->veiculosVinculados().size(), 2);
        // The first row shown is now the remaining entry of vehicle 1. Moving it leaves only
        // vehicle 2 and brings the linked side to three entries.
        m_janela->tab_lista_veiculos->item(0)->setSelected(true);
        // The first answer was used up by the previous question, so the second move needs its own.
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Sim"));
        m_janela->btnAddVeiculoGrupo->click();
        QCOMPARE(m_janela->veiculosDisponiveis(),
                 (QList<Par>{{2u, QStringLiteral("DEF5678 - CARRO")}}));
        QCOMPARE(m_janela->veiculosVinculados().size(), 3);
    }

    // Moves all three available vehicles, then filters the linked side and saves, to show that the
    // save takes its ids from the window's full list and not from the rows on screen.
    void adicionarTresEGravar()
    {
        abrirComGrupos();
        for (int i = 0; i < 3; ++i)
            m_janela->tab_lista_veiculos->item(i)->setSelected(true);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Sim"));
        m_janela->btnAddVeiculoGrupo->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja adicionar 3 veículos?"));
        QCOMPARE(m_janela->tab_lista_veiculos->count(), 0);
        QCOMPARE(m_janela->tab_lista_veiculos_grupo->count(), 4);
        QVERIFY(m_janela->veiculosDisponiveis().isEmpty());
        // With nothing left on the available side there is nothing to add, so the button turns
        // itself off.
        QVERIFY(!m_janela->btnAddVeiculoGrupo->isEnabled());
        // The title keeps the count from the last answer: it reads 1 while the list below it
        // already holds four vehicles, and the save does not change it either.
        QCOMPARE(m_janela->grpBoxFiltroVeicNaoDisp->title(),
                 QStringLiteral("Veículos vinculado: 1"));

        // A filter hides vehicles from the view, never from what is saved.
        m_janela->veiculosGrupofiltro->setText(QStringLiteral("ABC"));
        // Of the four linked vehicles only ABC1234 matches, so one row stays visible.
        m_janela->btnFiltrarVeiculosGrupo->click();
        QCOMPARE(m_janela->tab_lista_veiculos_grupo->count(), 1);
        QSignalSpy gravacao(m_janela.get(), &frmCadGrupoVeiculos::associarVeiculosGruposVeiculos);
        m_janela->btnAtualizar->click();
        QCOMPARE(gravacao.count(), 1);
        QCOMPARE(gravacao.first().at(1).toUInt(), 12u);
        // All four ids go out despite the filter: 9, which was already linked, followed by 1, 2
        // and 3 as they were added. The sorting on screen does not affect this order.
        QCOMPARE(gravacao.first().at(2).value<QList<uint32_t>>(), (QList<uint32_t>{9, 1, 2, 3}));
        QCOMPARE(m_janela->grpBoxFiltroVeicNaoDisp->title(),
                 QStringLiteral("Veículos vinculado: 1"));
        // Clearing the filter empties its field as well as bringing back the hidden rows, so the
        // field always matches what the list shows.
        m_janela->btnLimparFiltroVeiculoGrupo->click();
        QCOMPARE(m_janela->tab_lista_veiculos_grupo->count(), 4);
        QVERIFY(m_janela->veiculosGrupofiltro->text().isEmpty());
    }

    // Both vehicle lists read in plate order, as answered and after a transfer.
    void listasEmOrdemDePlaca()
    {
        m_janela->show();
        m_janela->carregarGrupoVeiculosOk(ticketMeu(), {{"12", "FROTA SUL"}});
        // The answer comes as 3, 1, 2 on purpose, so plate order on screen can only be the
        // window's own work. The linked side below is out of order too.
        m_janela->carregarVeiculosGruposVeiculosOk(
            ticketMeu(),
            {{"3", "GHI9012", "MOTO"}, {"1", "ABC1234", "CAMINHAO"}, {"2", "DEF5678", "CARRO"}});
        m_janela->carregarVeiculosGruposVeiculosSelecionadosOk(
            ticketMeu(), {{"9", "XYZ0009", "VAN"}, {"4", "BBB0001", "UTILITARIO"}});
        // A row reads like "ABC1234 - CAMINHAO", so the part before the first space is the plate.
        const auto placas = [](const QListWidget *lista) {
            QStringList textos;
            for (int i = 0; i < lista->count(); ++i)
                textos << lista->item(i)->text().section(QLatin1Char(' '), 0, 0);
            return textos;
        };
        QCOMPARE(placas(m_janela->tab_lista_veiculos),
                 (QStringList{"ABC1234", "DEF5678", "GHI9012"}));
        QCOMPARE(placas(m_janela->tab_lista_veiculos_grupo), (QStringList{"BBB0001", "XYZ0009"}));
        // The third row is GHI9012. It has to land between BBB0001 and XYZ0009; appending it to
        // the end would fail the check below.
        m_janela->tab_lista_veiculos->item(2)->setSelected(true);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Cadastro de Grupo de Veículos."),
                              QStringLiteral("&Sim"));
        m_janela->btnAddVeiculoGrupo->click();
        QCOMPARE(placas(m_janela->tab_lista_veiculos_grupo),
                 (QStringList{"BBB0001", "GHI9012", "XYZ0009"}));
    }

    // With no row selected, both buttons return without a question. The responder has no answer
    // prepared and serves only to record a box if one appears.
    void semSelecaoNadaPergunta()
    {
        abrirComGrupos();
        RespondedorDialogos respondedor;
        m_janela->btnAddVeiculoGrupo->click();
        m_janela->btnRemoveVeiculoGrupo->click();
        QVERIFY(respondedor.vistos().isEmpty());
        QCOMPARE(m_janela->tab_lista_veiculos->count(), 3);
    }

    // The available side compares in upper case, the linked side as typed.
    void filtrosDosDoisLados()
    {
        abrirComGrupos();
        // Typed in lower case, "abc" still finds ABC1234, because this side converts the filter to
        // upper case first.
        m_janela->veiculosfiltro->setText(QStringLiteral("abc"));
        m_janela->btnFiltrarVeiculos->click();
        QCOMPARE(m_janela->tab_lista_veiculos->count(), 1);
        // The same kind of input finds nothing here: "xyz" is compared as it stands with XYZ0009,
        // so the only linked vehicle disappears.
        m_janela->veiculosGrupofiltro->setText(QStringLiteral("xyz"));
        m_janela->btnFiltrarVeiculosGrupo->click();
        QCOMPARE(m_janela->tab_lista_veiculos_grupo->count(), 0);
        m_janela->btnLimparFiltroVeiculos->click();
        QCOMPARE(m_janela->tab_lista_veiculos->count(), 3);
        // The rows that return after clearing carry their ids again, not just their texts;
        // transfers depend on them.
        QCOMPARE(m_janela->tab_lista_veiculos->item(2)->data(Qt::UserRole).toUInt(), 3u);
    }

private:
    // Declared before the window, so the reverse order of destruction also frees the window first
    // if cleanup has not done so.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmCadGrupoVeiculos> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteCadGrupoVeiculos)
#include "tst_cadgrupoveiculos.moc"
