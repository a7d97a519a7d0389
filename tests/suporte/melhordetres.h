#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

// The shortest of three runs of 'trabalho', in milliseconds, so that a busy moment of a loaded
// machine counts less in a comparison of two timings.
inline qint64 melhorDeTres(const std::function<void()> &trabalho)
{
    qint64 melhor = std::numeric_limits<qint64>::max();
    for (int vez = 0; vez < 3; ++vez) {
        QElapsedTimer relogio;
        relogio.start();
        trabalho();
        melhor = std::min(melhor, relogio.elapsed());
    }
    return melhor;
}
