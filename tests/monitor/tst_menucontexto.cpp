/*
 * Checks which entries the grid's right-click menu offers for a given vehicle and what a click or
 * a choice then does. A VeiculoMenu describes the vehicle, GradeMenu puts it in a grid and clicks
 * on its row, and the menu that was built is read back as texts or as slash-separated paths. The
 * data rows vary model, class, outputs, sensors and serial devices to show which of them adds or
 * removes an entry. The later tests cover clicks away from a row, the replacement of the old menu
 * and the vehicle a chosen report is opened for.
 */
#include "monitor/menuteste.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

// Lets QVariant hold the type, which the data table's column and QFETCH need. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(VeiculoMenu)

namespace {

// The entries of the menu the last right click built, sub-menus included.
QStringList entradas(GradeMenu &g)
{
    // A grid without a menu gives an empty list instead of a null access.
    return g.menu() ? arvoreMenu(g.menu()) : QStringList();
}

// Uses a new grid for each call, so nothing passes from one data row to the next. The paths are
// returned as plain strings because the grid is destroyed on return.
QStringList abrir(const VeiculoMenu &v)
{
    GradeMenu g;
    g.inserir(v);
    // A refused click gives a marker that equals no menu path. Each row of caminhos_data() expects
    // at least one entry, so a refusal cannot pass as a menu that merely lacks the absent ones.
    if (!g.cliqueDireito(v.veioid))
        return {QStringLiteral("<não aceito>")};
    return entradas(g);
}

} // namespace

class TesteMenuContexto : public QObject
{
    Q_OBJECT

private slots:
    // Compares whole lists, so an extra, missing or misplaced entry fails here, whereas caminhos()
    // only looks for single paths.
    void modelo24()
    {
        GradeMenu g;
        VeiculoMenu v;
        v.modelo = 24;
        v.saidas = {240};
        g.inserir(v);
        // The reports are registered before the click because the menu is built at the click. The
        // two differ in their sixth argument, 1 and 0, and both must be listed.
        g.sessao.conf.insRelatorio(13, QStringLiteral("Treze"), QString(), QStringLiteral("x.png"),
                                   0, 1, 0, QString(), 0);
        g.sessao.conf.insRelatorio(33, QStringLiteral("Trinta e três"), QString(),
                                   QStringLiteral("x.png"), 0, 0, 0, QString(), 0);
        QVERIFY(g.cliqueDireito(v.veioid));
        QCOMPARE(g.operador.aberturas, 1);
        sMenuDeFuncoes *menu = g.menu();
        QVERIFY(menu);
        // The first entry is the vehicle's plate and "-" stands for a separator.
        QCOMPARE(textosMenu(menu), (QStringList{"MNU-0007", "-", "Comandos", "Relatórios",
                                                "Informações", "Chat-Online"}));
        // Output 240 is fitted, yet this model gets no actuation sub-menu: these three commands
        // are the whole list.
        QCOMPARE(textosMenu(menu->getMenuComandos()),
                 (QStringList{"Requisitar posição", "Ajuste de Odômetro", "Ajuste de Horímetro"}));
        QCOMPARE(textosMenu(subMenu(menu, "Informações")),
                 (QStringList{"Inserir nota 1", "Inserir nota 2"}));
        // Only the catalogue's own entries: the grid places no fixed report for this model.
        QCOMPARE(textosMenu(subMenu(menu, "Relatórios")), (QStringList{"Treze", "Trinta e três"}));
    }

    // Each row pairs a vehicle with paths that must and must not be in its menu; entries in
    // neither list are not checked. Fields a row leaves alone keep the defaults of VeiculoMenu, so
    // a row shows just what matters to it.
    void caminhos_data()
    {
        QTest::addColumn<VeiculoMenu>("veiculo");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");

        VeiculoMenu krv410;
        krv410.modelo = 1;
        krv410.serial1 = 224;
        krv410.saidas = {240, 252};
        // With an operation running, the menu offers its end and not its start; rows that leave
        // this field alone and check the start expect the reverse.
        krv410.operacao = 1;
        QTest::newRow("modelo 1 completo")
            << krv410
            << QStringList{"Fim de operação",
                           "Comandos/Atuação/Ativar sirene",
                           "Comandos/Atuação/Desativar sirene",
                           "Comandos/Atuação/Ativar trava baú",
                           "Comandos/Atuação/Desativar trava baú",
                           "Comandos/Modo Seguro Atuadores/Ativar sirene",
                           "Comandos/Modo Seguro Atuadores/Desativar trava baú",
                           "Comandos/Modo Seguro Sensores/Ativar todas as entradas",
                           "Comandos/Texto Livre KB70",
                           "Imagens/Requisitar Imagem",
                           "Imagens/Gravar Imagem",
                           "Ver última imagem",
                           "Layout KB70",
                           "Relatórios/De imagens",
                           "Relatórios/De ação embarcada QZT",
                           "Comandos/" + hifen("Trocar rota de veí", "culo em operação"),
                           "Comandos/Velocidade máxima",
                           "Comandos/Ajuste de Fuso Horário",
                           "Comandos/Setar Senha de Coação"}
            << QStringList{"Início de operação", "Comandos/Texto Livre Teclado"};

        // The minimum speed commands take the place of the maximum speed ones. The bare path
        // "Imagens" checks that the sub-menu itself is missing, not just one of its entries.
        VeiculoMenu pnq;
        pnq.modelo = 15;
        QTest::newRow("modelo 15")
            << pnq
            << QStringList{"Comandos/" + hifen("Velocidade mí", "nima"),
                           "Comandos/" + hifen("Tempo de análise de velocidade mí", "nima"),
                           "Comandos/Modo Seguro Atuadores/" + hifen("Ativar todas as saí", "das")}
            << QStringList{"Comandos/Velocidade máxima",
                           "Comandos/Tempo de análise de velocidade máxima", "Layout KB70",
                           "Imagens"};

        // An operation is running here as in the model 1 row, but the route change must not be
        // offered, so the running operation alone does not bring that entry.
        VeiculoMenu m10;
        m10.modelo = 10;
        m10.operacao = 1;
        QTest::newRow("modelo 10")
            << m10 << QStringList{"Comandos/Ajuste de Fuso Horário do PWX7", "Fim de operação"}
            << QStringList{"Comandos/Tempo de envio de posições",
                           "Informações/Inserir descrição 1",
                           "Informações/Inserir descrição 2",
                           "Informações/Inserir frota",
                           "Informações/Inserir grupo",
                           "Comandos/" + hifen("Trocar rota de veí", "culo em operação"),
                           "Comandos/Modo Seguro Atuadores"};

        // Only the class is set, and it is enough to take away the start, the inhibition sub-menu
        // and the cancel command.
        VeiculoMenu reduzido;
        reduzido.classe = 24;
        QTest::newRow("modelo 0 classe 24")
            << reduzido
            << QStringList{"Ver posição no mapa", "Informações/Inserir grupo",
                           "Criar ponto de referência", "Chat-Online"}
            << QStringList{"Início de operação", "Comandos/Inibição", "Comandos/Requisitar posição",
                           "Cancelar comando"};

        // Same model as the row before with another class: the start and the inhibition entries
        // are back.
        VeiculoMenu krv;
        krv.classe = 5;
        QTest::newRow("modelo 0 classe 5")
            << krv
            << QStringList{"Início de operação", "Comandos/Inibição/Inibir todos os sensores",
                           "Comandos/Ativar análise de referência",
                           "Comandos/Tempo de envio de posições"}
            << QStringList{"Comandos/Tempo de envio de posições ign desligada",
                           "Comandos/Modo Seguro Atuadores", "Comandos/Tempo parado",
                           "Comandos/Velocidade máxima"};

        // The satellite flag is set but the satellite interval must stay out, although the
        // satellite row for device 235 below has it on the same model. The class decides here.
        VeiculoMenu c130;
        c130.modelo = 1;
        c130.classe = 130;
        c130.satelital = 1;
        QTest::newRow("classe 130") << c130 << QStringList{"Comandos/Tempo de envio de posições"}
                                    << QStringList{"Comandos/Requisitar posição",
                                                   "Comandos/Intervalo de Posições Satelital"};

        // Without outputs, mpba brings just the progressive blocking. The absent path is a prefix
        // of a present one, which works because paths are compared whole.
        VeiculoMenu mpba;
        mpba.modelo = 1;
        mpba.mpba = 1;
        QTest::newRow("só mpba") << mpba
                                 << QStringList{"Comandos/Atuação/Ativar bloqueio progressivo",
                                                "Comandos/Atuação/Desativar bloqueio progressivo"}
                                 << QStringList{"Comandos/Atuação/Ativar bloqueio"};

        // Pairs with the next row: portaBloqueio at 2 gives no actuation sub-menu, at 1 it gives
        // the plain blocking entry.
        VeiculoMenu semSaidas;
        semSaidas.modelo = 1;
        semSaidas.portaBloqueio = 2;
        QTest::newRow("sem saídas")
            << semSaidas << QStringList{"Comandos/Inibição"} << QStringList{"Comandos/Atuação"};

        VeiculoMenu porta;
        porta.modelo = 1;
        porta.portaBloqueio = 1;
        QTest::newRow("porta de bloqueio")
            << porta << QStringList{"Comandos/Atuação/Ativar bloqueio"}
            << QStringList{"Comandos/Atuação/Ativar bloqueio progressivo"};

        // The same vehicle serves two rows that differ only in the satellite flag, and the AVL
        // layout and the satellite interval must come and go with it.
        VeiculoMenu teclado;
        teclado.modelo = 1;
        teclado.serial0 = 235;
        teclado.satelital = 1;
        QTest::newRow("235 com satélite")
            << teclado
            << QStringList{"Comandos/Texto Livre Teclado", "Layout de teclado atual",
                           "Layout AVL atual", "Comandos/Intervalo de Posições Satelital"}
            << QStringList{};
        // The row above already stored its own copy, so this change reaches only the next one.
        teclado.satelital = 0;
        QTest::newRow("235 sem satélite")
            << teclado << QStringList{"Comandos/Texto Livre Teclado", "Layout de teclado atual"}
            << QStringList{"Layout AVL atual", "Comandos/Intervalo de Posições Satelital"};

        // Both mpba and an output are set, and the actuation sub-menu must hold the plain blocking
        // entry but no siren.
        VeiculoMenu dlx;
        dlx.modelo = 6;
        dlx.classe = 177;
        dlx.mpba = 1;
        dlx.saidas = {240};
        QTest::newRow("modelo 6 classe 177")
            << dlx
            << QStringList{"Comandos/Atuação/Ativar bloqueio", "Cancelar comando",
                           "Comandos/Tempo de envio de posições", "Comandos/Requisitar posição",
                           "Ver posição no mapa"}
            << QStringList{"Comandos/Atuação/Ativar sirene",
                           "Comandos/Tempo de envio de posições ign desligada", "Comandos/Inibição",
                           "Início de operação"};

        // Code 196 is the only sensor, so the bitrem entry in the inhibition sub-menu comes from
        // it. The actuation sub-menu stays out.
        VeiculoMenu inib;
        inib.modelo = 3;
        inib.classe = 41;
        inib.sensores = {196};
        QTest::newRow("classe 41 modelo 3")
            << inib
            << QStringList{"Comandos/Inibição/Inibir desengate bitrem", "Início de operação",
                           "Informações/Inserir frota"}
            << QStringList{"Comandos/Atuação", "Comandos/Modo Seguro Atuadores"};

        // The position request and the sending interval are separate entries: this class keeps the
        // first without the second.
        VeiculoMenu motos;
        motos.modelo = 4;
        motos.classe = 103;
        QTest::newRow("classe 103")
            << motos
            << QStringList{"Comandos/Requisitar posição", "Cancelar comando", "Início de operação",
                           "Informações/Inserir grupo"}
            << QStringList{"Comandos/Tempo de envio de posições"};

        // Model 24 offers both the odometer and the hour meter adjustment; this one must offer
        // only the odometer.
        VeiculoMenu m20;
        m20.modelo = 20;
        QTest::newRow("modelo 20")
            << m20 << QStringList{"Comandos/Ajuste de Odômetro", "Início de operação"}
            << QStringList{"Comandos/Ajuste de Horímetro"};
    }

    // The match is on the full path: "Comandos/Atuação/Ativar bloqueio progressivo" does not
    // satisfy "Comandos/Atuação/Ativar bloqueio". When an entry is missing, the message prints the
    // whole tree, so a label that differs slightly can be spotted.
    void caminhos()
    {
        QFETCH(VeiculoMenu, veiculo);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        const QStringList arvore = abrir(veiculo);
        for (const QString &entrada : presentes)
            QVERIFY2(arvore.contains(entrada),
                     qPrintable(entrada + " falta em: " + arvore.join(" | ")));
        for (const QString &entrada : ausentes)
            QVERIFY2(!arvore.contains(entrada), qPrintable(entrada + " sobra"));
    }

    // Fixes the order of the entries built from the sensor list: the pair for all sensors first,
    // then one on and off pair per sensor. Two sensors give 2 + 2 x 2 = 6 entries, and the two
    // outputs add none.
    void ordemNaInibicao()
    {
        VeiculoMenu v;
        v.modelo = 1;
        v.saidas = {243, 240};
        v.sensores = {196, 243};
        GradeMenu g;
        g.inserir(v);
        QVERIFY(g.cliqueDireito(v.veioid));
        QMenu *inibicao = subMenu(g.menu()->getMenuComandos(), "Inibição");
        QCOMPARE(textosMenu(inibicao),
                 (QStringList{"Inibir todos os sensores", "Desinibir todos os sensores",
                              "Inibir desengate bitrem", "Desinibir desengate bitrem",
                              "Inibir sensor de capô", "Desinibir sensor de capô"}));
        QMenu *sensores = subMenu(g.menu()->getMenuComandos(), "Modo Seguro Sensores");
        // Skips the first two entries, so that only the pairs of the single sensors are compared.
        QCOMPARE(textosMenu(sensores).mid(2),
                 (QStringList{"Ativar desengate bitrem", "Desativar desengate bitrem",
                              "Ativar sensor de capô", "Desativar sensor de capô"}));
    }

    // An empty grid has no current row, so the handler must leave the event alone and open
    // nothing.
    void semLinhaAtualNadaAcontece()
    {
        GradeMenu g;
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(4, 4), QPoint(4, 4));
        // Qt events start out accepted; clearing the flag makes a later true value the handler's
        // own doing. The event is passed directly because there is no vehicle row to click on.
        evento.setAccepted(false);
        g.tabela->contextMenuEvent(&evento);
        QVERIFY(!evento.isAccepted());
        QVERIFY(!g.menu());
        QCOMPARE(g.operador.aberturas, 0);
    }

    // Pressed below the last row, the right button opens the current row's menu.
    void cliqueAbaixoDaUltimaLinha()
    {
        GradeMenu g;
        VeiculoMenu a;
        // The copy keeps all the other fields equal, so only the id and the plate tell the two
        // vehicles apart.
        VeiculoMenu b = a;
        b.veioid = 9;
        b.placa = QStringLiteral("MNU-0009");
        g.inserir(a);
        g.inserir(b);
        // Two rows do not fill this height, which leaves empty space below them. The grid must
        // also be shown and exposed first, so that its viewport has its real size when the point
        // is computed.
        g.tabela->resize(600, 400);
        g.tabela->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.tabela.get()));
        // The second vehicle is made current so that the title checked at the end shows whose menu
        // was opened.
        g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(b.veioid), 0);
        QWidget *area = g.tabela->viewport();
        const QPoint abaixo(10, area->height() - 5);
        // Confirms the premise: at this point no cell lies under the mouse.
        QVERIFY(!g.tabela->indexAt(abaixo).isValid());
        // QTest delivers only the mouse press, so the context menu event is built by hand and sent
        // between press and release. The press comes first because it could itself change the
        // current row.
        QTest::mousePress(area, Qt::RightButton, Qt::NoModifier, abaixo);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, abaixo, area->mapToGlobal(abaixo));
        evento.setAccepted(false);
        g.tabela->contextMenuEvent(&evento);
        QTest::mouseRelease(area, Qt::RightButton, Qt::NoModifier, abaixo);
        QVERIFY(evento.isAccepted());
        QCOMPARE(g.operador.aberturas, 1);
        QVERIFY(g.menu());
        QCOMPARE(g.menu()->title(), b.placa);
    }

    // The grid keeps at most one menu: a new click destroys the old one, so menus do not pile up
    // as children of the table.
    void cadaCliqueSubstituiOMenu()
    {
        GradeMenu g;
        VeiculoMenu v;
        g.inserir(v);
        QVERIFY(g.cliqueDireito(v.veioid));
        // QPointer turns null when its object is destroyed, so the later check can ask about the
        // old menu without touching freed memory.
        QPointer<sMenuDeFuncoes> primeiro = g.menu();
        QVERIFY(primeiro);
        QVERIFY(g.cliqueDireito(v.veioid));
        QVERIFY(!primeiro);
        QCOMPARE(g.tabela->findChildren<sMenuDeFuncoes *>().size(), 1);
    }

    // The report must go to the vehicle that was clicked, even if the current row changes before
    // an entry is chosen. The first vehicle has the default id 7, the second has 9, and the log
    // tells which one was used.
    void relatorioVaiParaOVeiculoDoClique()
    {
        GradeMenu g;
        VeiculoMenu a;
        a.modelo = 1;
        VeiculoMenu b = a;
        b.veioid = 9;
        b.placa = QStringLiteral("MNU-0009");
        g.inserir(a);
        g.inserir(b);
        g.sessao.conf.insRelatorio(13, QStringLiteral("Paradas"), QString(),
                                   QStringLiteral("x.png"), 0, 1, 0, QString(), 0);
        // While the menu is open the current row moves to the other vehicle.
        g.operador.aoAbrir([&g, &b](sMenuDeFuncoes *menu) {
            // The move comes before the choice, so a grid that read the current row only after the
            // choice would log vehicle 9.
            g.tabela->setCurrentCell(g.tabela->buscarLinhaVeiculo(b.veioid), 0);
            OperadorMenu::escolher(menu, {"Relatórios", "Paradas"});
        });
        // The report's parameters dialog opens; the operator gives up.
        RespondedorDialogos respondedor;
        // Armed before the click, because the menu, the choice and the dialog all run inside
        // cliqueDireito().
        respondedor.responder(QStringLiteral("Paradas"), QString());
        CapturaLog log;
        QVERIFY(g.cliqueDireito(a.veioid));
        // Nothing left pending proves that the expected dialog did appear.
        QCOMPARE(respondedor.pendentes(), 0);
        QVERIFY2(log.temLinha("tabelaMonitor::contextMenuEvent", "relatorio 13 do veiculo 7"),
                 log.conteudo().constData());
        QVERIFY(!log.temLinha("tabelaMonitor::contextMenuEvent", "do veiculo 9"));
    }

    // Three choices that must not open a report: the title entry, a report registered with id 0
    // and an ordinary command.
    void outrasEscolhasNaoAbremRelatorio()
    {
        GradeMenu g;
        VeiculoMenu v;
        v.modelo = 0;
        g.inserir(v);
        g.sessao.conf.insRelatorio(0, QStringLiteral("Zero"), QString(), QStringLiteral("x.png"), 0,
                                   1, 0, QString(), 0);
        for (const QStringList &caminho :
             {QStringList{"MNU-0007"}, QStringList{"Relatórios", "Zero"},
              QStringList{"Cancelar comando"}}) {
            // The path is captured by value, so the stored callback keeps its own copy.
            g.operador.aoAbrir(
                [caminho](sMenuDeFuncoes *menu) { OperadorMenu::escolher(menu, caminho); });
            // The command's own refusal (the operator holds no command rights here).
            RespondedorDialogos respondedor;
            // Only the command raises a message box. Arming the answer for the other two would
            // leave it pending and fail the check below.
            if (caminho.first() == QLatin1String("Cancelar comando"))
                respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
            CapturaLog log;
            QVERIFY(g.cliqueDireito(v.veioid));
            // The capture is new in each round, so a line from an earlier choice cannot affect
            // this one.
            QVERIFY2(!log.texto().contains("relatorio"), qPrintable(caminho.join('/')));
            QCOMPARE(respondedor.pendentes(), 0);
        }
    }
};

VELTO_REGISTRAR_TESTE(TesteMenuContexto)
#include "tst_menucontexto.moc"
