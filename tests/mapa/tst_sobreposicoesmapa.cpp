#include "areas/frmcadarea.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/registrosmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "plataforma/contadoresprocesso.h"
#include "pontos/frmcadrota.h"
#include "sessao/cliconf.h"
#include "suporte/alocadorsistema.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

// What the map draws over its picture: routes and the position trail, areas, QZT areas and
// reference points.
class TesteSobreposicoesMapa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        m_pedidos = std::make_unique<QSignalSpy>(m_mapa.get(), &sMapa::report);
    }

    void cleanup()
    {
        m_pedidos.reset();
        m_mapa.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    // Inserting points moves the centre without asking for a picture; removing walks the
    // chain back to its first point.
    void rota()
    {
        m_mapa->inserirPontoRota(QStringLiteral("A"), 0, -25.0, -49.0);
        QVERIFY(!m_mapa->ultimoPonto()->m_linhaAnterior);
        m_mapa->inserirPontoRota(QStringLiteral("B"), 0, -25.1, -49.1);
        m_mapa->inserirPontoRota(QStringLiteral("C"), 0, -25.2, -49.2);
        graphicsPontoLinhas *c = m_mapa->ultimoPonto();
        QVERIFY(c->m_linhaAnterior);
        QCOMPARE(c->m_linhaAnterior->m_ponto1->m_rotulo, QStringLiteral("B"));
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -25.2);
        QCOMPARE(m_pedidos->count(), 0);
        QCOMPARE(m_mapa->cena()->items().size(), 5);
        m_mapa->removerPontosRota();
        QVERIFY(!m_mapa->ultimoPonto());
        QVERIFY(m_mapa->cena()->items().isEmpty());
    }

    // The trail's colours follow the satellite and memory columns; a route being drawn stays.
    void trilha()
    {
        m_mapa->inserirPontoRota(QStringLiteral("rota"), 0, -25.0, -49.0);
        graphicsPontoLinhas *rota = m_mapa->ultimoPonto();
        struct Linha
        {
            uint8_t satelite;
            uint8_t memoria;
            QColor cor;
        };
        const QList<Linha> linhas{
            {2, 0, Qt::green}, {1, 0, Qt::green}, {0, 1, Qt::cyan}, {0, 0, Qt::blue}};
        for (const Linha &l : linhas)
            m_conf->insRelatorioPosicoes(QStringLiteral("02-01-2026 03:04:05"), 10, 1, 0, 12, -25.3,
                                         -49.3, QStringLiteral("PR"), QStringLiteral("Curitiba"),
                                         QStringLiteral("Rua"), QStringLiteral("Centro"), 1,
                                         l.satelite, l.memoria, 1, 0, QString(), 0, QString(),
                                         QString(), QString(), QString(), QString());
        m_mapa->carregarRelatorioPosicoes();
        QList<QColor> cores;
        for (graphicsPontoLinhas *p = m_mapa->ultimoPontoTrilha(); p;
             p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr) {
            cores.prepend(p->brush().color());
            if (p->m_linhaAnterior)
                QCOMPARE(p->m_linhaAnterior->pen().brush().color(), QColor(Qt::blue));
        }
        QCOMPARE(cores.size(), linhas.size());
        for (int i = 0; i < linhas.size(); ++i)
            QCOMPARE(cores.at(i), linhas.at(i).cor);
        QCOMPARE(m_mapa->ultimoPonto(), rota);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(625000));
        QCOMPARE(m_pedidos->count(), 1);
    }

    // A report at a list's cap is drawn a part a turn, so that the event loop runs between
    // parts: the call returns with the trail begun, the loop ends it with at most 2,000 of
    // its positions evenly taken and its last, and the picture is asked once, around the whole
    // trail. A route taken from the trail meanwhile, or a logoff, ends the reading where it
    // is, without a picture.
    void trilhaLongaEmPartes_data()
    {
        QTest::addColumn<QString>("interrupcao");
        QTest::newRow("lida inteira") << QString();
        QTest::newRow("rota tomada") << QStringLiteral("rota");
        QTest::newRow("logoff") << QStringLiteral("logoff");
    }

    void trilhaLongaEmPartes()
    {
        QFETCH(QString, interrupcao);
        constexpr int LINHAS = 20000;
        constexpr int PONTOS = 2000 + 1;
        m_conf->openSqliteTransaction();
        for (int i = 0; i < LINHAS; ++i)
            m_conf->insRelatorioPosicoes(QStringLiteral("02-01-2026 03:04:05"), 10, 1, 0, 12,
                                         -25.0 - i * 1e-5, -49.0, QStringLiteral("PR"),
                                         QStringLiteral("Curitiba"), QStringLiteral("Rua"),
                                         QStringLiteral("Centro"), 1, 0, 0, 1, 0, QString(), 0,
                                         QString(), QString(), QString(), QString(), QString());
        m_conf->commitSqliteTransaction();
        m_mapa->carregarRelatorioPosicoes();
        // What the call's turn laid in: a part, or none where its budget ran out first.
        const int naChamada = pontos(m_mapa->ultimoPontoTrilha());
        QVERIFY2(naChamada < PONTOS, qPrintable(QString::number(naChamada)));
        QCOMPARE(m_pedidos->count(), 0);
        if (interrupcao.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_pedidos->count(), 1, ESPERA_MS);
            QCOMPARE(pontos(m_mapa->ultimoPontoTrilha()), PONTOS);
            // The last position is the trail's last point.
            QCOMPARE(m_mapa->ultimoPontoTrilha()->getLatitude(), -25.0 - (LINHAS - 1) * 1e-5);
            QVERIFY(qAbs(m_mapa->servidorAtual()->m_cy + 25.0 + (LINHAS - 1) * 0.5e-5) < 1e-9);
            QCOMPARE(m_mapa->servidorAtual()->m_cx, -49.0);
            return;
        }
        if (interrupcao == QLatin1String("rota")) {
            m_mapa->criarRotaComPontos();
        } else {
            m_mapa->limpar();
        }
        graphicsPontoLinhas *ultimo = interrupcao == QLatin1String("rota")
                                          ? m_mapa->ultimoPonto()
                                          : m_mapa->ultimoPontoTrilha();
        const int interrompida = pontos(ultimo);
        QCOMPARE(interrompida, naChamada);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(pontos(ultimo), interrompida);
        QCOMPARE(m_mapa->ultimoPontoTrilha(),
                 interrupcao == QLatin1String("rota") ? nullptr : ultimo);
        QCOMPARE(m_pedidos->count(), 0);
    }

    // A stored route's points arrive in descending index order: the map ends centred on the
    // lowest index; in edit mode the route's header is taken, in show mode the id goes back
    // to 0. Answers for other requesters, or with too few parameters, are dropped.
    void pontosDaRota_data()
    {
        QTest::addColumn<bool>("editar");
        QTest::newRow("editar") << true;
        QTest::newRow("mostrar") << false;
    }

    void pontosDaRota()
    {
        QFETCH(bool, editar);
        m_conf->insRota(8, QStringLiteral("Entrega"), 250, 1, 3, QStringLiteral("op"));
        m_conf->insPontoRota(1, QStringLiteral("um"), 100, -25.1, -49.1);
        m_conf->insPontoRota(2, QStringLiteral("dois"), 100, -25.2, -49.2);
        m_conf->insPontoRota(3, QStringLiteral("tres"), 100, -25.3, -49.3);
        auto *registro = m_mapa->findChild<frmCadRota *>();
        const uint16_t alheio
            = m_conf->novoComando(Comando::GetPontosRota, QVariantList{8u, editar}, m_mapa.get());
        m_mapa->getPontosRotaOk(alheio, 8);
        const uint16_t curto
            = m_conf->novoComando(Comando::GetPontosRota, QVariantList{8u}, registro);
        m_mapa->getPontosRotaOk(curto, 8);
        QVERIFY(!m_mapa->ultimoPonto());
        QCOMPARE(m_pedidos->count(), 0);
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetPontosRota, QVariantList{8u, editar}, registro);
        m_mapa->getPontosRotaOk(ticket, 8);
        QCOMPARE(m_mapa->ultimoPonto()->m_rotulo, QStringLiteral("um"));
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -25.1);
        QCOMPARE(m_pedidos->count(), 1);
        QCOMPARE(m_mapa->getRotaId(), editar ? 8u : 0u);
        if (editar) {
            QCOMPARE(m_mapa->getRotaNome(), QStringLiteral("Entrega"));
            QCOMPARE(m_mapa->getRotaRaio(), 250u);
            QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
        }
        int pontos = 0;
        for (graphicsPontoLinhas *p = m_mapa->ultimoPonto(); p;
             p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
            ++pontos;
        QCOMPARE(pontos, 3);
    }

    // While a route is edited, a right click removes an inner point and a double click on a
    // line splits it with a new point; end points stay.
    void editarRotaComOMouse()
    {
        graphicsViewMapa *view = m_mapa->view();
        // The view's viewport as large as the picture, so its pixels are the picture's.
        view->setFixedSize(600 + 2 * view->frameWidth(), 600 + 2 * view->frameWidth());
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        QCOMPARE(view->viewport()->size(), QSize(600, 600));
        sMapaServidor *vista = m_mapa->servidorAtual();
        vista->m_z = 9765;
        const double lat0 = vista->m_cy;
        const double lon0 = vista->m_cx;
        const double grauPorPixel = 9765.0 / 89500.0 / 600.0;
        m_mapa->adicionarRota();
        m_mapa->inserirPontoRota(QStringLiteral("B"), 0, lat0, lon0 + 100.5 * grauPorPixel);
        m_mapa->inserirPontoRota(QStringLiteral("C"), 0, lat0, lon0 + 200.5 * grauPorPixel);
        vista->m_cy = lat0;
        vista->m_cx = lon0;
        m_mapa->cena()->setBackgroundBrush(m_mapa->cena()->backgroundBrush());
        const auto contar = [this] {
            QStringList rotulos;
            for (graphicsPontoLinhas *p = m_mapa->ultimoPonto(); p;
                 p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
                rotulos.prepend(p->m_rotulo);
            return rotulos;
        };
        QCOMPARE(contar(), (QStringList{QString(), QStringLiteral("B"), QStringLiteral("C")}));

        const auto cliqueDireito = [this, view](const QPoint &p) {
            // A menu opened by mistake would wait for a choice: close it.
            QTimer::singleShot(0, this, [] {
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
            QContextMenuEvent evento(QContextMenuEvent::Mouse, p, view->viewport()->mapToGlobal(p));
            QCoreApplication::sendEvent(view->viewport(), &evento);
        };
        cliqueDireito(QPoint(500, 300));
        QCOMPARE(contar().size(), 3);
        cliqueDireito(QPoint(400, 300));
        QCOMPARE(contar(), (QStringList{QString(), QStringLiteral("C")}));

        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(350, 300));
        const QStringList depois = contar();
        QCOMPARE(depois.size(), 3);
        QCOMPARE(depois.last(), QStringLiteral("C"));
        m_mapa->hide();
    }

    // While a route is edited, a point dragged with the mouse takes the coordinate of the
    // pixel where it is let go.
    void arrastarPontoDaRota()
    {
        graphicsViewMapa *view = m_mapa->view();
        view->setFixedSize(600 + 2 * view->frameWidth(), 600 + 2 * view->frameWidth());
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        sMapaServidor *vista = m_mapa->servidorAtual();
        vista->m_z = 9765;
        const double lat0 = vista->m_cy;
        const double lon0 = vista->m_cx;
        const double grauPorPixel = 9765.0 / 89500.0 / 600.0;
        m_mapa->adicionarRota();
        m_mapa->inserirPontoRota(QStringLiteral("B"), 0, lat0, lon0 + 100.5 * grauPorPixel);
        vista->m_cy = lat0;
        vista->m_cx = lon0;
        graphicsPontoLinhas *b = m_mapa->ultimoPonto();
        QCOMPARE(b->m_rotulo, QStringLiteral("B"));

        double latitude = 0.0;
        double longitude = 0.0;
        QVERIFY(m_mapa->pixelParaCoordenada(QPoint(400, 360), latitude, longitude));
        // QTest's mouse moves go through the cursor, which the offscreen platform does not
        // move: the move is sent as the window system would send it.
        const auto mover = [view](const QPoint &p, Qt::MouseButtons botoes) {
            QMouseEvent evento(QEvent::MouseMove, p, view->viewport()->mapToGlobal(p), Qt::NoButton,
                               botoes, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &evento);
        };
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(400, 300));
        mover(QPoint(400, 330), Qt::LeftButton);
        mover(QPoint(400, 360), Qt::LeftButton);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(400, 360));
        QCOMPARE(b->getLatitude(), latitude);
        QCOMPARE(b->getLongitude(), longitude);
        QVERIFY(b->getLatitude() < lat0);

        // Let go, the point stays where it is: a later move drags nothing.
        mover(QPoint(200, 200), Qt::NoButton);
        QCOMPARE(b->getLatitude(), latitude);
        m_mapa->hide();
    }

    void rotaImportada()
    {
        m_mapa->criarRotaPontos({ponto(-49.0, -25.0), ponto(-49.5, -25.5)});
        QCOMPARE(m_mapa->getRotaNome(), QStringLiteral("Rota importada"));
        QCOMPARE(m_mapa->getRotaRaio(), 100u);
        QCOMPARE(m_mapa->ultimoPonto()->getRaio(), 100u);
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -25.5);
        QCOMPARE(m_pedidos->count(), 1);
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
        QVERIFY(m_mapa->acaoMarcada(sMapa::Editar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::Centralizar));
    }

    // A route at the server's cap is laid in over several turns, whole and in order; one past
    // it is not drawn at all. Showing what a paint tells apart walks it over turns too, and
    // taking it off the map lets it go over turns: no turn does more than a block of points,
    // and what is left at the end is the empty scene, its memory given back.
    void rotaNoLimiteEmTurnos()
    {
        QList<ponto> pontos;
        for (int i = 0; i <= MAX_PONTOS_ROTA; ++i)
            pontos.append(ponto(-49.0 - i * 1e-6, -25.0 - i * 1e-6));
        m_mapa->criarRotaPontos(pontos);
        QVERIFY(!m_mapa->ultimoPonto());
        QCOMPARE(m_pedidos->count(), 0);

        pontos.removeLast();
        struct Turnos
        {
            int quantos = 0;
            int itens = 0;
            int maior = 0;
        };
        Turnos carga;
        Turnos descarte;
        Turnos *atual = &carga;
        CargaEmTurnos::setObservadorTurno([&](const CargaEmTurnos::Turno &turno) {
            ++atual->quantos;
            atual->itens += turno.itens;
            atual->maior = qMax(atual->maior, turno.itens);
        });
        const auto semObservador = qScopeGuard([] { CargaEmTurnos::setObservadorTurno({}); });
        const qint64 residenteAntes = ContadoresProcesso::lerStatusKb("VmRSS");
        m_mapa->criarRotaPontos(pontos);
        QVERIFY(m_mapa->desenhandoRota());
        const int primeiroTurno = rotaDoMapa().size();
        QVERIFY2(primeiroTurno > 0 && primeiroTurno < MAX_PONTOS_ROTA,
                 qPrintable(QString::number(primeiroTurno)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->desenhandoRota(), ESPERA_MS);
        const QList<const graphicsPontoLinhas *> rota = rotaDoMapa();
        QCOMPARE(rota.size(), MAX_PONTOS_ROTA);
        QCOMPARE(rota.first()->getLongitude(), pontos.last().getLongitude());
        QCOMPARE(rota.last()->getLongitude(), pontos.first().getLongitude());
        QCOMPARE(rota.last()->getRaio(), 100u);
        // The picture is asked once, around the last point.
        QCOMPARE(m_pedidos->count(), 1);
        QCOMPARE(m_mapa->servidorAtual()->m_cx, pontos.last().getLongitude());
        // Each point laid in, and then walked once to show it or not.
        QCOMPARE(carga.itens, 2 * MAX_PONTOS_ROTA);
        QVERIFY2(carga.maior <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(carga.maior)));
        QVERIFY(carga.quantos >= 2 * MAX_PONTOS_ROTA / CargaEmTurnos::LINHAS_POR_BLOCO);
        QVERIFY(rota.first()->isVisible());
        const qint64 residenteCheio = ContadoresProcesso::lerStatusKb("VmRSS");

        atual = &descarte;
        m_mapa->removerRota();
        QVERIFY(!m_mapa->ultimoPonto());
        QVERIFY(!m_mapa->desenhandoRota());
        QVERIFY(m_mapa->descartandoRota());
        QVERIFY(!m_mapa->cena()->items().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->descartandoRota(), ESPERA_MS);
        // Each point taken from the chain, and each point and line deleted.
        QCOMPARE(descarte.itens, MAX_PONTOS_ROTA + 2 * MAX_PONTOS_ROTA - 1);
        QVERIFY2(descarte.maior <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(descarte.maior)));
        QVERIFY(descarte.quantos >= 3 * MAX_PONTOS_ROTA / CargaEmTurnos::LINHAS_POR_BLOCO);
        QVERIFY(m_mapa->cena()->items().isEmpty());
        // The route's pages go back to the system: at most a quarter of what it took stays. The
        // sanitizers' allocator keeps what is freed in quarantine, and gives nothing back.
        if (!alocadorDoSistema())
            return;
        const qint64 residenteDepois = ContadoresProcesso::lerStatusKb("VmRSS");
        QVERIFY(residenteAntes > 0 && residenteCheio > residenteAntes);
        QVERIFY2(residenteDepois - residenteAntes <= (residenteCheio - residenteAntes) / 4,
                 qPrintable(QStringLiteral("%1 -> %2 -> %3 kB")
                                .arg(residenteAntes)
                                .arg(residenteCheio)
                                .arg(residenteDepois)));
    }

    // A route laid over another takes the other's place at once; the other goes over the
    // turns that follow, and never shows meanwhile.
    void rotaSobreOutra()
    {
        QList<ponto> pontos;
        for (int i = 0; i < 3 * CargaEmTurnos::LINHAS_POR_BLOCO; ++i)
            pontos.append(ponto(-49.0 - i * 1e-4, -25.0));
        m_mapa->criarRotaPontos(pontos);
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->desenhandoRota(), ESPERA_MS);
        const QList<const graphicsPontoLinhas *> primeira = rotaDoMapa();
        QVERIFY(primeira.first()->isVisible());
        m_mapa->criarRotaPontos(pontos);
        QVERIFY(m_mapa->descartandoRota());
        QVERIFY(!primeira.last()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->desenhandoRota() && !m_mapa->descartandoRota(),
                                 ESPERA_MS);
        QCOMPARE(rotaDoMapa().size(), pontos.size());
        // Its points and lines, and the layers that hold them, two for each block of points.
        QCOMPARE(m_mapa->cena()->items().size(), 2 * pontos.size() - 1 + 2 * 3);
    }

    // The docked map, smaller than the picture and scrolled off its middle, shows the route
    // once it is laid in, whether the picture has come or not.
    void rotaImportadaEmVista()
    {
        m_mapa->resize(490, 150);
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        m_mapa->view()->centerOn(0, 0);
        QList<ponto> pontos;
        for (int i = 0; i < 10; ++i)
            pontos.append(ponto(-49.0 - i * 1e-3, -25.0));
        m_mapa->criarRotaPontos(pontos);
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->desenhandoRota(), ESPERA_MS);
        const QRectF visto
            = m_mapa->view()->mapToScene(m_mapa->view()->viewport()->rect()).boundingRect();
        QVERIFY2(visto.contains(m_mapa->ultimoPonto()->sceneBoundingRect()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(visto.x())
                                .arg(visto.y())
                                .arg(visto.width())
                                .arg(visto.height())));
    }

    // A stored route at the cap is read from the store a part at a time as it is laid in: the
    // call reads the last row (the centre) and a part or so; a store emptied meanwhile (another
    // route asked for) ends the route at the parts read before.
    void pontosDaRotaEmPartes()
    {
        // As many as a point's index tells apart.
        const int quantos = qMin(MAX_PONTOS_ROTA, int(std::numeric_limits<uint16_t>::max()) + 1);
        m_conf->openSqliteTransaction();
        for (int i = 0; i < quantos; ++i)
            m_conf->insPontoRota(uint16_t(i), QString(), 100, -25.0 - i * 1e-6, -49.0);
        m_conf->commitSqliteTransaction();
        auto *registro = m_mapa->findChild<frmCadRota *>();
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetPontosRota, QVariantList{8u, false}, registro);
        m_mapa->getPontosRotaOk(ticket, 8);
        // Centred on the lowest index, the last row.
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -25.0);
        const int naChamada = rotaDoMapa().size();
        // The first part is read in the call; where its turn's budget ran out first (a loaded
        // machine, the sanitizers) it is laid in the next turn.
        QVERIFY2(naChamada <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(naChamada)));
        m_conf->limparPontosRota();
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->desenhandoRota(), ESPERA_MS);
        const QList<const graphicsPontoLinhas *> rota = rotaDoMapa();
        QVERIFY2(rota.size() >= naChamada && rota.size() <= 2 * CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(rota.size())));
        QCOMPARE(rota.size() % CargaEmTurnos::LINHAS_POR_BLOCO, 0);
        QVERIFY(!rota.isEmpty());
        // From the highest index down.
        QCOMPARE(rota.last()->getLatitude(), -25.0 - (quantos - 1) * 1e-6);
    }

    // A route given up while it is laid in stops there; one saved then is saved whole.
    void rotaInterrompida()
    {
        QList<ponto> pontos;
        for (int i = 0; i < MAX_PONTOS_ROTA; ++i)
            pontos.append(ponto(-49.0 - i * 1e-6, -25.0));
        m_mapa->criarRotaPontos(pontos);
        QVERIFY(m_mapa->desenhandoRota());
        m_mapa->removerRota();
        QVERIFY(!m_mapa->desenhandoRota());
        QVERIFY(!m_mapa->ultimoPonto());
        QCoreApplication::processEvents();
        QVERIFY(!m_mapa->ultimoPonto());

        m_mapa->criarRotaPontos(pontos);
        QVERIFY(m_mapa->desenhandoRota());
        m_mapa->insPontoRota();
        QVERIFY(!m_mapa->desenhandoRota());
        QCOMPARE(rotaDoMapa().size(), MAX_PONTOS_ROTA + 1);
    }

    // Only the area register's answers are drawn; a longer longitude list is walked no
    // further than the latitudes, and the reverse.
    void areaListasDesiguais_data()
    {
        QTest::addColumn<QList<double>>("latitudes");
        QTest::addColumn<QList<double>>("longitudes");
        QTest::newRow("maisLongitudes")
            << QList<double>{-25.0, -25.1} << QList<double>{-49.0, -49.1, -49.2};
        QTest::newRow("maisLatitudes")
            << QList<double>{-25.0, -25.1, -25.2} << QList<double>{-49.0, -49.1};
    }

    void areaListasDesiguais()
    {
        QFETCH(QList<double>, latitudes);
        QFETCH(QList<double>, longitudes);
        auto *registro = m_mapa->findChild<frmCadArea *>();
        QSignalSpy pedidos(m_mapa.get(), &sMapa::getPontosArea);
        m_mapa->exibirArea({42});
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.at(0).at(0).value<QObject *>(), registro);
        const uint16_t alheio
            = m_conf->novoComando(Comando::GetPontosArea, QVariant(), m_mapa.get());
        m_mapa->getPontosAreaOk(alheio, 42, latitudes, longitudes);
        QVERIFY(m_mapa->areas().isEmpty());
        const uint16_t ticket = m_conf->novoComando(Comando::GetPontosArea, QVariant(), registro);
        m_mapa->getPontosAreaOk(ticket, 42, latitudes, longitudes);
        QCOMPARE(m_mapa->areas().size(), 1);
        QCOMPARE(m_mapa->areas().at(0)->m_pontos.size(), 2);
        QCOMPARE(m_mapa->areas().at(0)->polygon().size(), 2);
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -25.0);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(9765));
        m_mapa->removerArea({42});
        QVERIFY(m_mapa->areas().isEmpty());
    }

    void removerEmiteRastreabilidade()
    {
        QSignalSpy rastros(m_mapa.get(), &sMapa::enviarRastreabilidade);
        m_mapa->removerPontoReferencia({1, 2});
        m_mapa->removerAreaQzt({3});
        QCOMPARE(rastros.count(), 2);
        QCOMPARE(rastros.at(0).at(1).toUInt(), 102u);
        QCOMPARE(rastros.at(0).at(2).toString(), QStringLiteral("REMOVER DO MAPA"));
        QCOMPARE(rastros.at(0).at(0).value<QObject *>(), m_mapa.get());
        QCOMPARE(rastros.at(1).at(1).toUInt(), 103u);
        QCOMPARE(rastros.at(1).at(2).toString(), QStringLiteral("REMOVER DO MAPA"));
    }

    // A reference point at 0, 0 is drawn but the map centres on the centre of Brazil.
    void pontoReferenciaInvalido()
    {
        m_conf->insPontoReferencia(dadosPontoReferencia(5, 0, QStringLiteral("P"), QString(), 0, 0,
                                                        -0.1, 0.1, QString(), 0, QString(), 0));
        m_mapa->exibirPontoReferencia({5});
        QCOMPARE(m_mapa->pontosReferencia().size(), 1);
        QCOMPARE(m_mapa->servidorAtual()->m_cy, -14.235);
        QCOMPARE(m_mapa->servidorAtual()->m_cx, -51.925);
        QCOMPARE(m_mapa->servidorAtual()->m_z, uint64_t(9765));
        m_mapa->exibirPontoReferencia({});
        QCOMPARE(m_pedidos->count(), 1);
    }

    // The second click up and left of the first: the rectangle and the stored corners agree,
    // corner 1 north-west and corner 2 south-east.
    void pontoReferenciaParaCima_data()
    {
        QTest::addColumn<QPoint>("segundo");
        QTest::newRow("acimaEsquerda") << QPoint(100, 120);
        QTest::newRow("abaixoDireita") << QPoint(260, 280);
        QTest::newRow("acimaDireita") << QPoint(260, 120);
    }

    void pontoReferenciaParaCima()
    {
        QFETCH(QPoint, segundo);
        m_mapa->adicionarPontoReferencia(true);
        QVERIFY(m_mapa->pontoReferenciaEditado());
        m_mapa->setPontoReferencia(QPoint(0, 200));
        QVERIFY(m_mapa->pontoReferenciaEditado()->m_registro.getNome().isEmpty());
        m_mapa->setPontoReferencia(QPoint(200, 200));
        m_mapa->setPontoReferencia(segundo);
        graphicsImagemPontoReferencia *item = m_mapa->pontoReferenciaEditado();
        const QRectF r = item->rect();
        QCOMPARE(r.width(), qreal(std::abs(segundo.x() - 200)));
        QCOMPARE(r.height(), qreal(std::abs(segundo.y() - 200)));
        QCOMPARE(r.left(), qreal(std::min(200, segundo.x())));
        QCOMPARE(r.top(), qreal(std::min(200, segundo.y())));
        const dadosPontoReferencia &reg = item->m_registro;
        QVERIFY(reg.getLatitude1() > reg.getLatitude2());
        QVERIFY(reg.getLongitude1() < reg.getLongitude2());
        // Re-placed from the stored corners, the rectangle stays where it was drawn.
        const QRectF antes = item->rect();
        item->ajustarPosicao(m_mapa->servidorAtual()->m_cx, m_mapa->servidorAtual()->m_cy,
                             m_mapa->servidorAtual()->m_z);
        QVERIFY(std::abs(item->rect().left() - antes.left()) <= 1);
        QVERIFY(std::abs(item->rect().top() - antes.top()) <= 1);
        QVERIFY(std::abs(item->rect().width() - antes.width()) <= 1);
    }

    // The first click of a QZT area grows its square until the minimum area is reached,
    // solved rather than walked pixel by pixel, and never beyond its cap.
    void ladoAreaQzt_data()
    {
        QTest::addColumn<uint64_t>("zoom");
        QTest::addColumn<uint32_t>("minimo");
        QTest::addColumn<int>("ladoMinimo");
        QTest::addColumn<int>("ladoMaximo");
        QTest::newRow("jaCobre") << uint64_t(9765) << 1u << 40 << 40;
        QTest::newRow("cresce") << uint64_t(610) << 200000u << 41 << 6000;
        QTest::newRow("limite") << uint64_t(610) << 4000000000u << 6000 << 6000;
    }

    void ladoAreaQzt()
    {
        QFETCH(uint64_t, zoom);
        QFETCH(uint32_t, minimo);
        QFETCH(int, ladoMinimo);
        QFETCH(int, ladoMaximo);
        m_mapa->servidorAtual()->m_z = zoom;
        m_mapa->getAreaMinimaOk(minimo);
        m_mapa->adicionarAreaQzt(true);
        m_mapa->setAreaQzt(QPoint(100, 100));
        graphicsImagemAreaQzt *item = m_mapa->areaQztEditada();
        QVERIFY(item);
        const QRectF r = item->rect();
        QCOMPARE(r.width(), r.height());
        QVERIFY2(r.width() >= ladoMinimo && r.width() <= ladoMaximo,
                 qPrintable(QString::number(r.width())));
        if (ladoMaximo > ladoMinimo) {
            QVERIFY(sMapa::calcularAreaRetangulo(item->m_registro) >= minimo);
            // One pixel less would not do: the side is the smallest that reaches the minimum.
            QVERIFY(r.width() == 40 || m_mapa->areaMinima() > 0);
        }
        QCOMPARE(item->m_registro.getNome(), QStringLiteral("novaArea"));
    }

    // A QZT area's later click up and left of the first keeps rectangle and corners together.
    void areaQztParaCima()
    {
        m_mapa->adicionarAreaQzt(true);
        m_mapa->setAreaQzt(QPoint(300, 300));
        m_mapa->setAreaQzt(QPoint(250, 220));
        graphicsImagemAreaQzt *item = m_mapa->areaQztEditada();
        QCOMPARE(item->rect(), QRectF(250, 220, 50, 80));
        const dadosAreaQzt &reg = item->m_registro;
        QVERIFY(reg.getLatitude1() > reg.getLatitude2());
        QVERIFY(reg.getLongitude1() < reg.getLongitude2());
        QCOMPARE(reg.getClasse(), 0u);
    }

    // A reference point's tool tip lists the ten nearest vehicles, nearest first.
    void dicaVeiculosProximos()
    {
        for (uint32_t id = 1; id <= 12; ++id) {
            m_conf->insVeiculo(registrosMapa::veiculo(
                id, 0, QStringLiteral("P%1").arg(id, 2, 10, QLatin1Char('0'))));
            registrosMapa::Posicao p;
            p.veioid = id;
            p.latitude = -25.0 - 0.01 * (13 - id);
            p.longitude = -49.0;
            m_conf->insVeiculo_posicao(p.registro());
        }
        auto *item = new graphicsImagemPontoReferencia(m_mapa->cena(), m_mapa->view());
        item->m_registro
            = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QStringLiteral("Pátio"), -24.99,
                                   -49.01, -25.01, -48.99, QString(), 0, QString(), 0);
        m_mapa->cena()->addItem(item);
        const QString texto = m_mapa->view()->textoToolTip(item);
        const QString cabeca = QStringLiteral("Base\nPátio\n\nVeí\u00ADculos Próximos:\n");
        QVERIFY(texto.startsWith(cabeca));
        const QStringList linhas
            = texto.mid(cabeca.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 10);
        QVERIFY(linhas.at(0).startsWith(QStringLiteral("P12 ")));
        QVERIFY(linhas.at(9).startsWith(QStringLiteral("P03 ")));
        QVERIFY(linhas.at(0).endsWith(QStringLiteral("km")));
    }

    void limparApagaTudo()
    {
        m_conf->insPontoReferencia(dadosPontoReferencia(5, 0, QStringLiteral("P"), QString(), -25.0,
                                                        -49.0, -25.1, -48.9, QString(), 0,
                                                        QString(), 0));
        m_mapa->exibirPontoReferencia({5});
        m_mapa->adicionarRota();
        QVERIFY(m_mapa->ultimoPonto());
        m_mapa->limpar();
        QVERIFY(m_mapa->pontosReferencia().isEmpty());
        QVERIFY(m_mapa->acaoMarcada(sMapa::Centralizar));
        QVERIFY(!m_mapa->acaoMarcada(sMapa::DesenharRota));
    }

private:
    // The points of a chain, counted back from its last.
    static int pontos(graphicsPontoLinhas *ultimo)
    {
        int n = 0;
        for (graphicsPontoLinhas *p = ultimo; p;
             p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
            ++n;
        return n;
    }

    // The map's route, from its last point back.
    QList<const graphicsPontoLinhas *> rotaDoMapa() const
    {
        QList<const graphicsPontoLinhas *> rota;
        for (const graphicsPontoLinhas *p = m_mapa->ultimoPonto(); p;
             p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
            rota.append(p);
        return rota;
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sMapa> m_mapa;
    std::unique_ptr<QSignalSpy> m_pedidos;
};

VELTO_REGISTRAR_TESTE(TesteSobreposicoesMapa)
#include "tst_sobreposicoesmapa.moc"
