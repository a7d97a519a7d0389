/*
 * Runs a real main window, built over a settings store that each test starts empty, and checks its
 * tool bars, text and column filters, alerts dock, status bar and stored numbers. The usual path
 * is that init() clears the store and calls criar(), a test drives the window through its own
 * actions, buttons and fields, and cleanup() tears everything down. The configuration object and
 * the window are shared by the helpers, which find widgets by object name and so depend on those
 * names staying as they are. Tests about filtering first fill the grid through gradeComVeiculos(),
 * then compare what the grid, and in some tests the map, still shows.
 */
#include "comum/nomesacoes.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/registrosmapa.h"
#include "mapa/smapa.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "widgets/filteredtablewidget.h"
#include "widgets/stoolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace tst_barras {

namespace {

// Hands out a fresh handle on each call. QSettings cannot be copied, so returning it by value
// relies on guaranteed copy elision. Handles for the same organisation and application in one
// process see each other's changes at once.
QSettings loja()
{
    return QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
}

// For expected texts with accents: QLatin1String would turn each accented letter's two UTF-8 bytes
// into two characters and the comparison would fail.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The tool bars and their switches, the filter bar over the grid and the status bar.
class TesteBarras : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Cleared before the window is built, so that choices stored by an earlier test or run
        // cannot change the defaults the tests start from.
        loja().clear();
        // A store written before the window is built gets a window of its own.
        if (qstrcmp(QTest::currentTestFunction(), "valoresForaDaFaixa") != 0)
            criar();
    }

    void cleanup()
    {
        // The window goes first because it was given a bare pointer to the configuration. The
        // store is cleared last, after both objects are gone, so that nothing the test stored
        // reaches the next one.
        m_janela.reset();
        m_conf.reset();
        loja().clear();
    }

    // One row along the top, in this order, each with the commands of its kind.
    void barrasEAcoes()
    {
        // Only the window's own children count, so a bar nested in another widget is left out.
        // They come in the order of the child list, and the comparison of names below depends on
        // that order, not on screen coordinates.
        const QList<sToolBar *> barras
            = m_janela->findChildren<sToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        QStringList nomes;
        for (const sToolBar *barra : barras) {
            // The const_cast is there only because toolBarArea() takes a non-const pointer; the
            // bar is not changed.
            QCOMPARE(m_janela->toolBarArea(const_cast<sToolBar *>(barra)), Qt::TopToolBarArea);
            QVERIFY(!barra->isFixo());
            nomes.append(barra->objectName());
        }
        QCOMPARE(nomes, (QStringList{"toolBarArquivo", "toolBarExibir", "toolBarResumos",
                                     "toolBarFerramentas", "toolBarFiltro"}));
        QCOMPARE(barra("toolBarArquivo")->windowTitle(), QStringLiteral("Arquivo"));
        QCOMPARE(barra("toolBarFiltro")->windowTitle(), QStringLiteral("Filtro"));
        // text() returns the raw text with its mnemonic ampersand, so moving an ampersand to
        // another letter breaks these comparisons even though the visible word stays the same.
        QCOMPARE(textos("toolBarArquivo"), QStringList{"&Login"});
        QCOMPARE(textos("toolBarExibir"),
                 (QStringList{"Mensa&gens", "&Colunas", "&Mapa do monitor"}));
        QCOMPARE(textos("toolBarResumos"),
                 (QStringList{"Re&sumo de Alertas", "&Resumo de Mensagens", "Resumo &de Macros",
                              u("&Notificações Vondreli")}));
        // The last text holds a soft hyphen (U+00AD), which is normally invisible on screen but is
        // a character of the string. The comparison fails if either side loses it.
        QCOMPARE(textos("toolBarFerramentas"),
                 (QStringList{"&Janela de mapa", "&Configurar sistema",
                              u("&Ver veí\u00ADculos no Google Earth")}));
        QCOMPARE(barra("toolBarResumos")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    // Each switch of "&Exibir" hides and shows its bar; a bar hidden by other means unticks
    // its switch; the choice outlives the window.
    void alternanciasNosDoisSentidos_data()
    {
        // The filter bar has no row here, because it follows two switches instead of one;
        // interruptores() covers it.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("acao");
        QTest::newRow("Arquivo") << "toolBarArquivo" << NomeAcao::BarraArquivo;
        QTest::newRow("Exibir") << "toolBarExibir" << NomeAcao::BarraExibir;
        QTest::newRow("Resumos") << "toolBarResumos" << NomeAcao::BarraResumos;
        QTest::newRow("Ferramentas") << "toolBarFerramentas" << NomeAcao::BarraFerramentas;
    }

    void alternanciasNosDoisSentidos()
    {
        QFETCH(QString, nome);
        QFETCH(QString, acao);
        // QWidget::isVisible() is false for any child of a window not yet shown, so the checks
        // below mean something only after this call.
        m_janela->show();
        sToolBar *b = barra(nome);
        QAction *alternancia = comando(acao);
        QVERIFY(alternancia->isCheckable() && alternancia->isChecked());
        QVERIFY(b->isVisible());

        alternancia->trigger();
        QVERIFY(!b->isVisible());
        QVERIFY(!alternancia->isChecked());
        alternancia->trigger();
        QVERIFY(b->isVisible());
        b->hide();
        QVERIFY(!alternancia->isChecked());

        // Hidden when the settings are written: hidden again in the next window.
        emit m_janela->signalWriteSettings();
        // The store is not cleared between the two windows, so the new one starts from what the
        // old one wrote. The old bar and action are destroyed here, which is why both are looked
        // up again by name instead of reusing b and alternancia.
        criar();
        m_janela->show();
        QVERIFY(!barra(nome)->isVisible());
        QVERIFY(!comando(acao)->isChecked());
        // The second round proves the other direction: a bar shown again must also be stored, or
        // the next window would still open with it hidden.
        comando(acao)->trigger();
        QVERIFY(barra(nome)->isVisible());
        emit m_janela->signalWriteSettings();
        criar();
        m_janela->show();
        QVERIFY(barra(nome)->isVisible());
        QVERIFY(comando(acao)->isChecked());
    }

    // A new store: the text filter on, the column filters off and their row hidden.
    void filtrosPorPadrao()
    {
        m_janela->show();
        QVERIFY(comando(NomeAcao::Filtro)->isChecked());
        QVERIFY(!comando(NomeAcao::FiltroColunas)->isChecked());
        QVERIFY(barra("toolBarFiltro")->isVisible());
        QVERIFY(!linhaColunas()->isVisible());
        // Page 0 carries the text filter. Page 1 is expected only when the column filters are on
        // without it, as the rows of interruptores_data() show.
        QCOMPARE(paginas()->currentIndex(), 0);
        QCOMPARE(botao("botaoFiltrar")->toolTip(), QStringLiteral("Filtrar"));
        QCOMPARE(botao("botaoMostrarTudo")->toolTip(), QStringLiteral("Mostrar tudo"));
        QCOMPARE(botao("botaoMostrarTudoColunas")->toolTip(), QStringLiteral("Mostrar tudo"));
        QVERIFY(botao("botaoFiltrar")->text().isEmpty());
    }

    // On the screen the tests run on, narrower than a laptop's, every command of the main tool
    // bars shows as its own button, none pushed into a bar's overflow menu by the filter box,
    // and the box still takes a plate or a name.
    void barrasMostramTodosOsBotoes()
    {
        m_janela->show();
        // The bars decide which buttons fit from their real width, so the check waits until the
        // window is on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get(), ESPERA_MS));
        QStringList escondidos;
        for (const char *nome :
             {"toolBarArquivo", "toolBarExibir", "toolBarResumos", "toolBarFerramentas"}) {
            for (QAction *acao : barra(nome)->actions()) {
                // A button that does not fit stays hidden by the bar's layout while its action
                // remains visible. An action that is itself invisible is skipped, since it has no
                // button to show.
                QWidget *botao = barra(nome)->widgetForAction(acao);
                if (acao->isVisible() && (!botao || !botao->isVisible()))
                    escondidos << acao->objectName();
            }
        }
        QVERIFY2(escondidos.isEmpty(), qPrintable(escondidos.join(QStringLiteral(", "))));
        // The least width is measured in the box's own font with a sample plate and name, so it
        // follows the font in use instead of a fixed number of pixels.
        QVERIFY(caixa()->width()
                >= caixa()->fontMetrics().horizontalAdvance(QStringLiteral("ABC-1234 Motorista")));
    }

    void interruptores_data()
    {
        QTest::addColumn<bool>("texto");
        QTest::addColumn<bool>("colunas");
        QTest::addColumn<bool>("barraVisivel");
        QTest::addColumn<int>("pagina");
        // The bar is expected to show when at least one switch is on, and page 1 only for columns
        // without text. With both on, the text page wins: true and true give a visible bar on page
        // 0.
        QTest::newRow("both off") << false << false << false << 0;
        QTest::newRow("both on") << true << true << true << 0;
        QTest::newRow("columns only") << false << true << true << 1;
        QTest::newRow("text only") << true << false << true << 0;
    }

    void interruptores()
    {
        QFETCH(bool, texto);
        QFETCH(bool, colunas);
        QFETCH(bool, barraVisivel);
        QFETCH(int, pagina);
        m_janela->show();
        QLineEdit *campo = primeiroFiltroColuna();
        // Both fields are filled before any switch moves; otherwise an empty field at the end
        // would not prove that switching off cleared it.
        campo->setText(QStringLiteral("abc"));
        caixa()->setText(QStringLiteral("placa"));
        // With colunas false, definir() first switches the column filters on and then clicks them
        // off, so the clearing is triggered by a real change even though they start off.
        definir(NomeAcao::FiltroColunas, colunas);
        definir(NomeAcao::Filtro, texto);
        QCOMPARE(barra("toolBarFiltro")->isVisible(), barraVisivel);
        QCOMPARE(linhaColunas()->isVisible(), colunas);
        QCOMPARE(paginas()->currentIndex(), pagina);
        // Switching the column filters off clears them; the typed text stays.
        QCOMPARE(campo->text().isEmpty(), !colunas);
        QCOMPARE(caixa()->text(), QStringLiteral("placa"));
    }

    // A plate the fleet does not have: no row, no vehicle on the map, and the bar says why;
    // "Mostrar tudo" brings the fleet and the map back and the message goes.
    void filtroSemResultado()
    {
        tabelaMonitor *grade = gradeComVeiculos({"AAA-1111", "BBB-2222"});
        definir(NomeAcao::Filtro, true);
        // Created after the filter switch was clicked, so that only signals caused by the typed
        // text and the buttons are counted.
        QSignalSpy mapa(grade, &tabelaMonitor::filtrosAlterados);
        const auto *aviso
            = m_janela->findChild<QLabel *>(QStringLiteral("avisoFiltroSemResultado"));
        QVERIFY(aviso);
        // The bar shows or hides its widgets through their actions.
        const QAction *mostrado = nullptr;
        for (const QAction *acao : barra("toolBarFiltro")->actions()) {
            if (barra("toolBarFiltro")->widgetForAction(const_cast<QAction *>(acao)) == aviso)
                mostrado = acao;
        }
        QVERIFY(mostrado);
        // An action's visibility does not depend on the window being on screen. This test never
        // shows the window, so asking the label itself would give false in either case.
        QVERIFY(!mostrado->isVisible());

        QTest::keyClicks(caixa(), QStringLiteral("NCX9H33"));
        QTest::keyClick(caixa(), Qt::Key_Return);
        QCOMPARE(grade->rowCount(), 0);
        QCOMPARE(mapa.size(), 1);
        // Vehicle ids follow the order of the plates given to gradeComVeiculos(): AAA-1111 is 1
        // and BBB-2222 is 2.
        QVERIFY(!grade->veiculoMostrado(1));
        QVERIFY(!grade->veiculoMostrado(2));
        QVERIFY(mostrado->isVisible());
        QCOMPARE(aviso->text(), u("Nenhum veículo corresponde ao filtro."));

        botao("botaoMostrarTudo")->click();
        QCOMPARE(grade->rowCount(), 2);
        // At least one more signal is required, not an exact number, because showing everything
        // may undo more than one filter.
        QVERIFY(mapa.size() >= 2);
        QVERIFY(grade->veiculoMostrado(1));
        QVERIFY(grade->veiculoMostrado(2));
        QVERIFY(!mostrado->isVisible());
        QVERIFY(caixa()->text().isEmpty());
    }

    // Whatever filters are in force, of one kind or several, the map shows exactly the
    // vehicles whose rows the grid shows: a vehicle whose first position comes under the
    // filters is judged as it appears, one whose position changes what the filters read is
    // judged again, and "Mostrar tudo" brings the whole fleet back on both.
    void gradeEMapaConcordam_data()
    {
        // texto goes in the filter box, resumo is a comma-separated list of vehicle ids, and placa
        // and rua go in the column filters. An empty string leaves that filter unused. mostrados
        // must be in alphabetical order, since the plates read back are sorted before the
        // comparison.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resumo");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("rua");
        QTest::addColumn<QStringList>("mostrados");
        const QStringList todos{"AAA-1111", "AAB-2222", "BBB-3333", "CCC-4444", "DDD-5555"};
        QTest::newRow("sem filtro") << ""
                                    << ""
                                    << ""
                                    << "" << todos;
        QTest::newRow("coluna sem resultado") << ""
                                              << ""
                                              << "ZZZ"
                                              << "" << QStringList();
        QTest::newRow("coluna") << ""
                                << ""
                                << "AA"
                                << "" << QStringList{"AAA-1111", "AAB-2222"};
        // Column filters combine: "AA" keeps vehicles 1 and 2, and the street then drops 2, which
        // is on Rua Nova. The lower-case "augusta" also requires the match to ignore case.
        QTest::newRow("duas colunas") << ""
                                      << ""
                                      << "AA"
                                      << "augusta" << QStringList{"AAA-1111"};
        QTest::newRow("texto") << "BBB"
                               << ""
                               << ""
                               << "" << QStringList{"BBB-3333"};
        QTest::newRow("texto sem resultado") << "XYZ-9"
                                             << ""
                                             << ""
                                             << "" << QStringList();
        // The text keeps vehicles 1, 3 and 5, which are on Rua Augusta. The plate filter "B" fits
        // AAB-2222 and BBB-3333, so only BBB-3333 meets both.
        QTest::newRow("texto e coluna") << "Augusta"
                                        << ""
                                        << "B"
                                        << "" << QStringList{"BBB-3333"};
        // Each filter alone has results: the text fits vehicles 2 and 4 and the plate fits 5.
        // Together they leave nothing, which tells a combined filter from one that replaces the
        // other.
        QTest::newRow("texto e coluna sem resultado") << "Rua Nova"
                                                      << ""
                                                      << "DDD"
                                                      << "" << QStringList();
        QTest::newRow("resumo") << ""
                                << "1,3,5"
                                << ""
                                << "" << QStringList{"AAA-1111", "BBB-3333", "DDD-5555"};
        QTest::newRow("resumo e colunas") << ""
                                          << "1,3,5"
                                          << "D"
                                          << "Augusta" << QStringList{"DDD-5555"};
        // Vehicles 2 and 4 both end on Rua Nova. Vehicle 2 passes through Rua Augusta during the
        // test, so this row also fails if it stays listed after moving back.
        QTest::newRow("resumo e coluna sem resultado") << ""
                                                       << "2,4"
                                                       << ""
                                                       << "Augusta" << QStringList();
    }

    void gradeEMapaConcordam()
    {
        QFETCH(QString, texto);
        QFETCH(QString, resumo);
        QFETCH(QString, placa);
        QFETCH(QString, rua);
        QFETCH(QStringList, mostrados);
        tabelaMonitor *grade
            = gradeComVeiculos({"AAA-1111", "AAB-2222", "BBB-3333", "CCC-4444", "DDD-5555"});
        auto *mapa = m_janela->findChild<sMapa *>();
        QVERIFY(mapa);
        // The position is given to the configuration object alone; the grid and the map have to
        // learn of it from there, as neither is called directly.
        const auto posicao = [this](uint32_t veioid, const char *rua) {
            registrosMapa::Posicao p;
            p.veioid = veioid;
            p.rua = QLatin1String(rua);
            m_conf->insVeiculo_posicao(p.registro());
        };
        // Odd ids go to Rua Augusta and even ones to Rua Nova. The fifth vehicle gets no position
        // yet, so the map holds four items while the grid has five vehicles.
        for (uint32_t veioid = 1; veioid <= 4; ++veioid)
            posicao(veioid, veioid % 2 ? "Rua Augusta" : "Rua Nova");
        QCOMPARE(mapa->veiculos().size(), 4);

        definir(NomeAcao::Filtro, true);
        definir(NomeAcao::FiltroColunas, true);
        if (!texto.isEmpty()) {
            // The text filter needs Enter to run, while the column filters further down are set
            // with setText() alone.
            QTest::keyClicks(caixa(), texto);
            QTest::keyClick(caixa(), Qt::Key_Return);
        }
        if (!resumo.isEmpty()) {
            QList<uint32_t> ids;
            for (const QString &id : resumo.split(QLatin1Char(',')))
                ids.append(id.toUInt());
            // The summary's filter is handed straight to the grid as ids, without going through
            // the dock: "1,3,5" becomes the list 1, 3, 5.
            grade->filtroResumoEventos(ids);
        }
        if (!placa.isEmpty())
            filtroColuna(tabelaMonitor::ColPlaca)->setText(placa);
        if (!rua.isEmpty())
            filtroColuna(tabelaMonitor::ColRua)->setText(rua);
        // The fifth vehicle's first position, under the filters.
        posicao(5, "Rua Augusta");
        // And one that takes the second out of the street filters read, and back.
        posicao(2, "Rua Augusta");
        // Vehicle 2 must end on the street it started on, because the expected lists count it
        // under Rua Nova.
        posicao(2, "Rua Nova");
        grade->aplicarQuadro();

        // Filtered vehicles have no row at all, so the rows present are the vehicles shown.
        // Sorting takes the grid's own row order out of the comparison.
        const auto naGrade = [grade] {
            QStringList placas;
            for (int linha = 0; linha < grade->rowCount(); ++linha)
                placas.append(grade->texto(linha, tabelaMonitor::ColPlaca));
            placas.sort();
            return placas;
        };
        // The map keeps items for filtered vehicles and only hides them, so visibility decides
        // here, not presence in the list. The plate is looked up by id in the configuration.
        const auto noMapa = [this, mapa] {
            QStringList placas;
            for (const graphicsImagemVeiculo *item : mapa->veiculos()) {
                if (item->isVisible())
                    placas.append(m_conf->getVeiculo(item->m_veioid).getPlaca());
            }
            placas.sort();
            return placas;
        };
        QCOMPARE(naGrade(), mostrados);
        QCOMPARE(noMapa(), mostrados);

        botao("botaoMostrarTudo")->click();
        grade->aplicarQuadro();
        // The fixed size comes first: comparing the two lists alone would also pass if both were
        // empty.
        QCOMPARE(naGrade().size(), 5);
        QCOMPARE(noMapa(), naGrade());
    }

    // The text filter runs on Enter or on its button, not while typing.
    void filtroDeTexto()
    {
        m_janela->show();
        // filtrar is overloaded, so the version that takes a QString has to be picked explicitly.
        QSignalSpy filtro(m_janela.get(), QOverload<QString>::of(&frmMain::filtrar));
        QTest::keyClicks(caixa(), QStringLiteral("ABC"));
        QCOMPARE(filtro.count(), 0);
        QTest::keyClick(caixa(), Qt::Key_Return);
        QCOMPARE(filtro.count(), 1);
        QCOMPARE(filtro.at(0).at(0).toString(), QStringLiteral("ABC"));
        botao("botaoFiltrar")->click();
        // The same text is sent again on a click; the filter does not skip a text that was already
        // applied.
        QCOMPARE(filtro.count(), 2);
        // A change of a column filter applies the text again.
        emit m_janela->findChild<FilteredTableWidget *>()->filtrarColunas();
        QCOMPARE(filtro.count(), 3);
        QCOMPARE(filtro.at(2).at(0).toString(), QStringLiteral("ABC"));
    }

    // The typed text reaches the grid; "Mostrar tudo" brings every vehicle back.
    void filtroNaGrade()
    {
        tabelaMonitor *grade = gradeComVeiculos({"AAA-1111", "BBB-2222"});
        QCOMPARE(grade->rowCount(), 2);
        // Counts the missing rows out of the two vehicles inserted: with "BBB" applied one row is
        // left, so 2 - 1 gives 1.
        const auto ocultas = [grade] { return 2 - grade->rowCount(); };
        QTest::keyClicks(caixa(), QStringLiteral("BBB"));
        QCOMPARE(ocultas(), 0);
        QTest::keyClick(caixa(), Qt::Key_Return);
        QCOMPARE(ocultas(), 1);
        botao("botaoMostrarTudo")->click();
        QCOMPARE(ocultas(), 0);
    }

    // "Ver posição no mapa" filters the grid by the plate: the box shows it, the bar opens,
    // and "Mostrar tudo" empties it and shows every row again.
    void filtroDoMapaNaCaixa()
    {
        tabelaMonitor *grade = gradeComVeiculos({"AAA-1111", "BBB-2222", "CCC-3333"});
        definir(NomeAcao::Filtro, false);
        // isHidden() tells whether the bar itself was hidden. The window is not shown in this
        // test, so isVisible() would be false whatever the switch did.
        QVERIFY(barra("toolBarFiltro")->isHidden());
        // The map's picture is not this test's business: without a session its request only
        // ends in a notice box.
        QObject::disconnect(grade, &tabelaMonitor::verMapa, nullptr, nullptr);
        // The spy must come after the disconnect above, which cuts all receivers of verMapa and
        // would cut the spy as well.
        QSignalSpy mapa(grade, &tabelaMonitor::verMapa);
        // The command acts on the current row, so the vehicle is chosen by making its cell current
        // first.
        grade->setCurrentCell(grade->buscarLinhaVeiculo(2), tabelaMonitor::ColPlaca);
        grade->cmdVerMapa();
        QCOMPARE(mapa.count(), 1);
        QCOMPARE(caixa()->text(), QStringLiteral("BBB-2222"));
        QVERIFY(!barra("toolBarFiltro")->isHidden());
        QCOMPARE(paginas()->currentIndex(), 0);
        QVERIFY(comando(QLatin1String(NomeAcao::Filtro))->isChecked());
        QCOMPARE(grade->rowCount(), 1);
        // BBB-2222 was the second vehicle; with the other two filtered out its row number becomes
        // 0.
        QCOMPARE(grade->buscarLinhaVeiculo(2), 0);

        botao("botaoMostrarTudo")->click();
        QVERIFY(caixa()->text().isEmpty());
        QCOMPARE(grade->getTextoFiltro(), QString());
        QCOMPARE(grade->rowCount(), 3);
    }

    // Both show-all buttons empty the box and the column filters.
    void mostrarTudo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("page 0") << "botaoMostrarTudo";
        QTest::newRow("page 1") << "botaoMostrarTudoColunas";
    }

    void mostrarTudo()
    {
        QFETCH(QString, nome);
        // With the text filter on by default as well, page 0 is the current one. The button of
        // page 1 is therefore clicked while its page is not showing, which works because click()
        // needs only an enabled button.
        definir(NomeAcao::FiltroColunas, true);
        caixa()->setText(QStringLiteral("ABC"));
        primeiroFiltroColuna()->setText(QStringLiteral("x"));
        botao(nome)->click();
        QVERIFY(caixa()->text().isEmpty());
        QVERIFY(primeiroFiltroColuna()->text().isEmpty());
    }

    void atalhoDoFiltro()
    {
        m_janela->show();
        // Qt delivers window shortcuts only to the active window, so the key press has to wait for
        // the activation.
        QApplication::setActiveWindow(m_janela.get());
        QVERIFY(QTest::qWaitForWindowActive(m_janela.get(), ESPERA_MS));
        caixa()->setText(QStringLiteral("ABC"));
        QTest::keyClick(m_janela.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(caixa()->hasFocus(), ESPERA_MS);
        // The old text comes up selected, so that typing after the shortcut replaces it.
        QCOMPARE(caixa()->selectedText(), QStringLiteral("ABC"));
    }

    // Ctrl+E shows the alerts summary; closing it by its own button unticks its entry.
    void docaDeAlertas()
    {
        m_janela->show();
        QApplication::setActiveWindow(m_janela.get());
        QVERIFY(QTest::qWaitForWindowActive(m_janela.get(), ESPERA_MS));
        auto *doca = m_janela->findChild<QDockWidget *>(QStringLiteral("dockAlertas"));
        QAction *acao = comando(NomeAcao::ResumoAlertas);
        // This is the object name Qt gives the close button of a dock's standard title bar. A
        // custom title bar would have no such button and the lookup would return null.
        auto *fechar
            = doca->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(fechar);
        fechar->click();
        QVERIFY(!doca->isVisible());
        QVERIFY(!acao->isChecked());
        // The shortcut toggles the entry, so the dock was closed first: pressed on an open dock,
        // the same keys would hide it.
        QTest::keyClick(m_janela.get(), Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(doca->isVisible(), ESPERA_MS);
        QVERIFY(acao->isChecked());
    }

    void barraDeStatus()
    {
        auto *login = m_janela->findChild<QLabel *>(QStringLiteral("rotuloLogin"));
        auto *fuso = m_janela->findChild<QLabel *>(QStringLiteral("rotuloFusoHorario"));
        QVERIFY(login && fuso);
        QCOMPARE(login->text(), QStringLiteral("Login:"));
        QVERIFY(fuso->text().endsWith(QLatin1Char(')')));
        QCOMPARE(m_janela->statusBar()->currentMessage(), QStringLiteral("Pronto"));
    }

    // Numbers a hand-edited or damaged store holds out of range give the defaults.
    void valoresForaDaFaixa_data()
    {
        // The stored value is a QVariant because negative numbers must reach the store as they
        // are, while the getters return unsigned values.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<uint>("esperado");
        // These four rows pin both ends of the range: 1 and 3 are kept, while their neighbours 0
        // and 4 fall back to 2.
        QTest::newRow("look and feel 0") << "lookAndFeel" << QVariant(0) << 2u;
        QTest::newRow("look and feel 4") << "lookAndFeel" << QVariant(4) << 2u;
        QTest::newRow("look and feel 3") << "lookAndFeel" << QVariant(3) << 3u;
        QTest::newRow("look and feel 1") << "lookAndFeel" << QVariant(1) << 1u;
        QTest::newRow("minutes -5") << "tempoAnaliseSemSinal" << QVariant(-5) << 30u;
        // Zero is a valid number of minutes and is kept; only the negative value gives 30.
        QTest::newRow("minutes 0") << "tempoAnaliseSemSinal" << QVariant(0) << 0u;
        QTest::newRow("count -1") << "numOcorrencias" << QVariant(-1) << 10u;
        QTest::newRow("hours -1") << "horasOcorrencias" << QVariant(-1) << 6u;
        QTest::newRow("order -3") << "ordemBuscaOcorrencia" << QVariant(-3) << 0u;
    }

    void valoresForaDaFaixa()
    {
        QFETCH(QString, chave);
        QFETCH(QVariant, guardado);
        QFETCH(uint, esperado);
        // Written before criar(), since init() built nothing for this test and the configuration
        // created there has to find the value already stored.
        loja().setValue(QStringLiteral("janConfig/") + chave, guardado);
        criar();
        // A key missing from this map would read as 0, which some rows expect as a correct result,
        // so a new key in the data needs its getter here too.
        const QMap<QString, uint> lidos{
            {QStringLiteral("lookAndFeel"), m_conf->getLookAndFeel()},
            {QStringLiteral("tempoAnaliseSemSinal"), m_conf->getTempoAnaliseSemSinal()},
            {QStringLiteral("numOcorrencias"), m_conf->getNumOcorrencias()},
            {QStringLiteral("horasOcorrencias"), m_conf->getHorasOcorrencias()},
            {QStringLiteral("ordemBuscaOcorrencia"), m_conf->getOrdemFiltro()}};
        QCOMPARE(lidos.value(chave), esperado);
    }

private:
    void criar()
    {
        // The old window is destroyed before the configuration it points to is replaced. Tests
        // also call criar() midway to reopen the window over the same store, and after that any
        // widget pointer taken earlier is dangling.
        m_janela.reset();
        m_conf = std::make_unique<cliConf>();
        // A local object, alive while the window is constructed and gone when criar() returns.
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        // A failure returns from criar() alone. When init() made the call, QTest then skips the
        // test function; a test that calls criar() itself goes on to its next line.
        QVERIFY(m_janela->construida());
    }

    sToolBar *barra(const QString &nome) const { return m_janela->findChild<sToolBar *>(nome); }

    QStringList textos(const QString &nome) const
    {
        QStringList saida;
        for (const QAction *acao : barra(nome)->actions())
            saida.append(acao->text());
        return saida;
    }

    // Only actions owned directly by the window are searched, so one with the same name inside a
    // child widget is not picked up. The result is null when there is none.
    QAction *comando(const QString &nome) const
    {
        return m_janela->findChild<QAction *>(nome, Qt::FindDirectChildrenOnly);
    }

    // A switch clicked into the given state.
    void definir(const char *nome, bool marcado)
    {
        QAction *acao = comando(QLatin1String(nome));
        // The action is first put in the opposite state so that trigger() always makes a real
        // change. For definir(Filtro, true) with the filter already on, it goes off here and the
        // click turns it on; setChecked() alone would not emit triggered().
        acao->setChecked(!marcado);
        acao->trigger();
        QCOMPARE(acao->isChecked(), marcado);
    }

    // The main window's grid with these vehicles, ids 1, 2... in the order given.
    tabelaMonitor *gradeComVeiculos(std::initializer_list<const char *> placas)
    {
        auto *grade = m_janela->findChild<tabelaMonitor *>();
        uint32_t id = 0;
        for (const char *placa : placas) {
            Equipamento equipamento;
            equipamento.placa = QLatin1String(placa);
            // The id is raised before use, so the first vehicle gets 1. Each vehicle goes both
            // into the configuration, where tests look up plates and add positions by id, and into
            // the grid, which shows its row.
            dadosVeiculo veiculo = fabricarVeiculo(++id, equipamento);
            m_conf->insVeiculo(veiculo);
            grade->insVeiculo(veiculo);
        }
        return grade;
    }

    QLineEdit *caixa() const
    {
        return m_janela->findChild<QLineEdit *>(QStringLiteral("caixaFiltro"));
    }
    QStackedWidget *paginas() const
    {
        return m_janela->findChild<QStackedWidget *>(QStringLiteral("paginasFiltro"));
    }
    QWidget *linhaColunas() const
    {
        return m_janela->findChild<QWidget *>(QStringLiteral("areaFiltrosColunas"));
    }
    QToolButton *botao(const QString &nome) const
    {
        return m_janela->findChild<QToolButton *>(nome);
    }

    QLineEdit *primeiroFiltroColuna() const { return linhaColunas()->findChild<QLineEdit *>(); }
    // Finds a column's filter by the column number kept in the field's dynamic property, not by
    // its place in the layout. A field without the property would read as 0 and match column 0;
    // with no match the result is null, and callers use the pointer unchecked.
    QLineEdit *filtroColuna(int coluna) const
    {
        for (QLineEdit *campo : linhaColunas()->findChildren<QLineEdit *>()) {
            if (campo->property("INDICE").toInt() == coluna)
                return campo;
        }
        return nullptr;
    }

    // Declared before the window on purpose: members are destroyed in reverse order, so the window
    // never outlives the configuration it points to.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteBarras)

} // namespace tst_barras

#include "tst_barras.moc"
