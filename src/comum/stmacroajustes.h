#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One time-clock mark of a driver as the server lists it. origem and idMacro are the
// server's keys of the mark, sent back untouched when it is changed or deleted.
struct stMacroAjustes
{
    int32_t origem = 0;
    int32_t idMacro = 0;
    QString tipoEvento;
    int32_t idTipo = 0;
    QDateTime dataHora;
    int32_t idVeiculo = 0;
    int32_t idJustificativa = 0;
    QString placa;

    // Earlier marks first; marks of the same moment by their type.
    bool operator<(const stMacroAjustes &outra) const
    {
        if (dataHora != outra.dataHora)
            return dataHora < outra.dataHora;
        return idTipo < outra.idTipo;
    }
};

Q_DECLARE_METATYPE(stMacroAjustes)
