// The camera-picture list: the server's XML text as the picture report reads it. Whatever it
// holds, the reading must never crash, leak or read out of bounds.

#include "ambientefuzz.h"
#include "prazocpu.h"
#include "relatorios/listaimagens.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    lerListaImagens(QString::fromLatin1(reinterpret_cast<const char *>(dados), int(tamanho)));
    lerListaImagens(QString::fromUtf8(reinterpret_cast<const char *>(dados), int(tamanho)));
    return 0;
}
