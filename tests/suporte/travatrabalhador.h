#pragma once

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>

// Holds a worker of one thread until released: the jobs given to it meanwhile wait there, not
// yet begun, so that a test sees what the GUI thread did without them.
class TravaTrabalhador
{
public:
    explicit TravaTrabalhador(QThreadPool *trabalhador)
        : m_trabalhador(trabalhador)
    {
        const std::shared_ptr<QSemaphore> liberar = m_liberar;
        m_trabalhador->start([liberar] { liberar->acquire(); });
    }
    ~TravaTrabalhador() { liberar(); }
    TravaTrabalhador(const TravaTrabalhador &) = delete;
    TravaTrabalhador &operator=(const TravaTrabalhador &) = delete;

    void liberar()
    {
        if (m_solta)
            return;
        m_solta = true;
        m_liberar->release();
    }
    // Releases it and waits until the worker has nothing left, then hands the event loop what
    // it handed back.
    void liberarEsvaziar()
    {
        liberar();
        m_trabalhador->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    QThreadPool *m_trabalhador;
    std::shared_ptr<QSemaphore> m_liberar = std::make_shared<QSemaphore>();
    bool m_solta = false;
};
