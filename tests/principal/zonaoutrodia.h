#pragma once

#include <QDateTime>
#include <QTimeZone>

// A zone whose day is not the machine's right now (the tests run in UTC): UTC+14 from 11:00
// UTC on, UTC-12 before; an hour's margin either way.
inline QTimeZone zonaDeOutroDia()
{
    const int hora = QDateTime::currentDateTimeUtc().time().hour();
    return QTimeZone(hora >= 11 ? 14 * 3600 : -12 * 3600);
}
