#pragma once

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

// The equipment models that take the KB70 terminal (KRV410, KRV360, KRV520 and the HZL745 of
// model 22), and those of the Trakon line.
inline QVector<uint8_t> modelosKb70()
{
    return {1, 8, 13, 22};
}
inline QVector<uint8_t> modelosTrakon()
{
    return {15, 18};
}

// The terminals whose layout registers list the vehicles that carry them.
enum class TerminalLayout { Kb60, Vlqr, Pwx7, Avl };
