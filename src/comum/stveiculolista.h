#pragma once

#include <QString>

#include <cstdint>

// What the vehicle lists of the choice windows show, filter and sort by: a row's text (plate,
// make and model, group), the filters' fields and the equipment's model, class and accessories,
// without the rest of its record.
struct stVeiculoLista
{
    uint32_t veioid = 0;
    uint32_t clioid = 0;
    QString placa;
    QString modeloMarca;
    QString cor;
    QString frota;
    QString grupo;
    uint8_t modelo = 0;
    uint8_t classe = 0;
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
    uint8_t corIcone = 0;
};

// What a read of these vehicles fills: every field, or the id, client, plate, colour and icon's
// colour alone (the icon window's rows), the others left empty. A text column is converted and
// copied for each vehicle read: those the icon window never shows were half of its read.
enum class CamposVeiculoLista { Todos, Icone };
