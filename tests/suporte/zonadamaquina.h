#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Changes the machine's time zone (the TZ variable that Qt and the C library read) for the
// lifetime of the object.
class ZonaDaMaquina
{
public:
    explicit ZonaDaMaquina(const QByteArray &id)
        : m_anterior(qgetenv("TZ"))
        , m_definida(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", id);
        tzset();
    }
    ~ZonaDaMaquina()
    {
        if (m_definida)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZonaDaMaquina(const ZonaDaMaquina &) = delete;
    ZonaDaMaquina &operator=(const ZonaDaMaquina &) = delete;

private:
    QByteArray m_anterior;
    bool m_definida;
};
