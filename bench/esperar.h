#pragma once

#include <QEventLoop>
#include <QTimer>

// Waits for a condition running the event loop, never sleeping: a wait that sleeps between
// its checks (QTest::qWaitFor does) adds its pause to every round trip it measures. The check
// runs every 'intervaloMs': a wait that times a round trip checks every millisecond, one that
// measures the client's CPU over a long flow seldom, since each check wakes the client.
template <typename Condicao>
bool esperar(Condicao condicao, int ms, int intervaloMs = 1)
{
    if (condicao())
        return true;
    QEventLoop laco;
    QTimer verificar;
    QObject::connect(&verificar, &QTimer::timeout, &laco, [&] {
        if (condicao())
            laco.quit();
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    verificar.start(intervaloMs);
    limite.start(ms);
    laco.exec();
    return condicao();
}
