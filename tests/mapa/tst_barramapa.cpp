/*
 * Checks the map window's tool bar and what its actions do to the view, the scene and the map
 * picture requests. Every test gets a new sMapa over its own cliConf, and m_pedidos counts the
 * emissions of sMapa::report, one for each picture asked for. Tests switch an action with
 * setChecked and read the others back, because one mode may turn others off or on. Zoom and
 * panning are read from servidorAtual, whose m_cx and m_cy hold the centre's longitude and
 * latitude and whose m_z shrinks on zooming in.
 */
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/iconesveiculo.h"
#include "mapa/registrosmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "widgets/stoolbar.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

#include <cmath>
#include <memory>

// The map's tool bar: its actions and zoom levels, the mouse modes kept consistent, the
// panning buttons, the drawing modes switched one at a time and the vehicle pictures.
class TesteBarraMapa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The database is started before the map is built on this cliConf. The spy comes last, so
        // whatever is reported during construction is not counted and each test starts from 0.
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        m_pedidos = std::make_unique<QSignalSpy>(m_mapa.get(), &sMapa::report);
    }

    void cleanup()
    {
        // Reverse of init: the spy watches the map, and the map holds a bare pointer to m_conf, so
        // each goes before what it depends on. The database is closed while m_conf still exists.
        m_pedidos.reset();
        m_mapa.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    // Left to right, separators as "|", the zoom box as "[zoom]".
    void ordemDaBarra()
    {
        QStringList vistos;
        // Any widget action is written as "[zoom]", so a second widget placed in the bar would
        // show up as an extra entry and fail the comparison.
        for (QAction *acao : m_mapa->barraFerramentas()->actions()) {
            if (acao->isSeparator())
                vistos << QStringLiteral("|");
            else if (qobject_cast<QWidgetAction *>(acao))
                vistos << QStringLiteral("[zoom]");
            else
                vistos << acao->text();
        }
        // Texts are compared exactly, including the mnemonic ampersands and the invisible soft
        // hyphen (U+00AD) inside "veículos".
        const QStringList esperados{
            u("&Cadastro de Pontos de referências"),
            u("&Cadastro de Áreas"),
            u("&Cadastro de Áreas QZT"),
            u("&Cadastro de Rotas"),
            u("|"),
            u("Desenhar ponto de referência"),
            u("Desenhar área"),
            u("Desenhar área QZT"),
            u("Desenhar Rota"),
            u("Criar rota com os pontos atuais"),
            u("Insere um novo ponto na rota"),
            u("|"),
            u("Salvar"),
            u("Modo de edição"),
            u("Medir a distância"),
            u("Centralizar com um clique"),
            u("Aplicar Drag and Drop no mapa"),
            u("|"),
            u("[zoom]"),
            u("Aproximar"),
            u("Afastar"),
            u("Zoom por seleção"),
            u("|"),
            u("Visualizar veí\u00AD"
              "culos"),
            u("Visualizar pontos de referência. Limite de 600 pontos no login"),
            u("Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa "
              "através da tela de cadastro"),
            u("Visualizar áreas QZT"),
            u("Visualizar botões de direção"),
            u("Visualizar barra de status"),
        };
        QCOMPARE(vistos, esperados);
    }

    // The register actions belong to the window and carry status tips; the others belong to
    // the tool bar.
    void donosEDicas()
    {
        for (QAction *acao : m_mapa->barraFerramentas()->actions()) {
            if (acao->isSeparator() || qobject_cast<QWidgetAction *>(acao))
                continue;
            // Tips show no mnemonic.
            QCOMPARE(acao->toolTip(), QString(acao->text()).remove(QLatin1Char('&')));
            // The register actions are recognised by their text, mnemonic included; changing that
            // prefix would make the test expect the tool bar as their parent.
            const bool cadastro = acao->text().startsWith(u("&Cadastro"));
            // The casts give both branches one type, as the window and the tool bar are different
            // classes.
            QCOMPARE(acao->parent(), cadastro ? static_cast<QObject *>(m_mapa.get())
                                              : static_cast<QObject *>(m_mapa->barraFerramentas()));
            // Comparing two booleans checks both directions: register actions must have this tip,
            // and the others must not.
            QCOMPARE(acao->statusTip().startsWith(u("Janela para cadastro de ")), cadastro);
        }
    }

    void estadoInicial()
    {
        // Centring on click is the mouse mode the map opens with; drawing, measuring, editing,
        // dragging and zoom by selection all start off.
        const QList<std::pair<sMapa::Acao, bool>> marcadas{{sMapa::Centralizar, true},
                                                           {sMapa::VisVeiculos, true},
                                                           {sMapa::VisAreas, true},
                                                           {sMapa::VisAreasQzt, true},
                                                           {sMapa::VisBotDirecao, true},
                                                           {sMapa::VisStatusBar, true},
                                                           {sMapa::Distancia, false},
                                                           {sMapa::Editar, false},
                                                           {sMapa::DesenharArea, false},
                                                           {sMapa::DesenharRota, false},
                                                           {sMapa::DesenharPontoReferencia, false},
                                                           {sMapa::DesenharAreaQzt, false},
                                                           {sMapa::VisPontosReferencia, false},
                                                           {sMapa::DragDrop, false},
                                                           {sMapa::ZoomSelecao, false}};
        // The action's text is given as the message, so a failure tells which entry of the list
        // was wrong.
        for (const auto &par : marcadas)
            QVERIFY2(m_mapa->acaoMarcada(par.first) == par.second,
                     qPrintable(m_mapa->acao(par.first)->text()));
        // Being checked and being enabled are independent: VisAreas starts checked but disabled,
        // VisPontosReferencia unchecked but enabled.
        QVERIFY(!m_mapa->acao(sMapa::VisAreas)->isEnabled());
        QVERIFY(m_mapa->acao(sMapa::VisPontosReferencia)->isEnabled());
        // isHidden is used because the window was never shown: isVisible would be false for every
        // child, while isHidden is true only for one hidden explicitly.
        QVERIFY(m_mapa->barraProgresso()->isHidden());
    }

    void niveisDeZoom()
    {
        QComboBox *combo = m_mapa->comboZoom();
        // The tip contains a soft hyphen, as does "País" in the list below.
        QCOMPARE(combo->toolTip(), u("Ní\u00AD"
                                     "vel de zoom"));
        QStringList itens;
        for (int i = 0; i < combo->count(); ++i) {
            itens << combo->itemText(i);
            // The items carry no data, so a level is identified by its index alone.
            QVERIFY(!combo->itemData(i).isValid());
        }
        QCOMPARE(itens, QStringList({u("Rua"), u("Avenida"), u("Bairro"), u("Cidade"), u("Rodovia"),
                                     u("Estado"),
                                     u("Paí\u00AD"
                                       "s"),
                                     u("Máximo")}));
        // The last of the eight entries, so the map opens at its widest level.
        QCOMPARE(combo->currentIndex(), 7);
        QCOMPARE(combo->currentText(), u("Máximo"));
    }

    // The level already shown asks for nothing; another asks for one picture. Zooming with
    // the buttons leaves the box on the label picked.
    void escolhaDoNivel()
    {
        QComboBox *combo = m_mapa->comboZoom();
        // The signal is emitted by hand because QComboBox sends activated only for a user's
        // choice, not for setCurrentIndex. Index 7 is the level the map starts on.
        emit combo->activated(7);
        QCOMPARE(m_pedidos->count(), 0);
        // Changing the index alone asks for nothing; the single request counted below comes from
        // activated.
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        QCOMPARE(m_pedidos->count(), 1);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(9765));
        // Index 8 is one past the last entry, so it is ignored and the count stays at 1.
        emit combo->activated(8);
        QCOMPARE(m_pedidos->count(), 1);
        m_mapa->zoomIn();
        QCOMPARE(m_pedidos->count(), 2);
        // Zooming in divides by four and drops the fraction: 9765 / 4 gives 2441.
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(2441));
        QCOMPARE(combo->currentIndex(), 3);
    }

    void panoramica()
    {
        sMapaServidor *s = m_mapa->servidorAtual();
        QCOMPARE(s->m_z, uint64_t(10000000));
        const double lon0 = s->m_cx;
        const double lat0 = s->m_cy;
        m_mapa->deslocarL();
        // Half of 10000000 / 89500 degrees, about 55.866, is one step to the east.
        QVERIFY(std::fabs(s->m_cx - lon0 - 55.866) < 0.001);
        QCOMPARE(s->m_cy, lat0);
        m_mapa->deslocarO();
        // Adding a step and taking it away may leave a rounding error, hence the tolerance.
        QVERIFY(std::fabs(s->m_cx - lon0) < 1e-9);
        m_mapa->deslocarN();
        // A step north uses the divisor 114500 instead, which gives about 43.668 degrees.
        QVERIFY(std::fabs(s->m_cy - lat0 - 10000000.0 / 114500.0 * 0.5) < 1e-9);
        m_mapa->deslocarS();
        QCOMPARE(s->m_cy, lat0);
        QCOMPARE(s->m_z, uint64_t(10000000));
        // Each of the four moves asks for its own picture, even though the map ends where it
        // began.
        QCOMPARE(m_pedidos->count(), 4);
    }

    // Past a pole the latitude stays on it; the longitude goes round the globe.
    void panoramicaNosLimites()
    {
        sMapaServidor *s = m_mapa->servidorAtual();
        // Five steps north add up to about 218 degrees, far past the pole from any starting
        // latitude.
        for (int i = 0; i < 5; ++i)
            m_mapa->deslocarNE();
        QCOMPARE(s->m_cy, 90.0);
        QVERIFY(s->m_cx >= -180.0 && s->m_cx <= 180.0);
        // remainder brings the sum into -180 to 180: -49.199663 plus five steps of about 55.866 is
        // 230.13, which becomes -129.87.
        const double esperada = std::remainder(-49.199663 + 5 * 10000000.0 / 89500.0 * 0.5, 360.0);
        QVERIFY(std::fabs(s->m_cx - esperada) < 1e-9);
        // From 90, ten steps of about 43.668 degrees would go far below -90, so the latitude must
        // stop at the south pole.
        for (int i = 0; i < 10; ++i)
            m_mapa->deslocarSO();
        QCOMPARE(s->m_cy, -90.0);
        QVERIFY(s->m_cx >= -180.0 && s->m_cx <= 180.0);
    }

    void botoesDeDirecao()
    {
        // The window has to be shown, since isVisible is false for every child of a hidden window.
        m_mapa->show();
        const auto botoes = m_mapa->findChildren<QPushButton *>();
        QList<QPushButton *> direcao;
        // The direction buttons are recognised only by their 20 by 20 size. Another push button of
        // that size in the window would break the count of eight, one for each compass direction.
        for (QPushButton *b : botoes)
            if (b->size() == QSize(20, 20))
                direcao << b;
        QCOMPARE(direcao.size(), 8);
        m_mapa->acao(sMapa::VisBotDirecao)->setChecked(false);
        for (QPushButton *b : direcao)
            QVERIFY(!b->isVisible());
        m_mapa->acao(sMapa::VisBotDirecao)->setChecked(true);
        for (QPushButton *b : direcao)
            QVERIFY(b->isVisible());
        // A click on a direction button must pan once and so ask for exactly one picture.
        direcao.at(1)->click();
        QCOMPARE(m_pedidos->count(), 1);
    }

    // Distance: centre on click goes, nothing else moves.
    void medirDesmarcaCentralizar()
    {
        // A null entry is enough to make the list non-empty, so the check below shows that
        // switching the measure on clears it.
        m_mapa->view()->m_pontosDistancia.append(nullptr);
        m_mapa->acao(sMapa::Distancia)->setChecked(true);
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Centralizar));
        QVERIFY(m_mapa->view()->m_pontosDistancia.isEmpty());
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Editar));
        QVERIFY(m_mapa->acaoMarcada(sMapa::VisVeiculos));
    }

    // From zoom by selection to drag and drop: on the way centre on click comes back for a
    // moment and ends a drawing in progress.
    void zoomSelecaoParaArrasto()
    {
        // Starts a drawing first, so that there is an edited area for the later mode changes to
        // end.
        m_mapa->acao(sMapa::DesenharArea)->setChecked(true);
        QVERIFY(m_mapa->areaEditada());
        m_mapa->acao(sMapa::ZoomSelecao)->setChecked(true);
        // Two calls with a growing rectangle, as when the mouse is dragged; the selection
        // rectangle must not remain visible afterwards.
        m_mapa->setRectZoomSelecao(1, 1, 10, 10);
        m_mapa->setRectZoomSelecao(1, 1, 20, 20);
        m_mapa->acao(sMapa::DragDrop)->setChecked(true);
        QVERIFY(m_mapa->acaoMarcada(sMapa::DragDrop));
        QCOMPARE(m_mapa->view()->dragMode(), QGraphicsView::ScrollHandDrag);
        QVERIFY(!m_mapa->acaoMarcada(sMapa::ZoomSelecao));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Centralizar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Editar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::DesenharArea));
        QVERIFY(!m_mapa->areaEditada());
        QVERIFY(!m_mapa->view()->m_desenhando);
        // Covers both the abandoned area and the selection rectangle, whether the items were
        // removed or only hidden.
        for (QGraphicsItem *item : m_mapa->cena()->items())
            QVERIFY(!item->isVisible());
    }

    void desmarcarZoomSelecaoCentraliza()
    {
        // Leaves drag and drop, then zoom by selection, then editing switched on in turn, so the
        // final state cannot be right merely because nothing was set.
        m_mapa->acao(sMapa::DragDrop)->setChecked(true);
        m_mapa->acao(sMapa::ZoomSelecao)->setChecked(true);
        m_mapa->acao(sMapa::Editar)->setChecked(true);
        m_mapa->acao(sMapa::ZoomSelecao)->setChecked(false);
        // Unchecking zoom by selection falls back to centring alone, with the hand drag mode gone
        // from the view as well.
        QVERIFY(m_mapa->acaoMarcada(sMapa::Centralizar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Editar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::DragDrop));
        QCOMPARE(m_mapa->view()->dragMode(), QGraphicsView::NoDrag);
    }

    void desmarcarCentralizarSozinho()
    {
        // Takes the state of every action beforehand, so the loop below proves that only
        // Centralizar changed. No other mouse mode takes its place.
        QList<bool> antes;
        for (int a = 0; a < sMapa::QuantidadeAcoes; ++a)
            antes << m_mapa->acaoMarcada(sMapa::Acao(a));
        m_mapa->acao(sMapa::Centralizar)->setChecked(false);
        for (int a = 0; a < sMapa::QuantidadeAcoes; ++a)
            QCOMPARE(m_mapa->acaoMarcada(sMapa::Acao(a)),
                     a == sMapa::Centralizar ? false : antes[a]);
    }

    // Drawing an area while a route is drawn runs the area's start alone: the route's points
    // stay until the area mode replaces them... and the route's end operation does not run.
    void umDesenhoPorVez()
    {
        // getAreaMinima tells the two starts apart: it is not emitted when a route begins and is
        // emitted once when an area begins.
        QSignalSpy minima(m_mapa.get(), &sMapa::getAreaMinima);
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        QVERIFY(m_mapa->view()->m_desenhando);
        QVERIFY(m_mapa->acaoMarcada(sMapa::Editar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Centralizar));
        QCOMPARE(minima.count(), 0);
        // One route point is needed so that ultimoPonto can show, after the switch to the area
        // mode, that the route was not cleared.
        m_mapa->inserirPontoRota(QString(), 0, -25.0, -49.0);
        m_mapa->acao(sMapa::DesenharArea)->setChecked(true);
        QVERIFY(!m_mapa->acaoMarcada(sMapa::DesenharRota));
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharArea));
        QVERIFY(m_mapa->areaEditada());
        QVERIFY(m_mapa->ultimoPonto());
        QCOMPARE(minima.count(), 1);
        // Unchecking the active drawing drops the edited area and returns the map to centring.
        m_mapa->acao(sMapa::DesenharArea)->setChecked(false);
        QVERIFY(!m_mapa->areaEditada());
        QVERIFY(m_mapa->acaoMarcada(sMapa::Centralizar));
        QVERIFY(!m_mapa->view()->m_desenhando);
    }

    void desmarcarRotaApagaPontos()
    {
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        m_mapa->inserirPontoRota(QString(), 0, -25.0, -49.0);
        m_mapa->inserirPontoRota(QString(), 0, -25.1, -49.1);
        // Unchecking the route itself removes its points, unlike switching straight to another
        // drawing mode, which leaves them in place.
        m_mapa->acao(sMapa::DesenharRota)->setChecked(false);
        QVERIFY(!m_mapa->ultimoPonto());
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Editar));
    }

    void veiculosOcultosENovos()
    {
        // Both vehicles are registered first, but vehicle 2 gets its first position only after
        // vehicles have been hidden.
        m_conf->insVeiculo(registrosMapa::veiculo(1, 0, QStringLiteral("ABC1234")));
        m_conf->insVeiculo(registrosMapa::veiculo(2, 0, QStringLiteral("XYZ9876")));
        registrosMapa::Posicao p;
        m_mapa->insVeiculo_posicao(p.registro());
        m_mapa->acao(sMapa::VisVeiculos)->setChecked(false);
        // Hiding applies at once to a vehicle already on the map.
        QVERIFY(!m_mapa->veiculo(1)->isVisible());
        p.veioid = 2;
        m_mapa->insVeiculo_posicao(p.registro());
        // A vehicle that enters the map while the action is off must start hidden, not just those
        // present when it was switched.
        QVERIFY(!m_mapa->veiculo(2)->isVisible());
    }

    // A positions report made a route: red points, red dense lines, the trail given up.
    void trilhaViraRota()
    {
        // Three points on one meridian, at latitudes -25.3, -25.4 and -25.5; the middle one is the
        // centre expected below.
        for (int i = 0; i < 3; ++i)
            m_conf->insRelatorioPosicoes(QStringLiteral("02-01-2026 03:04:05"), 10, 1, 0, 12,
                                         -25.3 - i * 0.1, -49.3, QStringLiteral("PR"),
                                         QStringLiteral("Curitiba"), QStringLiteral("Rua"),
                                         QStringLiteral("Centro"), 1, 0, 0, 1, 0, QString(), 0,
                                         QString(), QString(), QString(), QString(), QString());
        m_mapa->carregarRelatorioPosicoes();
        // The picture is asked around the whole trail.
        QVERIFY(qAbs(m_mapa->servidorAtual()->m_cy + 25.4) < 1e-9);
        QVERIFY(qAbs(m_mapa->servidorAtual()->m_cx + 49.3) < 1e-9);
        graphicsPontoLinhas *ultimo = m_mapa->ultimoPontoTrilha();
        QVERIFY(ultimo);
        m_mapa->criarRotaComPontos();
        // The same object is now the route's last point and the trail has none: the points are
        // handed over, not copied.
        QCOMPARE(m_mapa->ultimoPonto(), ultimo);
        QVERIFY(!m_mapa->ultimoPontoTrilha());
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
        QVERIFY(m_mapa->acaoMarcada(sMapa::Editar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Centralizar));
        QVERIFY(m_mapa->view()->m_desenhando);
        int linhas = 0;
        // Walks from the last point back to the first, each line giving the point before it
        // through m_ponto1. The step expression dereferences m_linhaAnterior, so the first point,
        // which has no line, must leave through the break below.
        for (graphicsPontoLinhas *p = ultimo; p; p = p->m_linhaAnterior->m_ponto1) {
            QCOMPARE(p->brush(), QBrush(Qt::red, Qt::SolidPattern));
            if (!p->m_linhaAnterior)
                break;
            ++linhas;
            const QPen caneta = p->m_linhaAnterior->pen();
            QCOMPARE(caneta.brush(), QBrush(Qt::red, Qt::Dense4Pattern));
            QCOMPARE(caneta.width(), 4);
        }
        // Three points are joined by two lines.
        QCOMPARE(linhas, 2);
    }

    // Without a report the route is left empty.
    void semTrilhaRotaVazia()
    {
        // The drawing mode is still switched on, ready for points to be added, though there is no
        // trail to take over.
        m_mapa->criarRotaComPontos();
        QVERIFY(!m_mapa->ultimoPonto());
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
    }

    // Two maps drawing colour 3 read its picture once; a colour without a picture gives an
    // empty image, not read again.
    void iconesCompartilhados()
    {
        // The counter is not reset between tests, so only its growth is compared. That is exact
        // only if neither colour was read before; the other tests in this file use colour 0.
        const int antes = leiturasImagemVeiculo();
        const QImage tres = imagemVeiculo(3);
        QVERIFY(!tres.isNull());
        m_conf->insVeiculo(registrosMapa::veiculo(1, 3, QStringLiteral("ABC1234")));
        // A second map over the same m_conf. Being local, it is gone before cleanup closes the
        // database.
        sMapa outro(nullptr, m_conf.get());
        registrosMapa::Posicao p;
        m_mapa->insVeiculo_posicao(p.registro());
        outro.insVeiculo_posicao(p.registro());
        QCOMPARE(outro.veiculo(1)->pixmap().toImage(), m_mapa->veiculo(1)->pixmap().toImage());
        QVERIFY(imagemVeiculo(99).isNull());
        QVERIFY(imagemVeiculo(99).isNull());
        // One read for colour 3, shared by both maps, and one for the first try at colour 99; the
        // second try adds none.
        QCOMPARE(leiturasImagemVeiculo() - antes, 2);
    }

    // However narrow the legend, each ball stays on the line of the text it explains, beside
    // it, and the lines follow the width: one line when there is room, one per entry when not.
    void legendaQuebraEntreEntradas_data()
    {
        QTest::addColumn<int>("menos"); // pixels short of the one-line width
        QTest::addColumn<int>("linhas");
        // The legend has three entries, so it takes from one to three lines. One pixel short
        // already pushes the last entry down.
        QTest::newRow("lado a lado") << 0 << 1;
        QTest::newRow("a ultima desce") << 1 << 2;
        QTest::newRow("uma por linha") << 100000 << 3;
    }

    void legendaQuebraEntreEntradas()
    {
        QFETCH(int, menos);
        QFETCH(int, linhas);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        auto *legenda = m_mapa->findChild<QWidget *>(QStringLiteral("legenda"));
        QVERIFY(legenda && legenda->layout());
        // The one-line width less the shortfall, kept at 1 or more: 100000 would make it negative,
        // and it becomes 1 instead.
        const int largura = qMax(1, legenda->sizeHint().width() - menos);
        const int altura = legenda->heightForWidth(largura);
        // The geometry is given straight to the layout, so the result depends on this width and
        // not on the window's size.
        legenda->layout()->setGeometry(QRect(0, 0, largura, altura));

        const QList<QLabel *> rotulos = legenda->findChildren<QLabel *>();
        // Three entries of two labels each. The loop relies on their order as children: a ball,
        // then its text.
        QCOMPARE(rotulos.size(), 6);
        QSet<int> alturasLinhas;
        for (int i = 0; i < rotulos.size(); i += 2) {
            const QLabel *bola = rotulos.at(i);
            const QLabel *texto = rotulos.at(i + 1);
            QVERIFY(!bola->pixmap(Qt::ReturnByValue).isNull());
            QVERIFY(!texto->text().isEmpty());
            // No line of a wrapped legend ends with the bar between entries.
            QVERIFY2(!texto->text().trimmed().endsWith(QLatin1Char('|')),
                     qPrintable(texto->text()));
            // Label positions are relative to their own parent, so both are converted to the
            // legend's coordinates before being compared.
            const QRect rBola(bola->mapTo(legenda, QPoint()), bola->size());
            const QRect rTexto(texto->mapTo(legenda, QPoint()), texto->size());
            // Centred on one line (a pixel apart where their heights differ by an odd number).
            QVERIFY(qAbs(rBola.center().y() - rTexto.center().y()) <= 1);
            // QRect::right is the last pixel inside, so a difference of 1 means the two touch; up
            // to 9 is accepted.
            QVERIFY(rTexto.left() > rBola.right() && rTexto.left() - rBola.right() < 10);
            QVERIFY(rTexto.bottom() < altura);
            // The set keeps each height once, so its size is the number of lines the balls occupy.
            alturasLinhas.insert(rBola.center().y());
        }
        QCOMPARE(alturasLinhas.size(), linhas);
    }

    // Docked narrow, the map gives its legend the height of every line it wraps to.
    void legendaEstreitaInteira()
    {
        auto *legenda = m_mapa->findChild<QWidget *>(QStringLiteral("legenda"));
        QVERIFY(legenda);
        // Two thirds of the one-line width forces the legend to wrap once the window lays it out.
        m_mapa->resize(legenda->sizeHint().width() * 2 / 3, 480);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        // Guards the test's premise: if the window's minimum size kept the legend wide, nothing
        // would wrap and the checks below would prove nothing.
        QVERIFY(legenda->width() < legenda->sizeHint().width());
        QVERIFY(legenda->height() >= legenda->heightForWidth(legenda->width()));
        for (const QLabel *rotulo : legenda->findChildren<QLabel *>())
            QVERIFY(
                legenda->rect().contains(QRect(rotulo->mapTo(legenda, QPoint()), rotulo->size())));
    }

private:
    // Source literals are UTF-8, so accented texts must be decoded this way to equal those of the
    // window.
    static QString u(const char *texto) { return QString::fromUtf8(texto); }

    // Declared in order of dependence: members are destroyed from last to first, which matches the
    // order in cleanup.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sMapa> m_mapa;
    std::unique_ptr<QSignalSpy> m_pedidos;
};

VELTO_REGISTRAR_TESTE(TesteBarraMapa)
#include "tst_barramapa.moc"
