// The camera-picture list: the server's XML text as the picture report reads it. Whatever it
// holds, the reading must never crash, leak or read out of bounds, and never go through more
// characters than the text holds: nothing in it may expand.

#include "ambientefuzz.h"
#include "prazocpu.h"
#include "relatorios/listaimagens.h"

#include <cstdint>
#include <cstdlib>

namespace {

void ler(const QString &xml)
{
    const ListaImagens lista = lerListaImagens(xml);
    if (lista.caracteresLidos > xml.size() || lista.linhas.size() > 500)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    ler(QString::fromLatin1(reinterpret_cast<const char *>(dados), int(tamanho)));
    ler(QString::fromUtf8(reinterpret_cast<const char *>(dados), int(tamanho)));
    return 0;
}
