#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// A short timer that tells whether the event loop kept turning: how often it fired and the
// longest gap between two of its firings.
class PulsoLaco
{
public:
    explicit PulsoLaco(int intervaloMs = 10)
    {
        QObject::connect(&m_pulso, &QTimer::timeout, [this] {
            if (m_batida.isValid())
                m_maiorIntervalo = std::max(m_maiorIntervalo, m_batida.elapsed());
            m_batida.restart();
            ++m_batidas;
        });
        m_pulso.start(intervaloMs);
    }

    int batidas() const { return m_batidas; }
    qint64 maiorIntervaloMs() const { return m_maiorIntervalo; }

private:
    QTimer m_pulso;
    QElapsedTimer m_batida;
    qint64 m_maiorIntervalo = 0;
    int m_batidas = 0;
};
