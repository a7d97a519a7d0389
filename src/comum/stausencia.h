#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One absence of a driver as the server lists it. It names its justification, it does not
// carry the justification's id.
struct stAusencia
{
    int32_t id = 0;
    QString justificativa;
    QDate dataInicial;
    QDate dataFinal;
};

Q_DECLARE_METATYPE(stAusencia)
