#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One custom phrase of the spoken route guide. The status is one letter: "A" active,
// "I" inactive, "P" a predefined audio entry.
struct stFrase
{
    int32_t id = 0;
    QString status;
    QString titulo;
    QString frase;
};

Q_DECLARE_METATYPE(stFrase)
