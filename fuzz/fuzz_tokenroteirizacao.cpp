// The routing service's token answer (JSON). Whatever it holds, reading the token must never
// crash, leak or read out of bounds.

#include "ambientefuzz.h"
#include "pontos/frmcadrotaembarcadamapa.h"
#include "prazocpu.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    frmCadRotaEmbarcadaMapa::tokenDaResposta(
        QByteArray::fromRawData(reinterpret_cast<const char *>(dados), int(tamanho)));
    return 0;
}
