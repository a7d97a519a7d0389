#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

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

// How long the event loop went without a turn, at most, from the call to `trabalho` until
// `pronto` holds (or `limiteMs` passed), and how long that took in all.
struct MedidaLaco
{
    qint64 maiorPausa = 0;
    qint64 total = 0;
};

inline MedidaLaco medirLaco(const std::function<void()> &trabalho,
                            const std::function<bool()> &pronto, qint64 limiteMs)
{
    PulsoLaco pulso(5);
    // The pulse beats before the work starts, so that a work that holds the loop from its
    // first moment is measured too.
    while (pulso.batidas() < 2)
        QTest::qWait(2);
    QElapsedTimer relogio;
    relogio.start();
    trabalho();
    while (!pronto() && relogio.elapsed() < limiteMs)
        QTest::qWait(2);
    MedidaLaco m;
    m.total = relogio.elapsed();
    const int batidas = pulso.batidas();
    while (pulso.batidas() == batidas)
        QTest::qWait(2);
    m.maiorPausa = pulso.maiorIntervaloMs();
    return m;
}
