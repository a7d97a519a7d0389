#include "widgets/quadropintura.h"

#include <algorithm>

QuadroPintura::QuadroPintura(std::function<void()> fim, QObject *pai)
    : QObject(pai)
    , m_fim(std::move(fim))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QuadroPintura::terminar);
}

bool QuadroPintura::marcar()
{
    if (m_timer.isActive())
        return false;
    const qint64 desde = m_ultimo.isValid() ? m_ultimo.elapsed() : INTERVALO_MS;
    m_timer.start(int(std::max<qint64>(0, INTERVALO_MS - desde)));
    return true;
}

void QuadroPintura::terminar()
{
    m_ultimo.start();
    m_fim();
}
