#pragma once

#include "comum/stferiado.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One holiday table with its holidays.
struct stTabelaFeriado
{
    int32_t id = 0;
    QString descricao;
    QList<stFeriado> feriados;
};

Q_DECLARE_METATYPE(stTabelaFeriado)
