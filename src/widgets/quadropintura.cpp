/*
 * Times a view's frames: marcar() arms a timer, and terminar() runs the callback when it fires.
 */
#include "widgets/quadropintura.h"

#include <QTimerEvent>

#include <algorithm>

QuadroPintura::QuadroPintura(std::function<void()> fim, QObject *pai)
    : QObject(pai)
    , m_fim(std::move(fim))
{}

bool QuadroPintura::marcar()
{
    if (m_timer.isActive())
        return false;
    // Before any frame the wait is 0; 30 ms after the last one it is 70.
    const qint64 desde = m_ultimo.isValid() ? m_ultimo.elapsed() : INTERVALO_MS;
    m_timer.start(int(std::max<qint64>(0, INTERVALO_MS - desde)), this);
    return true;
}

void QuadroPintura::timerEvent(QTimerEvent *evento)
{
    if (evento->timerId() != m_timer.timerId()) {
        QObject::timerEvent(evento);
        return;
    }
    terminar();
}

void QuadroPintura::terminar()
{
    // One frame a mark: the timer fires once.
    m_timer.stop();
    // Started before m_fim, so the painting time counts towards the interval.
    m_ultimo.start();
    m_fim();
}
