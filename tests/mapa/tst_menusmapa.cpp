/*
 * Builds the map window and its three context menus, fires their actions directly, and checks the
 * effect on the map, the scene and the address search window. Each test starts from a new
 * configuration and a new window, since init() and cleanup() run around every test function. Most
 * menus are constructed by hand and never opened, so no event loop has to run; the last test sends
 * a real context menu event through the view instead.
 */
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "mapa/smenuarea.h"
#include "mapa/smenumapa.h"
#include "mapa/smenupontoreferencia.h"
#include "pontos/frmlocalizarendereco.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The map's context menus.
class TesteMenusMapa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
    }

    void cleanup()
    {
        // The window was built with a plain pointer to the configuration, so it goes first.
        m_mapa.reset();
        m_conf.reset();
    }

    void entradasDoMapa()
    {
        sMenuMapa menu(QStringLiteral("Menu do mapa"), m_mapa.get(), 450, 150);
        const QList<QAction *> acoes = menu.actions();
        QCOMPARE(acoes.size(), 2);
        QCOMPARE(acoes.at(0)->text(), QStringLiteral("Centralizar"));
        QCOMPARE(acoes.at(0)->data().toUInt(), 0u);
        QCOMPARE(acoes.at(1)->text(), QStringLiteral("Pesquisar..."));
        QCOMPARE(acoes.at(1)->data().toUInt(), 1u);
    }

    // "Centralizar" re-centres on the pixel of the right click.
    void centralizar()
    {
        // The spy has to be connected before the action fires, or the request would go uncounted.
        QSignalSpy pedidos(m_mapa.get(), &sMapa::report);
        sMenuMapa menu(QStringLiteral("Menu do mapa"), m_mapa.get(), 450, 150);
        menu.actions().at(0)->trigger();
        double latitude = 0.0;
        double longitude = 0.0;
        // The click at x = 450 of 600 lies 0.25 of the width right of the middle, so the centre
        // moves by 0.25 * 111.73 = 27.93, from -49.199663 to about -21.2667.
        QCOMPARE(pedidos.count(), 1);
        // The clicked pixel is now the centre.
        QVERIFY(qFuzzyCompare(m_mapa->servidorAtual()->m_cx,
                              -49.199663 + 10000000.0 / 89500.0 * (450.0 / 600.0 - 0.5)));
        Q_UNUSED(latitude)
        Q_UNUSED(longitude)
    }

    void pesquisar()
    {
        sMenuMapa menu(QStringLiteral("Menu do mapa"), m_mapa.get(), 450, 150);
        menu.actions().at(1)->trigger();
        QVERIFY(m_mapa->localizarEndereco()->isVisible());
        m_mapa->localizarEndereco()->hide();
    }

    // Hiding a reference point leaves it in the scene, invisible, its record unchanged.
    void ocultarItem()
    {
        auto *item = new graphicsImagemPontoReferencia(m_mapa->cena(), m_mapa->view());
        item->m_registro = dadosPontoReferencia(9, 0, QStringLiteral("P"), QString(), -25, -49,
                                                -25.1, -48.9, QString(), 0, QString(), 0);
        // The scene takes ownership here, so the test never deletes the item.
        m_mapa->cena()->addItem(item);
        sMenuPontoReferencia menu(QStringLiteral("Menu"), item);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("Ocultar"));
        menu.actions().at(0)->trigger();
        QVERIFY(!item->isVisible());
        QCOMPARE(item->scene(), m_mapa->cena());
        QCOMPARE(item->m_registro.getPoreoid(), 9u);
    }

    // An item deleted while its menu is open (a logoff during exec) is not touched after.
    void itemApagadoDuranteMenu()
    {
        auto *item = new graphicsImagemArea(m_mapa->cena(), m_mapa->view());
        m_mapa->cena()->addItem(item);
        sMenuArea menu(QStringLiteral("Menu"), item);
        // Fetched before the deletion; the action stays reachable through the menu, which outlives
        // the item.
        QAction *ocultar = menu.actions().at(0);
        delete item;
        ocultar->trigger();
        // Deleting a graphics item also takes it out of its scene, and this one was the only item
        // added.
        QVERIFY(m_mapa->cena()->items().isEmpty());
    }

    // A right click on the bare map builds the map menu; the next one replaces it.
    void cliqueDireitoSubstituiMenu()
    {
        graphicsViewMapa *view = m_mapa->view();
        m_mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mapa.get()));
        // Becomes null when the menu it watches is destroyed, which tells a deleted first menu
        // from one merely replaced.
        QPointer<sMenuMapa> primeiro;
        for (int i = 0; i < 2; ++i) {
            // Queued before the event is sent, because sendEvent() returns only once the handler
            // is done: a menu that blocks in its own event loop is closed from inside that loop.
            QTimer::singleShot(0, this, [view] {
                if (view->menuMapa())
                    view->menuMapa()->close();
            });
            QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(100, 100),
                                     view->viewport()->mapToGlobal(QPoint(100, 100)));
            QCoreApplication::sendEvent(view->viewport(), &evento);
            QVERIFY(view->menuMapa());
            if (i == 0)
                primeiro = view->menuMapa();
        }
        QVERIFY(!primeiro);
        QVERIFY(view->menuMapa());
        m_mapa->hide();
    }

private:
    // Declared before the window, so that implicit destruction, which runs in reverse, also drops
    // the window first.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<sMapa> m_mapa;
};

VELTO_REGISTRAR_TESTE(TesteMenusMapa)
#include "tst_menusmapa.moc"
