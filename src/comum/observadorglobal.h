#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <functional>

// A function that code calls at a point of its own, from whatever thread gets there: a test sets
// it to see which thread that is, or to hold it there. Empty unless set; it may be set or
// cleared while other threads call it.
class ObservadorGlobal
{
public:
    void definir(std::function<void()> funcao)
    {
        const QMutexLocker trava(&m_guarda);
        m_funcao = std::move(funcao);
    }

    // Called outside the lock: the function may hold its thread.
    void avisar() const
    {
        std::function<void()> funcao;
        {
            const QMutexLocker trava(&m_guarda);
            funcao = m_funcao;
        }
        if (funcao)
            funcao();
    }

private:
    mutable QMutex m_guarda;
    std::function<void()> m_funcao;
};
