#pragma once

#include "comum/stidioma.h"

#include <QString>

// The operator's chosen language and time zone, kept for the whole process so that they
// survive restarts of the main window.
class UserConfigs
{
public:
    static UserConfigs &instancia();

    void setIdioma(const stIdioma &idioma) { m_idioma = idioma; }
    stIdioma getIdioma() const { return m_idioma; }
    stIdioma &idioma() { return m_idioma; }
    void setTimeZone(const QString &timeZone) { m_timeZone = timeZone; }
    QString getTimeZone() const { return m_timeZone; }

private:
    UserConfigs() = default;
    UserConfigs(const UserConfigs &) = delete;
    UserConfigs &operator=(const UserConfigs &) = delete;

    stIdioma m_idioma;
    QString m_timeZone;
};
