/*
 * Checks the arithmetic and request rules of one map window: pixel to coordinate and back, the
 * zoom steps, selections, distances, the choice of source, and mouse and wheel input. Each test
 * calls the window or its view, then reads the viewport fields m_cy, m_cx and m_z from
 * servidorAtual() and counts the emissions of report, which stands for a request for a picture. No
 * picture is ever delivered, so the viewport changes at once and without an answer. A call that
 * leaves the viewport as it was is expected to emit nothing.
 */
#include "comum/comando.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicslinhadistancia.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

constexpr double LAT0 = -25.53875;
constexpr double LON0 = -49.199663;
constexpr uint64_t ZOOM0 = 10000000;

} // namespace

// The map's viewport: pixels and coordinates, the zoom ladder, the zoom selection and the
// choice of map source.
class TesteGeometriaMapa : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a viewport changed by one
    // row never reaches the next. The spy is attached after the window is built and counts only
    // what is emitted from then on.
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        m_pedidos = std::make_unique<QSignalSpy>(m_mapa.get(), &sMapa::report);
    }

    // Reverse order of init: the spy watches the map, and the map was given a raw pointer to the
    // configuration, so each goes before what it refers to.
    void cleanup()
    {
        m_pedidos.reset();
        m_mapa.reset();
        m_conf.reset();
    }

    // Fixes the starting state that the other tests take for granted: main server, default centre,
    // widest zoom and port 80.
    void janelaNova()
    {
        const sMapaServidor *vista = m_mapa->servidorAtual();
        QCOMPARE(vista->getTipo(), int(sMapaServidor::ServidorPrincipal));
        QCOMPARE(vista->m_cy, LAT0);
        QCOMPARE(vista->m_cx, LON0);
        QCOMPARE(vista->m_z, ZOOM0);
        // The combo box index is the level that setZoom takes: 7 stands for 10000000, the last of
        // the levels 0 to 7.
        QCOMPARE(m_mapa->comboZoom()->currentIndex(), 7);
        QCOMPARE(m_mapa->rotuloLocal()->text(), QStringLiteral(" UF-Cidade "));
        QCOMPARE(m_mapa->getPortaServidor(), uint16_t(80));
        QCOMPARE(m_pedidos->count(), 0);
    }

    // Expected values are worked out from the spans, not copied from a run. The centre pixel is
    // (300, 300), and latitude falls as y grows, so the corner (600, 600) lies at about -69.21 and
    // 6.67.
    void pixelParaCoordenada_data()
    {
        const double spanX = double(ZOOM0) / 89500.0;
        const double spanY = double(ZOOM0) / 114500.0;
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("centro") << QPoint(300, 300) << LAT0 << LON0;
        QTest::newRow("canto") << QPoint(600, 600) << LAT0 - spanY / 2 << LON0 + spanX / 2;
        // Pixel 1 is the first with a coordinate. It lies one pixel step, span / 600, inside the
        // top left edge: about 17.98 and -104.88.
        QTest::newRow("umPixel") << QPoint(1, 1) << LAT0 + spanY / 2 - spanY / 600
                                 << LON0 - spanX / 2 + spanX / 600;
    }

    void pixelParaCoordenada()
    {
        QFETCH(QPoint, pixel);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        double lat = 99.0;
        double lon = 99.0;
        QVERIFY(m_mapa->pixelParaCoordenada(pixel, lat, lon));
        // qFuzzyCompare is relative and of no use when a value is zero. The expected coordinates
        // here are all well away from it.
        QVERIFY(qFuzzyCompare(lat, latitude));
        QVERIFY(qFuzzyCompare(lon, longitude));
    }

    // A pixel on the top or left edge has no coordinate: nothing unset reaches the caller,
    // the label keeps its text and a click there does not recentre.
    void bordaSemCoordenada_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("x0") << QPoint(0, 200);
        QTest::newRow("y0") << QPoint(200, 0);
        QTest::newRow("negativo") << QPoint(-5, -5);
    }

    void bordaSemCoordenada()
    {
        QFETCH(QPoint, pixel);
        // 99 is a value the call must overwrite: on failure both outputs are expected to be 0, so
        // a caller that ignores the result does not read leftovers.
        double lat = 99.0;
        double lon = 99.0;
        QVERIFY(!m_mapa->pixelParaCoordenada(pixel, lat, lon));
        QCOMPARE(lat, 0.0);
        QCOMPARE(lon, 0.0);
        m_mapa->rotuloCoordenadas()->setText(QStringLiteral("antes"));
        m_mapa->exibirCoordenadas(pixel.x(), pixel.y());
        QCOMPARE(m_mapa->rotuloCoordenadas()->text(), QStringLiteral("antes"));
        m_mapa->centralizar(pixel.x(), pixel.y());
        QCOMPARE(m_mapa->servidorAtual()->m_cx, LON0);
        QCOMPARE(m_pedidos->count(), 0);
    }

    // Recentring on the corner moves the centre half a span east, from -49.20 to about 6.67, and
    // asks for exactly one picture. The signal's first argument is the map itself, which tells a
    // receiver which window asked.
    void centralizarPedeImagem()
    {
        m_mapa->centralizar(600, 600);
        QVERIFY(qFuzzyCompare(m_mapa->servidorAtual()->m_cx, LON0 + double(ZOOM0) / 89500.0 / 2));
        QCOMPARE(m_pedidos->count(), 1);
        QCOMPARE(m_pedidos->at(0).at(0).value<QObject *>(), m_mapa.get());
    }

    // The offset is truncated toward zero, not floored.
    void coordenadaParaPixel()
    {
        const double umPixel = double(ZOOM0) / 89500.0 / 600.0;
        int x = 0;
        int y = 0;
        // Mind the argument order: the point is given as latitude, longitude, but the centre as
        // longitude, latitude. An offset of -1.5 pixels becomes -1 and gives 299, where flooring
        // would give 298. The cut is made before the 300 of the centre is added, since 298.5 cut
        // afterwards would also give 298.
        sMapa::coordenadaParaPixel(LAT0, LON0 - 1.5 * umPixel, LON0, LAT0, ZOOM0, x, y);
        QCOMPARE(QPoint(x, y), QPoint(299, 300));
        sMapa::coordenadaParaPixel(LAT0, LON0 + 1.5 * umPixel, LON0, LAT0, ZOOM0, x, y);
        QCOMPARE(x, 301);
        // Off the picture: not clamped.
        sMapa::coordenadaParaPixel(LAT0 - 100.0, LON0 + 150.0, LON0, LAT0, ZOOM0, x, y);
        // 100 degrees south is about 687 pixels below the centre and 150 degrees east about 805 to
        // its right, so both results pass 600.
        QVERIFY(x > 600);
        QVERIFY(y > 600);
    }

    // A step in from 39062 gives 9765 and a step out gives it back. Both ends of the ladder hold:
    // 610 goes no further in and 10000000 no further out. A zoom that is not a rung, such as 5000,
    // stays put in both directions instead of snapping to a neighbour.
    void escadaZoom_data()
    {
        QTest::addColumn<uint64_t>("inicial");
        QTest::addColumn<bool>("aproximar");
        QTest::addColumn<uint64_t>("final");
        QTest::newRow("in39062") << uint64_t(39062) << true << uint64_t(9765);
        QTest::newRow("in610") << uint64_t(610) << true << uint64_t(610);
        QTest::newRow("out10000000") << ZOOM0 << false << ZOOM0;
        QTest::newRow("out9765") << uint64_t(9765) << false << uint64_t(39062);
        QTest::newRow("foraEscada") << uint64_t(5000) << false << uint64_t(5000);
        QTest::newRow("foraEscadaIn") << uint64_t(5000) << true << uint64_t(5000);
    }

    void escadaZoom()
    {
        QFETCH(uint64_t, inicial);
        QFETCH(bool, aproximar);
        QFETCH(uint64_t, final);
        m_mapa->servidorAtual()->m_z = inicial;
        if (aproximar)
            m_mapa->zoomIn();
        else
            m_mapa->zoomOut();
        QCOMPARE(m_mapa->servidorAtual()->m_z, final);
        // A picture is requested only when the zoom really changed, so the rows that stay put
        // expect no signal.
        QCOMPARE(m_pedidos->count(), final == inicial ? 0 : 1);
    }

    // Passing false changes the zoom without asking for a picture, which lets a caller step the
    // zoom and leave the request for later.
    void zoomSemImagem()
    {
        m_mapa->zoomIn(false);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(1250000));
        QCOMPARE(m_pedidos->count(), 0);
    }

    // Valid levels run from 0 to 7. Values on either side, -1 and 8, are ignored, and choosing the
    // current level again costs no request.
    void setZoom_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<uint64_t>("zoom");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("8") << 8 << ZOOM0 << 0;
        QTest::newRow("-1") << -1 << ZOOM0 << 0;
        QTest::newRow("atual") << 7 << ZOOM0 << 0;
        QTest::newRow("0") << 0 << uint64_t(610) << 1;
        QTest::newRow("4") << 4 << uint64_t(39062) << 1;
    }

    void setZoom()
    {
        QFETCH(int, nivel);
        QFETCH(uint64_t, zoom);
        QFETCH(int, pedidos);
        m_mapa->setZoom(nivel);
        QCOMPARE(m_mapa->servidorAtual()->m_z, zoom);
        QCOMPARE(m_pedidos->count(), pedidos);
    }

    // A 300-pixel selection halves the zoom; the result lies off the ladder.
    void zoomSelecao()
    {
        // The new zoom is the old one times width / 600: 10000000 * 300 / 600 = 5000000. The
        // selection is centred on (300, 300), the middle of the picture.
        m_mapa->calcularZoomSelecao(300, 300, 300);
        QCOMPARE(m_mapa->servidorAtual()->m_z, ZOOM0 / 2);
        QCOMPARE(m_pedidos->count(), 1);
        // 5000000 is not a rung, so stepping in and out leaves it alone and the count stays at the
        // one request of the selection.
        m_mapa->zoomIn();
        m_mapa->zoomOut();
        QCOMPARE(m_mapa->servidorAtual()->m_z, ZOOM0 / 2);
        QCOMPARE(m_pedidos->count(), 1);
    }

    // A selection centred on the edge keeps the centre; one too wide keeps the zoom.
    void zoomSelecaoForaDosLimites()
    {
        // x = 0 has no coordinate, so the centre stays. A width of 1200 would double the zoom to
        // 20000000, beyond the widest level, so the zoom stays as well. With nothing changed, no
        // picture is asked for.
        m_mapa->calcularZoomSelecao(0, 300, 1200);
        QCOMPARE(m_mapa->servidorAtual()->m_cx, LON0);
        QCOMPARE(m_mapa->servidorAtual()->m_z, ZOOM0);
        QCOMPARE(m_pedidos->count(), 0);
    }

    // Showing a place moves the centre but never widens the view: a window already at 610 keeps
    // it, while one at 10000000 comes in to 1220, the zoom used when the caller gives none.
    void verMapaSoAproxima()
    {
        m_mapa->servidorAtual()->m_z = 610;
        m_mapa->verMapa(-23.5, -46.6, false);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(610));
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -23.5);
        QCOMPARE(m_mapa->servidorAtual()->m_cx, -46.6);
        QCOMPARE(m_pedidos->count(), 1);
        m_mapa->servidorAtual()->m_z = ZOOM0;
        m_mapa->verMapa(-23.5, -46.6, false);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(1220));
    }

    // The settings number the sources 0 main server, 1 MapServer, 2 portal; the records
    // 0 portal, 1 main server, 2 MapServer.
    void numeracaoDasFontes()
    {
        QCOMPARE(sMapaServidor::tipoDaConfiguracao(0), sMapaServidor::ServidorPrincipal);
        QCOMPARE(sMapaServidor::tipoDaConfiguracao(1), sMapaServidor::MapServer);
        QCOMPARE(sMapaServidor::tipoDaConfiguracao(2), sMapaServidor::Portal);
        // A setting outside 0 to 2 falls back to the main server. The loop then checks that each
        // type survives the trip to its setting and back, which fails if only one of the two
        // mappings is changed.
        QCOMPARE(sMapaServidor::tipoDaConfiguracao(9), sMapaServidor::ServidorPrincipal);
        for (auto tipo :
             {sMapaServidor::Portal, sMapaServidor::ServidorPrincipal, sMapaServidor::MapServer})
            QCOMPARE(sMapaServidor::tipoDaConfiguracao(sMapaServidor::configuracaoDoTipo(tipo)),
                     tipo);
    }

    // The permitted sources are a bit mask indexed by the setting's number: bit 1 (0x2) allows
    // MapServer and bit 2 (0x4) the portal. A configured source whose bit is missing is replaced
    // by the main server, and that replacement is written back to the settings as 0. The main
    // server needs no bit of its own, as the last row has 0x6.
    void escolhaDaFonte_data()
    {
        QTest::addColumn<uint32_t>("configurado");
        QTest::addColumn<uint32_t>("permitidos");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<uint32_t>("gravado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("porta");
        QTest::newRow("mapServerPermitido") << 1u << 0x2u << int(sMapaServidor::MapServer) << 1u
                                            << QStringLiteral("10.1.2.3:8080") << 8080;
        QTest::newRow("mapServerSemBit")
            << 1u << 0x4u << int(sMapaServidor::ServidorPrincipal) << 0u << QString() << 80;
        QTest::newRow("portalPermitido") << 2u << 0x4u << int(sMapaServidor::Portal) << 2u
                                         << QStringLiteral("portal.exemplo") << 80;
        QTest::newRow("principal")
            << 0u << 0x6u << int(sMapaServidor::ServidorPrincipal) << 0u << QString() << 80;
    }

    // A change of source keeps the view.
    void escolhaDaFonte()
    {
        QFETCH(uint32_t, configurado);
        QFETCH(uint32_t, permitidos);
        QFETCH(int, tipo);
        QFETCH(uint32_t, gravado);
        QFETCH(QString, host);
        QFETCH(int, porta);
        m_conf->setTipoServidorMapa(configurado);
        m_conf->setServidoresMapaPermitidos(permitidos);
        m_conf->setMapaMapServerEnd(QStringLiteral("10.1.2.3"));
        m_conf->setMapaGeoportalEnd(QStringLiteral("portal.exemplo"));
        // A zoom other than the default, so that a record freshly built with default values would
        // be noticed after the switch.
        m_mapa->servidorAtual()->m_z = 9765;
        m_mapa->configServMapa();
        const sMapaServidor *atual = m_mapa->servidorAtual();
        QCOMPARE(atual->getTipo(), tipo);
        QCOMPARE(m_conf->getTipoServidorMapa(), gravado);
        // The MapServer address was set without a port and comes back with 8080 added. The
        // portal's address comes back unchanged and uses port 80.
        QCOMPARE(atual->getHost(), host);
        QCOMPARE(int(m_mapa->getPortaServidor()), porta);
        QCOMPARE(atual->m_z, uint64_t(9765));
        QCOMPARE(atual->m_cx, LON0);
        QCOMPARE(atual->m_w, 600);
    }

    // Kilometres with two rounded decimals appear only above 10000 m: 12345.6 gives 12.35 km.
    // Exactly 10000 is still in metres, and metres are cut, not rounded, so 850.9 reads 850.
    void distanciaTextos_data()
    {
        QTest::addColumn<double>("metros");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("total");
        QTest::newRow("km") << 12345.6 << QStringLiteral("Distância = 12.35 km")
                            << QStringLiteral("Distância Total = 12.35 km");
        QTest::newRow("metros") << 850.9 << QStringLiteral("Distância = 850 metros")
                                << QStringLiteral("Distância Total = 850 metros");
        QTest::newRow("limite") << 10000.0 << QStringLiteral("Distância = 10000 metros")
                                << QStringLiteral("Distância Total = 10000 metros");
    }

    void distanciaTextos()
    {
        QFETCH(double, metros);
        QFETCH(QString, texto);
        QFETCH(QString, total);
        QCOMPARE(graphicsViewMapa::textoDistancia(metros), texto);
        QCOMPARE(graphicsViewMapa::textoDistanciaTotal(metros), total);
    }

    // Two equal points are 0 m apart, not NaN, though the cosine may round past 1.
    void distanciaPontosIguais_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("curitiba") << LAT0 << LON0;
        QTest::newRow("arredonda") << -23.561414 << -46.655881;
        QTest::newRow("equador") << 0.0 << 0.0;
        QTest::newRow("polo") << 90.0 << 10.0;
    }

    void distanciaPontosIguais()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const double d = graphicsViewMapa::distanciaEntre(latitude, longitude, latitude, longitude);
        QVERIFY(!std::isnan(d));
        // The limit is not zero because the arc cosine is steep near 1: a cosine one rounding step
        // short, about 1.1e-16, already gives an angle of 1.5e-8 rad, or some 0.1 m on this
        // sphere.
        QVERIFY(d < 1.0);
    }

    void distanciaConhecida()
    {
        // One degree of latitude on a sphere of radius 6372000 m.
        const double d = geometriaMapa::distanciaEntre(0.0, 0.0, 1.0, 0.0);
        // The expected length is about 111212.38 m. Another radius, such as 6371000, would be off
        // by some 17 m and fail.
        QVERIFY(std::fabs(d - 6372000.0 * M_PI / 180.0) < 0.01);
    }

    // Checking the distance tool unchecks the centring tool. Each point is appended to the view's
    // list before medirEm is called for it. Three points give two lines, since the first has no
    // predecessor to be joined to.
    void medicao()
    {
        graphicsViewMapa *view = m_mapa->view();
        m_mapa->acao(sMapa::Distancia)->setChecked(true);
        QCOMPARE(m_mapa->acaoMarcada(sMapa::Centralizar), false);
        for (const QPoint &p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)}) {
            auto *ponto = new graphicsPontoLinhas(m_mapa->cena(), view, QString(), 0, 0, 0, true,
                                                  graphicsPontoLinhas::Distancia);
            ponto->hide();
            view->m_pontosDistancia.append(ponto);
            view->medirEm(p);
        }
        QCOMPARE(view->m_linhasDistancia.size(), 2);
        QVERIFY(
            view->m_linhasDistancia.at(0)->m_distancia.startsWith(QStringLiteral("Distância = ")));
        QVERIFY(view->m_distanciaTotal > 0.0);
        QCOMPARE(view->m_textoTotal, graphicsViewMapa::textoDistanciaTotal(view->m_distanciaTotal));
        // Leaving the tool discards the measurement: the total returns to 0 and the lines are
        // removed, so a new one starts from nothing.
        m_mapa->acao(sMapa::Distancia)->setChecked(false);
        QCOMPARE(view->m_distanciaTotal, 0.0);
        QVERIFY(view->m_linhasDistancia.isEmpty());
    }

    // A hand drag released where it started does not pan; one released elsewhere pans by the
    // offset and asks for a picture.
    void arrastoAMao()
    {
        graphicsViewMapa *view = m_mapa->view();
        view->resize(700, 700);
        m_mapa->acao(sMapa::DragDrop)->setChecked(true);
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Centralizar));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(m_pedidos->count(), 0);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(160, 100));
        QCOMPARE(m_pedidos->count(), 1);
        // Dragging the picture 60 pixels to the right moves the centre west by 60 / 600 of the
        // span, about 11.17 degrees. A purely horizontal drag must leave the latitude exactly
        // equal.
        QVERIFY(qFuzzyCompare(m_mapa->servidorAtual()->m_cx,
                              LON0 - double(ZOOM0) / 89500.0 * (60.0 / 600.0)));
        QCOMPARE(m_mapa->servidorAtual()->m_cy, LAT0);
    }

    // The wheel steps the zoom; outside the picture it asks for no picture.
    void roda()
    {
        graphicsViewMapa *view = m_mapa->view();
        view->resize(700, 700);
        // Builds a wheel event by hand to choose position and direction. A delta of 120 is one
        // notch of a common wheel; positive zooms in, negative out. sendEvent returns after the
        // event was handled, so the zoom can be checked at once.
        const auto girar = [view](const QPoint &p, int delta) {
            QWheelEvent evento(QPointF(p), QPointF(view->viewport()->mapToGlobal(p)), QPoint(),
                               QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
            QCoreApplication::sendEvent(view->viewport(), &evento);
        };
        // The zoom changes even with the pointer off the picture, from 10000000 to 1250000; only
        // the request is left out. The second turn, over the picture, goes back and makes the
        // single request counted.
        girar(QPoint(650, 650), 120);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(1250000));
        QCOMPARE(m_pedidos->count(), 0);
        girar(QPoint(300, 300), -120);
        QCOMPARE(m_mapa->servidorAtual()->m_z, ZOOM0);
        QCOMPARE(m_pedidos->count(), 1);
    }

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sMapa> m_mapa;
    std::unique_ptr<QSignalSpy> m_pedidos;
};

VELTO_REGISTRAR_TESTE(TesteGeometriaMapa)
#include "tst_geometriamapa.moc"
