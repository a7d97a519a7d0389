#pragma once

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>

#include <glib.h>

#include <algorithm>

// The longest stretch the main thread's event loop worked without looking for new events,
// read where the loop waits: glib's poll. A timer that measured it woke the client 200 times a
// second, and those wake-ups were counted as the client's CPU; here nothing runs that the
// loop would not run anyway but two clock reads a turn.
class VigiaLaco
{
public:
    VigiaLaco() = default;
    VigiaLaco(const VigiaLaco &) = delete;
    VigiaLaco &operator=(const VigiaLaco &) = delete;
    ~VigiaLaco() { parar(); }

    // False when the loop is not glib's (QT_NO_GLIB set): there is then no poll to watch.
    bool iniciar()
    {
        const QAbstractEventDispatcher *despachante = QAbstractEventDispatcher::instance();
        if (s_ativo || !despachante || !despachante->inherits("QEventDispatcherGlib"))
            return false;
        s_ativo = this;
        m_maiorNs = 0;
        m_saidaNs = -1;
        m_relogio.start();
        m_anterior = g_main_context_get_poll_func(g_main_context_default());
        g_main_context_set_poll_func(g_main_context_default(), &VigiaLaco::sondar);
        return true;
    }

    void parar()
    {
        if (s_ativo != this)
            return;
        g_main_context_set_poll_func(g_main_context_default(), m_anterior);
        s_ativo = nullptr;
    }

    double maiorTrabalhoMs() const { return m_maiorNs / 1e6; }

private:
    static gint sondar(GPollFD *descritores, guint quantidade, gint limite)
    {
        VigiaLaco *vigia = s_ativo;
        const qint64 entrada = vigia->m_relogio.nsecsElapsed();
        if (vigia->m_saidaNs >= 0)
            vigia->m_maiorNs = std::max(vigia->m_maiorNs, entrada - vigia->m_saidaNs);
        const gint prontos = vigia->m_anterior(descritores, quantidade, limite);
        vigia->m_saidaNs = vigia->m_relogio.nsecsElapsed();
        return prontos;
    }

    static inline VigiaLaco *s_ativo = nullptr;
    GPollFunc m_anterior = nullptr;
    QElapsedTimer m_relogio;
    qint64 m_saidaNs = -1;
    qint64 m_maiorNs = 0;
};
