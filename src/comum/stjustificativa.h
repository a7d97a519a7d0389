#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One justification of a time-clock change or of an absence.
struct stJustificativa
{
    int32_t id = 0;
    QString nome;
};

Q_DECLARE_METATYPE(stJustificativa)
