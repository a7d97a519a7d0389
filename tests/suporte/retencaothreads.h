#pragma once

#include "suporte/espera.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// Holds the threads that call its hook (given to an observer of the code under test) until the
// test lets them go, and tells which thread came first: a test sees that the work runs off the
// GUI thread and what the GUI thread did meanwhile, whatever the machine's load. The GUI thread
// is only recorded, never held, so that work run there fails the test instead of hanging it;
// a hold that the test cannot end (the GUI thread waiting for the held work) ends by itself
// after the suite's bound for waiting and says so.
class RetencaoThreads
{
public:
    static constexpr int LIMITE_MS = ESPERA_MS;

    RetencaoThreads() = default;
    ~RetencaoThreads() { liberar(); }
    RetencaoThreads(const RetencaoThreads &) = delete;
    RetencaoThreads &operator=(const RetencaoThreads &) = delete;

    // The state is shared: a thread still inside the hook when the test ends touches nothing
    // freed.
    std::function<void()> gancho() const
    {
        const std::shared_ptr<Estado> estado = m_estado;
        return [estado] {
            QThread *atual = QThread::currentThread();
            QThread *nenhuma = nullptr;
            estado->primeira.compare_exchange_strong(nenhuma, atual);
            if (atual == QCoreApplication::instance()->thread()) {
                estado->chegadas.release();
                return;
            }
            ++estado->retidas;
            estado->chegadas.release();
            if (estado->liberar.tryAcquire(1, LIMITE_MS))
                estado->liberar.release(); // the next one held goes too
            else
                estado->esgotada = true;
            --estado->retidas;
        };
    }

    // Waits until a thread came to the hook (one not yet waited for).
    bool esperarChegada() { return m_estado->chegadas.tryAcquire(1, LIMITE_MS); }
    QThread *primeira() const { return m_estado->primeira; }
    bool primeiraForaDaGui() const
    {
        QThread *thread = primeira();
        return thread && thread != QCoreApplication::instance()->thread();
    }
    // Threads in the hook now.
    int retidas() const { return m_estado->retidas; }
    // A hold ended by its limit, not by the test.
    bool esgotada() const { return m_estado->esgotada; }

    void liberar()
    {
        if (m_solta)
            return;
        m_solta = true;
        m_estado->liberar.release();
    }

private:
    struct Estado
    {
        QSemaphore chegadas;
        QSemaphore liberar;
        std::atomic<QThread *> primeira{nullptr};
        std::atomic<int> retidas{0};
        std::atomic<bool> esgotada{false};
    };
    std::shared_ptr<Estado> m_estado = std::make_shared<Estado>();
    bool m_solta = false;
};
