#pragma once

#include "esperar.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "sondaavanco.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <algorithm>

// The moment a map shows the icons of the positions placed on it, as the operator sees them: the
// end of its view's first paint since the placing, on the benchmark's clock (the view holds its
// paints while a login's loads come). The scene's advance, which the map's frame defers and
// which changes nothing in sight, may come before or after that paint: the map's work on the
// placing is done once both have come.
class IconesVistos : public QObject
{
public:
    IconesVistos(const sMapa &mapa, const QElapsedTimer &relogio)
        : m_relogio(relogio)
        , m_cena(mapa.cena())
        , m_sonda(new SondaAvanco(relogio))
    {
        // The scene owns the probe: a window closed first takes it along.
        m_cena->addItem(m_sonda);
        mapa.view()->viewport()->installEventFilter(this);
    }
    ~IconesVistos() override
    {
        if (m_cena)
            delete m_sonda;
    }
    IconesVistos(const IconesVistos &) = delete;
    IconesVistos &operator=(const IconesVistos &) = delete;

    // Positions were just placed: their icons are seen from the next paint and advance on.
    void postas()
    {
        m_postasNs = m_relogio.nsecsElapsed();
        m_pinturaNs = -1;
    }

    // When the icons were seen, in ns on the clock; negative while they are not.
    qint64 vistosNs() const { return m_postasNs >= 0 ? m_pinturaNs : -1; }

    // When the placing's work was done, painted and advanced, in ns on the clock; negative
    // while it is not.
    qint64 concluidosNs() const
    {
        if (!m_cena || vistosNs() < 0 || m_sonda->ultimoNs <= m_postasNs)
            return -1;
        return std::max(m_pinturaNs, m_sonda->ultimoNs);
    }

    // Runs the event loop until the placing's work is done; false after 'limiteMs'. The moments
    // are the paint's and the advance's own: the wait's checks only end the wait.
    bool esperar(int limiteMs) const
    {
        return ::esperar([this] { return concluidosNs() >= 0; }, limiteMs);
    }

protected:
    // The first paint after the placing is delivered here, to be timed to its end.
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() != QEvent::Paint || m_reenviando || m_postasNs < 0 || m_pinturaNs >= 0)
            return false;
        m_reenviando = true;
        QCoreApplication::sendEvent(alvo, evento);
        m_reenviando = false;
        m_pinturaNs = m_relogio.nsecsElapsed();
        return true;
    }

private:
    const QElapsedTimer &m_relogio;
    QPointer<graphicsSceneMapa> m_cena;
    SondaAvanco *m_sonda;
    qint64 m_postasNs = -1;
    qint64 m_pinturaNs = -1;
    bool m_reenviando = false;
};
