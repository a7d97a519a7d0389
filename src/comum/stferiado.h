#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One holiday of a holiday table. Every producer sets the id; 0 marks a holiday added in the
// editor and not saved yet.
struct stFeriado
{
    int32_t id = 0;
    QString nome;
    // Invalid when the stored text does not parse.
    QDate data;
};

Q_DECLARE_METATYPE(stFeriado)
