#pragma once

#include <QString>

#include <cstdint>

// What a box of vehicles shows and filters by: its id, its plate and its equipment's model and
// class, without the rest of its record.
struct stEntradaVeiculo
{
    uint32_t veioid = 0;
    QString placa;
    uint8_t modelo = 0;
    uint8_t classe = 0;
};
