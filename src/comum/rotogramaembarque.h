#pragma once

#include <QString>

#include <cstdint>

// A spoken-guide layout embarked in a vehicle, as the online-area window lists it; the
// client carries its values without reading them.
struct rotogramaEmbarque
{
    QString primeiroTexto;
    QString segundoTexto;
    uint32_t valores[4] = {};
};
