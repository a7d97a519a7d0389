#pragma once

#include <QString>

// Turns a date text of the server's time zone into the session's. The store's owner (the
// session model, a floor above) implements it, so the store converts without knowing it.
class ConversorDataHora
{
public:
    virtual QString converterDataHoraDoServidor(const QString &texto,
                                                const QString &formato) const = 0;

protected:
    ~ConversorDataHora() = default;
};
