/*
 * Checks the function menu of a vehicle: which entries appear for a model, class, login mode and
 * set of services, where they land and which grid slot they trigger. A typical test builds a
 * Cenario, adjusts its session, calls criar to construct the menu, feeds it command codes and
 * compares the resulting texts. Connections are mostly checked by undoing them, so an entry
 * checked that way no longer triggers its slot. The last test class works end to end instead: it
 * logs in to a simulated server and builds one menu per demo vehicle over a shared grid.
 */
#include "monitor/menuteste.h"
#include "protocolo/chicotelogin.h"
#include "suporte/capturalog.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/simuladorservidor.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Slot = void (tabelaMonitor::*)();

// Fixture for one test: a grid with its session, and the menu built over them. Member order
// matters, because members are destroyed in reverse: the menu goes first, while the table and
// configuration it was given pointers to still exist.
struct Cenario
{
    GradeMenu grade;
    std::unique_ptr<sMenuDeFuncoes> menu;

    // Flags, services and catalogue rows have to be in the session before this call. A second call
    // replaces the menu: the new one is constructed before the old one is destroyed, and
    // references or actions taken from the old one are then invalid.
    sMenuDeFuncoes &criar(uint8_t modelo, uint8_t classe, uint32_t veioid = 7)
    {
        menu = std::make_unique<sMenuDeFuncoes>(QStringLiteral("MNU-0007"), grade.tabela.get(),
                                                &grade.sessao.conf, modelo, classe, veioid);
        return *menu;
    }

    // Apart from comandos, which asks the menu itself, these helpers look the submenu up by title
    // on each call, so one that was removed comes back as null. removerAtuacao relies on that.
    QMenu *comandos() const { return menu->getMenuComandos(); }
    QMenu *atuacao() const { return subMenu(comandos(), QStringLiteral("Atuação")); }
    QMenu *inibicao() const { return subMenu(comandos(), QStringLiteral("Inibição")); }
    QMenu *relatorios() const { return subMenu(menu.get(), QStringLiteral("Relatórios")); }

    // The entry the menu built with this text (placed or not).
    QAction *construida(const QString &texto) const
    {
        // findChildren walks the whole object tree, so it also returns entries that were built but
        // not added to a menu. modelo24SemTestePanico needs this to tell an entry that is not
        // placed from one that was not built.
        const auto acoes = menu->findChildren<QAction *>();
        for (QAction *acao : acoes) {
            // A submenu is represented by an action whose text is its title; skipping actions that
            // own a menu keeps a title from passing for an entry. When two entries share a text,
            // the first one found is returned, so such pairs have to be checked by position.
            if (acao->text() == texto && !acao->menu())
                return acao;
        }
        return nullptr;
    }

    // Whether the entry reaches the slot: the connection can be undone exactly once.
    bool liga(QAction *acao, Slot slot) const
    {
        // disconnect returns true only if it removed a connection, which proves the wiring without
        // running the slot. The effect is lasting: a second check of the same pair fails. A null
        // action gives false, so the result of construida can be passed in directly.
        return acao && QObject::disconnect(acao, &QAction::triggered, grade.tabela.get(), slot);
    }

    // Adds one catalogue row; call it before criar. The id and relmenu are passed as text so that
    // a test can store values that are not numbers, such as "abc" or "sim".
    void relatorio(const QString &reloid, const QString &nome, const QString &relmenu)
    {
        grade.sessao.executar(
            QStringLiteral("insert into relatorio (reloid, relnome, relparametros, "
                           "relicone, reltipo, relmenu, relcomando, "
                           "reldispositivos) values (?, ?, '', 'rel.png', 0, ?, "
                           "0, '')"),
            {reloid, nome, relmenu});
    }
};

// One expected entry: the type passed to addComandoOutros, where the entry must appear and the
// slot it must trigger. A type that creates two entries gets two rows, as 40 does.
struct EntradaEsperada
{
    // Narrowed to uint8_t at the call, so a value has to stay within 0 to 255.
    int tipo;
    const char *caminho;
    // Text alone doesn't identify a command: types 19 and 49 have the same path and differ only
    // here, while 47 and 64 have different texts and share a slot.
    Slot slot;
};

// Where each command type lands and the grid slot it reaches.
const EntradaEsperada COMANDOS_ESPERADOS[] = {
    {3, "Comandos/Pausar conexão GPRS", &tabelaMonitor::cmdPausarGprs},
    {4, "Comandos/Desativar Pânico", &tabelaMonitor::cmdPanicoOff},
    {5, "Comandos/Texto Livre Teclado", &tabelaMonitor::cmdTextoLivreTeclado},
    {6, "Comandos/Tempo de envio de posições", &tabelaMonitor::cmdTempoEnvioPosicoes},
    {7, "Comandos/Mascaramento de entradas", &tabelaMonitor::cmdMascaramentoEntradas},
    {8,
     "Comandos/Mascaramento de saí\u00AD"
     "das",
     &tabelaMonitor::cmdMascaramentoSaidas},
    {9, "Ver posição no mapa", &tabelaMonitor::cmdVerMapa},
    {11, "Início de operação", &tabelaMonitor::cmdIniOperacao},
    {12, "Fim de operação", &tabelaMonitor::cmdFimOperacao},
    {14, "Relatórios/últimas notas", &tabelaMonitor::cmdGetNotas},
    {15, "Layout de teclado atual", &tabelaMonitor::cmdGetLayoutAtual},
    {17, "Comandos/Requisitar posição", &tabelaMonitor::cmdLast},
    {18, "Comandos/Tempo parado", &tabelaMonitor::cmdTempoParado},
    {19, "Comandos/Velocidade máxima", &tabelaMonitor::cmdVelMax},
    {20, "Comandos/Ativar análise de referência", &tabelaMonitor::cmdAtiAnaliseRef},
    {21, "Comandos/Desativar análise de referência", &tabelaMonitor::cmdDesAnaliseRef},
    {22, "Relatórios/De mensagens", &tabelaMonitor::cmdRelatorioMensagens},
    {23, "Relatórios/De operação", &tabelaMonitor::cmdRelatorioOperacao},
    {27, "Cancelar comando", &tabelaMonitor::cmdCancelarComando},
    {28, "Comandos/Inibição/Inibir todos os sensores", &tabelaMonitor::cmdInibirTodosSensores},
    {29, "Comandos/Inibição/Desinibir todos os sensores",
     &tabelaMonitor::cmdDesinibirTodosSensores},
    {31, "Comandos/Intervalo de Posições Satelital", &tabelaMonitor::cmdTempoReportSatelital},
    {32, "Informações/Inserir nota 1", &tabelaMonitor::cmdInserirNota1},
    {33, "Informações/Inserir nota 2", &tabelaMonitor::cmdInserirNota2},
    {34, "Informações/Inserir descrição 1", &tabelaMonitor::cmdInserirDescr1},
    {35, "Informações/Inserir descrição 2", &tabelaMonitor::cmdInserirDescr2},
    {36, "Informações/Inserir frota", &tabelaMonitor::cmdInserirFrota},
    {37, "Informações/Inserir grupo", &tabelaMonitor::cmdInserirGrupo},
    {38, "Layout AVL atual", &tabelaMonitor::cmdGetLayoutAtualAvl},
    {39, "Layout KB70", &tabelaMonitor::cmdGetLayoutAtualKb70},
    {40, "Imagens/Requisitar Imagem", &tabelaMonitor::cmdRequisitarImagem},
    {40, "Imagens/Gravar Imagem", &tabelaMonitor::cmdGravarImagem},
    {41, "Ver última imagem", &tabelaMonitor::cmdGetUltimaImagem},
    {42, "Comandos/Tempo de envio de posições ign desligada",
     &tabelaMonitor::cmdTempoEnvioPosicoesIgnDesligada},
    {43, "Comandos/Tempo de envio de posições em pânico",
     &tabelaMonitor::cmdTempoEnvioPosicoesPanico},
    {44, "Comandos/Atuação/Ativar Bloqueio Gradual", &tabelaMonitor::cmdBloqueioGradualOn},
    {45, "Comandos/Ajuste de Fuso Horário", &tabelaMonitor::cmdAjusteFusoHorarioKB70},
    {46, "Relatórios/De imagens", &tabelaMonitor::cmdRelatorioImagens},
    {47, "Comandos/Texto Livre KB70", &tabelaMonitor::cmdTextoLivreKB70},
    {48, "Comandos/Ajuste de Horímetro", &tabelaMonitor::cmdAjusteHorimetro},
    {49, "Comandos/Velocidade máxima", &tabelaMonitor::cmdVelMaxQzt},
    {50, "Comandos/Tempo de análise de velocidade máxima", &tabelaMonitor::cmdTempoVelMaxQzt},
    {51,
     "Comandos/Velocidade mí\u00AD"
     "nima",
     &tabelaMonitor::cmdVelMinQzt},
    {52,
     "Comandos/Tempo de análise de velocidade mí\u00AD"
     "nima",
     &tabelaMonitor::cmdTempoVelMinQzt},
    {53, "Comandos/Disparo de áudio QZT", &tabelaMonitor::cmdDisparoAudioQzt},
    {54, "Comandos/Ajuste de Odômetro", &tabelaMonitor::cmdAjusteHodometro},
    {55, "Relatórios/De ação embarcada QZT", &tabelaMonitor::cmdRelatorioAcaoEmbarcadaQzt},
    {56, "Comandos/Setar Senha de Coação", &tabelaMonitor::cmdSetarSenhaCoacao},
    {57, "Comandos/Reset Alarme Limpando o Perfil de Segurança",
     &tabelaMonitor::cmdResetEstadoAlarme},
    {58, "Comandos/Reset Alarme Mantendo Perfil de Segurança", &tabelaMonitor::cmdUndoEstadoAlarme},
    {59, "Criar ponto de referência", &tabelaMonitor::cmdCriarPontoReferencia},
    {60,
     "Comandos/Trocar rota de veí\u00AD"
     "culo em operação",
     &tabelaMonitor::cmdTrocarRotaVeiculoOperacao},
    {61, "Chat-Online", &tabelaMonitor::cmdChatOnline},
    {62, "Comandos/Ajuste de Fuso Horário do PWX7", &tabelaMonitor::cmdAjusteFusoHorarioPWX7},
    {63, "Layout de teclado atual PWX7", &tabelaMonitor::cmdGetLayoutAtualPWX7},
    {64, "Comandos/Texto Livre TRAKON", &tabelaMonitor::cmdTextoLivreKB70},
};

// Returns the report ids stored in the actions' data, in menu order. Ids stay text, so one that
// isn't a number survives unchanged; an action without data yields an empty string and shows up as
// a mismatch.
QStringList idsDasEntradas(const QList<QAction *> &acoes)
{
    QStringList lista;
    for (const QAction *acao : acoes)
        lista << acao->data().toString();
    return lista;
}

} // namespace

// Qt Test runs the private slots as tests; a function ending in _data supplies rows to the one
// without the suffix, which runs once per row. Tests that need a menu build their own Cenario, so
// no state carries over. QVERIFY and QCOMPARE return from the function on failure, which is why
// later lines may dereference what an earlier one checked.
class TesteMenuFuncoes : public QObject
{
    Q_OBJECT

private slots:
    // Pins the fixed part that other tests count from: for model 1, class 0, five entries at the
    // top and three in Comandos. Added commands therefore start at index 5 and index 3, which is
    // what mid(5) and mid(3) skip further down.
    void topoDoMenu()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 0);
        QCOMPARE(menu.title(), QStringLiteral("MNU-0007"));
        QCOMPARE(textosMenu(&menu),
                 (QStringList{"MNU-0007", "-", "Comandos", "Relatórios", "Informações"}));
        QVERIFY(mesmaImagem(menu.actions().first()->icon(), "veiculo_mapa.png"));
        QVERIFY(menu.actions().first()->data().isNull());
        QVERIFY(c.comandos()->isEnabled());
        QCOMPARE(textosMenu(c.comandos()), (QStringList{"Teste Pânico", "Atuação", "Inibição"}));
        QVERIFY(c.liga(c.construida("Teste Pânico"), &tabelaMonitor::cmdPanicoTeste));
    }

    void modoConfiguracaoDesabilitaComandos()
    {
        Cenario c;
        // Has to come before criar, since the test makes no later call that could refresh the
        // menu.
        c.grade.sessao.conf.setLoginAdministrador(true);
        c.criar(1, 0);
        QVERIFY(!c.comandos()->isEnabled());
        QVERIFY(subMenu(c.menu.get(), "Relatórios")->isEnabled());
    }

    void modelo24SemTestePanico()
    {
        Cenario c;
        c.criar(24, 0);
        QVERIFY(!textosMenu(c.comandos()).contains("Teste Pânico"));
        // For model 24 the entry is still built and connected; only its place in Comandos is
        // missing.
        QVERIFY(c.liga(c.construida("Teste Pânico"), &tabelaMonitor::cmdPanicoTeste));
    }

    // Each row gives the submenus expected after "Teste Pânico" and whether the inhibition and
    // safe mode entries are built. The two flags vary separately: model 3 with class 41 has the
    // first group without the second.
    void perfis_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QStringList>("submenus");
        QTest::addColumn<bool>("inibicoes");
        QTest::addColumn<bool>("modoSeguro");
        QTest::newRow("modelo 1") << 1 << 0 << QStringList{"Atuação", "Inibição"} << true << true;
        QTest::newRow("modelo 0 classe 5")
            << 0 << 5 << QStringList{"Atuação", "Inibição"} << true << true;
        QTest::newRow("modelo 14 classe 34")
            << 14 << 34 << QStringList{"Atuação", "Inibição"} << true << true;
        QTest::newRow("classe 41 modelo 3")
            << 3 << 41 << QStringList{"Atuação", "Inibição"} << true << false;
        QTest::newRow("modelo 6 classe 177")
            << 6 << 177 << QStringList{"Atuação"} << false << false;
        QTest::newRow("modelo 25 classe 180")
            << 25 << 180 << QStringList{"Atuação"} << false << false;
        QTest::newRow("modelo 2") << 2 << 0 << QStringList{} << false << false;
        // Model 0 gets both submenus with class 5 and none with class 24, so for this model the
        // class decides.
        QTest::newRow("modelo 0 classe 24") << 0 << 24 << QStringList{} << false << false;
    }

    void perfis()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(QStringList, submenus);
        QFETCH(bool, inibicoes);
        QFETCH(bool, modoSeguro);
        Cenario c;
        c.criar(uint8_t(modelo), uint8_t(classe));
        QCOMPARE(textosMenu(c.comandos()).mid(1), submenus);
        // construida also sees entries outside a menu, so these two lines check whether the
        // profile built the group, not whether it is shown.
        QCOMPARE(c.construida("Inibir desengate bitrem") != nullptr, inibicoes);
        QCOMPARE(c.construida("Ativar todas as entradas") != nullptr, modoSeguro);
        // Every profile builds the output switches.
        QVERIFY(c.liga(c.construida("Ativar sirene"), &tabelaMonitor::cmdSireneOn));
        if (inibicoes) {
            QVERIFY(c.liga(c.construida("Desinibir desengate bitrem"),
                           &tabelaMonitor::cmdDesengateBitremDesinib));
        }
    }

    // Only the value 1 selects the progressive wording; 0 and 2 both give the plain one, so the
    // argument must not be treated as a yes/no flag.
    void bloqueioPorMpba_data()
    {
        QTest::addColumn<int>("mpba");
        QTest::addColumn<QStringList>("esperado");
        const QStringList progressivo{"Ativar bloqueio progressivo",
                                      "Desativar bloqueio progressivo"};
        const QStringList simples{"Ativar bloqueio", "Desativar bloqueio"};
        QTest::newRow("mpba 1") << 1 << progressivo;
        QTest::newRow("mpba 0") << 0 << simples;
        QTest::newRow("mpba 2") << 2 << simples;
    }

    void bloqueioPorMpba()
    {
        QFETCH(int, mpba);
        QFETCH(QStringList, esperado);
        Cenario c;
        c.criar(1, 0).addComandoOutros(1, uint8_t(mpba));
        QCOMPARE(textosMenu(c.atuacao()), esperado);
        const auto acoes = c.atuacao()->actions();
        // The wording changes but the slots don't: both pairs have to reach the same two, with on
        // first and off second.
        QVERIFY(c.liga(acoes.at(0), &tabelaMonitor::cmdBloqueioOn));
        QVERIFY(c.liga(acoes.at(1), &tabelaMonitor::cmdBloqueioOff));
    }

    void cadaTipoNoSeuLugarENoSeuSlot()
    {
        for (const EntradaEsperada &esperada : COMANDOS_ESPERADOS) {
            // A fresh menu for each row, because some rows share a path. With type 19 already
            // added, "Comandos/Velocidade máxima" would be in the snapshot taken before 49, and
            // the check that the call added it would fail.
            Cenario c;
            sMenuDeFuncoes &menu = c.criar(1, 0);
            // The constructor doesn't add "Imagens" for this profile, so it is made here and
            // handed over, giving the entries of type 40 somewhere to go.
            menu.setMenuImagens(menu.addMenu("Imagens"));
            const QStringList antes = arvoreMenu(&menu);
            menu.addComandoOutros(uint8_t(esperada.tipo), 0);
            const QString caminho = QString::fromUtf8(esperada.caminho);
            // Present now and absent before, so the entry comes from this call and not from the
            // constructor.
            QVERIFY2(arvoreMenu(&menu).contains(caminho) && !antes.contains(caminho),
                     qPrintable(caminho));
            const QString pasta = caminho.section(QLatin1Char('/'), 0, -2);
            QMenu *alvo = &menu;
            for (const QString &titulo : pasta.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                alvo = subMenu(alvo, titulo);
            QAction *acao = acaoMenu(alvo, caminho.section(QLatin1Char('/'), -1));
            QVERIFY2(c.liga(acao, esperada.slot), qPrintable(caminho));
            // Command entries carry no data, unlike report entries, whose data holds the report
            // id.
            QVERIFY(acao->data().isNull());
        }
    }

    // A type without a command leaves the tree as it was and logs its number: for 200 the message
    // ends in "tipo = 200".
    void tipoDesconhecidoSoRegistra()
    {
        for (const int tipo : {0, 2, 200}) {
            Cenario c;
            sMenuDeFuncoes &menu = c.criar(1, 0);
            const QStringList antes = arvoreMenu(&menu);
            CapturaLog log;
            menu.addComandoOutros(uint8_t(tipo), 0);
            QCOMPARE(arvoreMenu(&menu), antes);
            QVERIFY(log.conteudo().contains(
                CapturaLog::linha("sMenuDeFuncoes::addComandoOutros",
                                  "Comando não definido no menu de comandos. tipo = "
                                      + QByteArray::number(tipo) + "\n")));
        }
    }

    // Sends several types to one menu to check order: within a submenu, entries follow the order
    // of the calls. Comandos ends up with 17, 19, 49 and 51 at indexes 3 to 6, after its three
    // fixed entries.
    void tiposNosSeusLugares()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 0);
        for (const int tipo : {9, 17, 32, 19, 49, 14, 28, 51})
            menu.addComandoOutros(uint8_t(tipo), 0);
        QCOMPARE(textosMenu(&menu).mid(5), QStringList{"Ver posição no mapa"});
        QCOMPARE(textosMenu(c.comandos()).mid(3),
                 (QStringList{"Requisitar posição", "Velocidade máxima", "Velocidade máxima",
                              hifen("Velocidade mí", "nima")}));
        QCOMPARE(textosMenu(subMenu(&menu, "Informações")), QStringList{"Inserir nota 1"});
        QCOMPARE(textosMenu(c.relatorios()), QStringList{"últimas notas"});
        QCOMPARE(textosMenu(c.inibicao()), QStringList{"Inibir todos os sensores"});
        // The two "Velocidade máxima" entries reach different slots.
        const auto acoes = c.comandos()->actions();
        // The texts are equal, so position tells them apart: index 4 came from type 19 and index 5
        // from type 49.
        QVERIFY(c.liga(acoes.at(4), &tabelaMonitor::cmdVelMax));
        QVERIFY(c.liga(acoes.at(5), &tabelaMonitor::cmdVelMaxQzt));
    }

    // An administrator login treats commands one by one: 9 is disabled, 15, 38 and 32 stay usable,
    // 61 is disabled and hidden, 55 is hidden, and "Imagens" is disabled as a submenu.
    void regrasDoModoConfiguracao()
    {
        Cenario c;
        c.grade.sessao.conf.setLoginAdministrador(true);
        sMenuDeFuncoes &menu = c.criar(1, 0);
        menu.setMenuImagens(menu.addMenu("Imagens"));
        for (const int tipo : {9, 15, 38, 40, 55, 61, 32})
            menu.addComandoOutros(uint8_t(tipo), 0);
        QVERIFY(!acaoMenu(&menu, "Ver posição no mapa")->isEnabled());
        QVERIFY(acaoMenu(&menu, "Layout de teclado atual")->isEnabled());
        QVERIFY(acaoMenu(&menu, "Layout AVL atual")->isEnabled());
        QAction *chat = acaoMenu(&menu, "Chat-Online");
        QVERIFY(!chat->isEnabled() && !chat->isVisible());
        QAction *qzt = acaoMenu(c.relatorios(), "De ação embarcada QZT");
        // A hidden action stays in the menu's action list, so it has to be found and then be
        // invisible; null would mean it was not added.
        QVERIFY(qzt && !qzt->isVisible());
        QVERIFY(!subMenu(&menu, "Imagens")->isEnabled());
        QVERIFY(acaoMenu(subMenu(&menu, "Informações"), "Inserir nota 1")->isEnabled());
    }

    void saidasESensores()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 0);
        // 240 comes twice. Qt holds an action once per menu and moves it to the end when it is
        // added again, so the siren pair appears once and last, although its code came first.
        for (const int codigo : {240, 228, 252, 195, 255, 0, 245, 240, 243})
            menu.addComandoAtuador(uint8_t(codigo));
        QCOMPARE(textosMenu(c.atuacao()),
                 (QStringList{"Ativar trava baú", "Desativar trava baú", "Destravar quinta roda",
                              "Ativar sirene", "Desativar sirene"}));
        // An output doesn't have to land in Atuação: the trailer brake pair goes straight into
        // Comandos, while the bonnet sensor goes to Inibição.
        QCOMPARE(textosMenu(c.comandos()).mid(3),
                 (QStringList{"Ativar bloqueio de freio da carreta",
                              "Desativar bloqueio de freio da carreta"}));
        QCOMPARE(textosMenu(c.inibicao()),
                 (QStringList{"Inibir sensor de capô", "Desinibir sensor de capô"}));
    }

    void tampaDeCombustivel()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 0);
        menu.addComandoAtuador(206);
        const auto acoes = c.inibicao()->actions();
        QCOMPARE(acoes.size(), 2);
        QCOMPARE(acoes.at(0)->text(), hifen("Inibir sensor tampa combustí", "vel"));
        QCOMPARE(acoes.at(1)->text(), hifen("Desinibir sensor tampa combustí", "vel"));
        // hifen puts one extra character between its parts: 28 + 1 + 3 gives 32, and "Desinibir"
        // is three letters longer than "Inibir", hence 35. The sizes catch a text that lost the
        // soft hyphen, which is hard to see in a printed comparison.
        QCOMPARE(acoes.at(0)->text().size(), 32);
        QCOMPARE(acoes.at(1)->text().size(), 35);
        QVERIFY(mesmaImagem(acoes.at(0)->icon(), "206.png"));
        QVERIFY(mesmaImagem(acoes.at(1)->icon(), "-206.png"));
        // Makes sure the two pictures differ; otherwise the two checks above would also hold for a
        // single image used twice.
        QVERIFY(!mesmaImagem(acoes.at(0)->icon(), "-206.png"));
        QVERIFY(c.liga(acoes.at(0), &tabelaMonitor::cmdSensorTampaCombustivelInib));
    }

    // Safe mode commands go to two submenus that the test creates and hands over before adding
    // anything. Code 211 fills both with their "todas" pair; 240 and 245 go to the outputs and 243
    // to the sensors.
    void modoSeguro()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 0);
        QMenu *saidas = c.comandos()->addMenu("Modo Seguro Atuadores");
        QMenu *entradas = c.comandos()->addMenu("Modo Seguro Sensores");
        menu.setMenuModoSeguroAtuadores(saidas);
        menu.setMenuModoSeguroSensores(entradas);
        CapturaLog log;
        menu.addComandoModoSeguro(211);
        QCOMPARE(textosMenu(saidas), (QStringList{hifen("Ativar todas as saí", "das"),
                                                  hifen("Desativar todas as saí", "das")}));
        QCOMPARE(textosMenu(entradas),
                 (QStringList{"Ativar todas as entradas", "Desativar todas as entradas"}));
        QVERIFY(log.temLinha("sMenuDeFuncoes::addComandoModoSeguro",
                             "addComandoModoSeguro(uint8_t atgoid)"));
        // 245 is sent first and again last. The repeat moves its pair behind the siren's, so in
        // saidas the siren takes indexes 2 and 3 and the fifth wheel lock 4 and 5. The checks by
        // position below depend on this.
        for (const int codigo : {245, 243, 240, 245})
            menu.addComandoModoSeguro(uint8_t(codigo));
        QCOMPARE(textosMenu(saidas).mid(2),
                 (QStringList{"Ativar sirene", "Desativar sirene", "Ativar trava de quinta roda",
                              "Desativar trava de quinta roda"}));
        QCOMPARE(textosMenu(entradas).mid(2),
                 (QStringList{"Ativar sensor de capô", "Desativar sensor de capô"}));
        QVERIFY(mesmaImagem(saidas->actions().at(5)->icon(), "-245.png"));
        QVERIFY(saidas->actions().at(0)->icon().isNull());
        QVERIFY(c.liga(saidas->actions().at(0), &tabelaMonitor::cmdTodasSaidasModoSeguroOn));
        QVERIFY(c.liga(saidas->actions().at(2), &tabelaMonitor::cmdSireneModoSeguroOn));
        QVERIFY(c.liga(entradas->actions().at(3), &tabelaMonitor::cmdSensorCapoModoSeguroOff));
    }

    // No sensor submenu is handed over here. The sensor code 243 then adds nothing and 211 adds
    // just its output pair; neither call may create the submenu on its own.
    void modoSeguroSemSensoresNaClasse107()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 107);
        QMenu *saidas = c.comandos()->addMenu("Modo Seguro Atuadores");
        menu.setMenuModoSeguroAtuadores(saidas);
        menu.addComandoModoSeguro(243);
        menu.addComandoModoSeguro(211);
        QCOMPARE(textosMenu(saidas), (QStringList{hifen("Ativar todas as saí", "das"),
                                                  hifen("Desativar todas as saí", "das")}));
        QVERIFY(!subMenu(c.comandos(), "Modo Seguro Sensores"));
    }

    // The argument tells whether the submenu stays: true keeps it, false removes it.
    void removerAtuacao()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(6, 177);
        menu.addComandoOutros(1, 0);
        // A QPointer turns null when its object is deleted, so testing it after the removal shows
        // that the entry outlives the submenu it was in. A plain pointer would dangle without
        // revealing the deletion.
        QPointer<QAction> ligar = c.atuacao()->actions().at(0);
        menu.removerMenuAtuacao(true);
        QVERIFY(c.atuacao());
        menu.removerMenuAtuacao(false);
        QVERIFY(!c.atuacao());
        QVERIFY(ligar);
        // Without the sub-menu an output entry has nowhere to go.
        menu.addComandoAtuador(240);
        QCOMPARE(textosMenu(c.comandos()), QStringList{"Teste Pânico"});
    }

    // A catalogue row is text in eight columns, in the order of the insert in Cenario::relatorio.
    // Seven, nine or no columns give an empty result, not a partly filled one.
    void linhaDoCatalogo()
    {
        const QStringList boa{"13", "Rel", "", "rel.png", "0", "1", "0", ""};
        const auto linha = sMenuDeFuncoes::lerLinhaRelatorio(boa);
        QVERIFY(linha);
        QCOMPARE(linha->reloid, 13u);
        QCOMPARE(linha->relmenu, 1u);
        QCOMPARE(linha->relnome, QStringLiteral("Rel"));
        QCOMPARE(linha->relicone, QStringLiteral("rel.png"));
        QVERIFY(!sMenuDeFuncoes::lerLinhaRelatorio(boa.mid(0, 7)));
        QVERIFY(!sMenuDeFuncoes::lerLinhaRelatorio(boa + QStringList{"x"}));
        QVERIFY(!sMenuDeFuncoes::lerLinhaRelatorio({}));
        // Text that isn't a number doesn't reject the row: it reads as 0 in reloid and relmenu.
        // reloidTexto keeps the id as it came, so "abc" can still be told from a real 0.
        const auto estranha
            = sMenuDeFuncoes::lerLinhaRelatorio({"abc", "Rel", "", "", "0", "sim", "0", ""});
        QVERIFY(estranha);
        QCOMPARE(estranha->reloid, 0u);
        QCOMPARE(estranha->reloidTexto, QStringLiteral("abc"));
        QCOMPARE(estranha->relmenu, 0u);
    }

    // Rows list the ids in catalogue order, not sorted: for model 24, 11 precedes 1 because the
    // test inserts it first. That is also the only row offering 11.
    void relatoriosDoCatalogo_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<bool>("configuracao");
        QTest::addColumn<bool>("servico1260");
        QTest::addColumn<int>("serial0");
        QTest::addColumn<QStringList>("esperados");
        // The catalogue: 11 (relmenu 0) and every other id with relmenu 1.
        QTest::newRow("modo configuração")
            << 1 << 0 << true << false << 0 << QStringList{"13", "25"};
        QTest::newRow("modelo 24 com relmenu 0")
            << 24 << 0 << false << false << 0 << QStringList{"11", "1", "13", "25"};
        QTest::newRow("modelo 1 sem serviço 1260")
            << 1 << 0 << false << false << 0 << QStringList{"1", "13", "24", "25", "26", "38"};
        // Differs from the row above only in the service, which adds report 43.
        QTest::newRow("modelo 1 com serviço 1260")
            << 1 << 0 << false << true << 0 << QStringList{"1", "13", "24", "25", "26", "38", "43"};
        QTest::newRow("modelo 8 com dispositivo 57")
            << 8 << 0 << false << false << 57
            << QStringList{"1", "13", "24", "25", "26", "38", "53"};
        QTest::newRow("modelo 13 classe 116")
            << 13 << 116 << false << false << 0 << QStringList{"1", "13", "25", "26"};
        QTest::newRow("modelo 10")
            << 10 << 0 << false << false << 0 << QStringList{"1", "13", "25"};
        QTest::newRow("modelo 0 classe 24")
            << 0 << 24 << false << false << 0 << QStringList{"13", "25"};
        QTest::newRow("modelo 0") << 0 << 0 << false << false << 0
                                  << QStringList{"1", "13", "20", "25", "38", "53"};
        QTest::newRow("modelo 3 classe 41")
            << 3 << 41 << false << false << 0 << QStringList{"1", "13", "25"};
        // The class decides for model 6 as well: with 34 it gets the same six reports as model 0
        // with class 0, with 177 just 13 and 25.
        QTest::newRow("modelo 6 classe 34")
            << 6 << 34 << false << false << 0 << QStringList{"1", "13", "20", "25", "38", "53"};
        QTest::newRow("modelo 6 classe 177")
            << 6 << 177 << false << false << 0 << QStringList{"13", "25"};
        QTest::newRow("modelo 2") << 2 << 0 << false << false << 0 << QStringList{"13", "25"};
    }

    void relatoriosDoCatalogo()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(bool, configuracao);
        QFETCH(bool, servico1260);
        QFETCH(int, serial0);
        QFETCH(QStringList, esperados);
        Cenario c;
        VeiculoMenu v;
        v.modelo = uint8_t(modelo);
        v.classe = uint8_t(classe);
        v.serial0 = uint8_t(serial0);
        // What the selection depends on goes in before criar: vehicle, service, login mode and
        // catalogue. The service and criar have to use the same veioid, or the service would
        // belong to another vehicle.
        c.grade.inserir(v);
        if (servico1260)
            c.grade.sessao.conf.insObrigacaoFinanceira(v.veioid, 1260, 0, 1);
        c.grade.sessao.conf.setLoginAdministrador(configuracao);
        c.relatorio("11", "Onze", "0");
        for (const char *id : {"1", "13", "20", "24", "25", "26", "38", "43", "53"})
            c.relatorio(id, QStringLiteral("Relatório %1").arg(id), "1");
        c.criar(v.modelo, v.classe, v.veioid);
        QCOMPARE(idsDasEntradas(c.menu->getAcoesRelatorios()), esperados);
        QCOMPARE(idsDasEntradas(c.relatorios()->actions()), esperados);
    }

    // Runs odd rows through a real menu. "abc" has relmenu 1 and is offered. Report 13 has "sim",
    // which reads as 0, so it is left out, although model 0 offers it when relmenu is 1.
    void catalogoComTextosEstranhos()
    {
        Cenario c;
        c.relatorio("abc", "Sem número", "1");
        c.relatorio("13", "Menu estranho", "sim");
        c.relatorio("25", "Vinte e cinco", "1");
        c.criar(0, 0);
        QCOMPARE(textosMenu(c.relatorios()), (QStringList{"Sem número", "Vinte e cinco"}));
        const QAction *semNumero = c.relatorios()->actions().first();
        // The action holds the id as text, so "abc" is kept, while code that reads it as a number
        // gets 0.
        QCOMPARE(semNumero->data().toString(), QStringLiteral("abc"));
        QCOMPARE(semNumero->data().toInt(), 0);
    }

    void iconesNaColecao()
    {
        Cenario c;
        sMenuDeFuncoes &menu = c.criar(1, 0);
        const QStringList semIcone{
            "Mascaramento de entradas",          hifen("Mascaramento de saí", "das"),
            "Ativar todas as entradas",          "Desativar todas as entradas",
            hifen("Ativar todas as saí", "das"), hifen("Desativar todas as saí", "das")};
        const auto acoes = menu.findChildren<QAction *>();
        int comIcone = 0;
        for (const QAction *acao : acoes) {
            if (acao->menu() || acao->isSeparator() || semIcone.contains(acao->text()))
                continue;
            // Asks for a rendered pixmap, so the picture really has to load; having an icon object
            // would not prove that.
            QVERIFY2(!acao->icon().pixmap(16).isNull(), qPrintable(acao->text()));
            ++comIcone;
        }
        // Guards against an empty pass: with few entries found, the loop would succeed without
        // having checked much.
        QVERIFY(comIcone > 120);
        // The masking entries have no picture of their own.
        for (const QString &texto : semIcone.mid(0, 2)) {
            const auto mascaramento
                = std::find_if(acoes.cbegin(), acoes.cend(),
                               [&texto](const QAction *acao) { return acao->text() == texto; });
            QVERIFY2(mascaramento != acoes.cend(), qPrintable(texto));
            QVERIFY2((*mascaramento)->icon().isNull(), qPrintable(texto));
        }
    }

    // Follows one entry from trigger to the signal the grid emits, where the other tests stop at
    // the connection.
    void sireneChegaAoSlot()
    {
        Cenario c;
        VeiculoMenu v;
        v.modelo = 1;
        c.grade.inserir(v);
        // Makes the vehicle's row current; the next line sets all 64 permission bits, so that
        // neither selection nor permission holds the command back.
        c.grade.tabela->setCurrentCell(c.grade.tabela->buscarLinhaVeiculo(v.veioid), 0);
        c.grade.sessao.conf.setPermComando(~uint64_t(0));
        sMenuDeFuncoes &menu = c.criar(1, 0);
        menu.addComandoAtuador(240);
        QAction *sirene = acaoMenu(c.atuacao(), "Ativar sirene");
        QVERIFY(sirene);
        QSignalSpy spy(c.grade.tabela.get(), &tabelaMonitor::setAtuador);
        RespondedorDialogos respondedor;
        // The answer has to be queued before trigger, because the slot runs inside that call and
        // the dialog is already answered when it returns.
        respondedor.responder("Envio de comando", "&Sim");
        sirene->trigger();
        // The slot asked, and the answer sent the command.
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(spy.count(), 1);
        // Argument 1 is the vehicle, 2 the output code and 3 the state, which is 1 for switching
        // on.
        QCOMPARE(spy.at(0).at(1).toUInt(), v.veioid);
        QCOMPARE(spy.at(0).at(2).value<uint8_t>(), uint8_t(240));
        QCOMPARE(spy.at(0).at(3).value<uint8_t>(), uint8_t(1));
    }

    void pausaAutomatica()
    {
        Cenario c;
        c.criar(1, 0);
        QVERIFY(!subMenu(c.comandos(), "Pausa automática"));
        // 7 is criar's default veioid, so the service goes to the vehicle this menu is for. The
        // menu is then built again so that its constructor finds the service.
        c.grade.sessao.conf.insObrigacaoFinanceira(7, 2666, 0, 1);
        c.criar(1, 0);
        QMenu *pausa = subMenu(c.comandos(), "Pausa automática");
        QCOMPARE(textosMenu(pausa),
                 (QStringList{"Ativar pausa automática", "Desativar pausa automática"}));
        QCOMPARE(textosMenu(c.comandos()),
                 (QStringList{"Teste Pânico", "Atuação", "Inibição", "Pausa automática"}));
        QVERIFY(c.liga(pausa->actions().at(1), &tabelaMonitor::cmdPausaAutomaticaDesativar));
    }
};

VELTO_REGISTRAR_TESTE(TesteMenuFuncoes)

namespace tst_menufrotademo {

// The grid's function menu of each vehicle of the demo fleet, built from the report catalogue
// the demo server sends at login: whatever a vehicle's equipment line, its "Relatórios" offers
// the operation report of the catalogue, so the report can be reached from every vehicle.
class TesteMenuFrotaDemo : public QObject
{
    Q_OBJECT

private slots:
    void relatorioDeOperacaoEmCadaLinha()
    {
        // The first 22 vehicles carry, two each, the equipment lines the registers serve.
        constexpr uint32_t veiculos = 22;
        // Has to be started before chicote is created, which takes its port. Declared first, it is
        // also destroyed last, after the client.
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos)}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        // The login completes through events. This macro keeps the event loop running until
        // finalizado is set or the time is up; a plain QVERIFY would look too early.
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);

        QString operacao;
        // Takes the id from the server's catalogue by report name, so no id is fixed here. value()
        // returns an empty string for a short row instead of reading out of range.
        for (const QStringList &linha : chicote.conf.getRelatorios()) {
            if (linha.value(1) == QStringLiteral("De operação"))
                operacao = linha.value(0);
        }
        // Stops here if the catalogue lacks the report; otherwise the loop below would blame the
        // first vehicle.
        QVERIFY(!operacao.isEmpty());

        // caixas owns the edits and filtros holds plain pointers to them, one per column. Growing
        // the vector moves the unique_ptrs but not the widgets, so the pointers stay valid. Both
        // are declared before grade and so outlive it.
        std::vector<std::unique_ptr<QLineEdit>> caixas;
        QList<QLineEdit *> filtros;
        for (int i = 0; i < tabelaMonitor::QuantidadeColunas; ++i) {
            caixas.push_back(std::make_unique<QLineEdit>());
            filtros.append(caixas.back().get());
        }
        tabelaMonitor grade(nullptr, &chicote.conf, &filtros);
        // Vehicle ids start at 1, hence the inclusive upper bound. Each menu lives for one pass,
        // so the shared grade outlives them all.
        for (uint32_t veioid = 1; veioid <= veiculos; ++veioid) {
            const dadosVeiculo v = chicote.conf.getVeiculo(veioid);
            sMenuDeFuncoes menu(v.getPlaca(), &grade, &chicote.conf, v.getEquipModelo(),
                                v.getEquipClasse(), veioid);
            QStringList oferecidos;
            for (const QAction *acao : menu.getAcoesRelatorios())
                oferecidos << acao->data().toString();
            QVERIFY2(oferecidos.contains(operacao),
                     qPrintable(QStringLiteral("veículo %1, modelo %2, classe %3: %4")
                                    .arg(veioid)
                                    .arg(v.getEquipModelo())
                                    .arg(v.getEquipClasse())
                                    .arg(oferecidos.join(QLatin1Char(',')))));
        }
    }
};

VELTO_REGISTRAR_TESTE(TesteMenuFrotaDemo)

} // namespace tst_menufrotademo

#include "tst_menufuncoes.moc"
