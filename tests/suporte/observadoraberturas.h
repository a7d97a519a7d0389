#pragma once

#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

// Sees every opening of the watched files and folders (inotify), whoever opens them: a test
// that plants a file where the code must never look checks that nothing opened it.
class ObservadorAberturas
{
public:
    ObservadorAberturas()
        : m_descritor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {}
    ~ObservadorAberturas()
    {
        if (m_descritor >= 0)
            ::close(m_descritor);
    }
    ObservadorAberturas(const ObservadorAberturas &) = delete;
    ObservadorAberturas &operator=(const ObservadorAberturas &) = delete;

    bool observar(const QString &caminho)
    {
        return m_descritor >= 0
               && ::inotify_add_watch(m_descritor, QFile::encodeName(caminho).constData(), IN_OPEN)
                      >= 0;
    }

    // Whether anything was opened since the last call.
    bool houveAbertura()
    {
        char eventos[4096];
        bool houve = false;
        while (::read(m_descritor, eventos, sizeof eventos) > 0)
            houve = true;
        return houve;
    }

private:
    int m_descritor;
};
