#pragma once

#include <QString>

#include <cstdint>

// A reference point ('P') or an area ('A') linked to a spoken-guide group; the kind text
// tells the kinds of area apart.
struct RelacaoGrupoPontoArea
{
    uint32_t grupoId = 0;
    uint8_t tipoItem = 0;
    QString tipo;
    uint32_t itemId = 0;
};
