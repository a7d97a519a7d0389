#pragma once

#include "comum/tempocpu.h"

#include <QTimer>

#include <algorithm>

// The longest turn of this thread's event loop while the object lives, in the thread's CPU
// time: what one turn cost, which a loaded machine does not stretch (it stretches the wall time
// a turn takes, never the processor time the turn uses). A 1 ms timer marks the turns.
class TurnoMaisLongo
{
public:
    // The turn budget's goal (a tenth of a second), in the build the suite runs. The
    // instrumented build's library is unoptimised under the sanitizers: most turns cost three to
    // five times as much there, but a one-go sort of 50,000 rows' keys about thirty times (30 ms
    // optimised, 850-920 ms there), so its bound only tells a turn that does a whole list's
    // work at once from one that does a step's.
    static double limiteMs() { return sobSanitizadores() ? 2000.0 : 100.0; }

    TurnoMaisLongo()
        : m_ultimo(tempoCpuDaLinhaNs())
    {
        QObject::connect(&m_pulso, &QTimer::timeout, [this] { marcar(); });
        m_pulso.start(1);
    }

    // The turn under way counted too.
    double maiorMs()
    {
        marcar();
        return double(m_maiorNs) / 1e6;
    }

private:
    static bool sobSanitizadores();

    void marcar()
    {
        const qint64 agora = tempoCpuDaLinhaNs();
        m_maiorNs = std::max(m_maiorNs, agora - m_ultimo);
        m_ultimo = agora;
    }

    QTimer m_pulso;
    qint64 m_ultimo;
    qint64 m_maiorNs = 0;
};

// AddressSanitizer's runtime, linked into the instrumented build's test programs only.
extern "C" void __asan_init() __attribute__((weak));

inline bool TurnoMaisLongo::sobSanitizadores()
{
    return &__asan_init != nullptr;
}
