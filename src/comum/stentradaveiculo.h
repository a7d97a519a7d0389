#pragma once

#include "comum/modelosequipamento.h"

#include <QString>
#include <QVector>

#include <cstdint>

// What a box of vehicles shows and filters by: its id, its plate and its equipment's model and
// classes, without the rest of its record.
struct stEntradaVeiculo
{
    uint32_t veioid = 0;
    QString placa;
    uint8_t modelo = 0;
    uint8_t classe = 0;
    uint32_t classeNova = 0;
};

// The equipment models that take the KB70 terminal, and those of the Trakon line.
inline QVector<uint8_t> modelosKb70()
{
    return QVector<uint8_t>(MODELOS_KB70.begin(), MODELOS_KB70.end());
}
inline QVector<uint8_t> modelosTrakon()
{
    return QVector<uint8_t>(MODELOS_TRAKON.begin(), MODELOS_TRAKON.end());
}

// The terminals whose layout registers list the vehicles that carry them.
enum class TerminalLayout { Kb60, Vlqr, Pwx7, Avl };
