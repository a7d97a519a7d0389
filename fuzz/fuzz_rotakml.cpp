// The KML route import of the route register: one route, and several routes in folders with
// the radius dialog answered. Whatever the file holds, the import must never crash, leak or
// read out of bounds: it imports routes or tells the operator what is wrong.

#include "ambientefuzz.h"
#include "pontos/frmcadrota.h"

#include <cstdint>

namespace {

fuzz::importacao<frmCadRota> &amb()
{
    fuzz::app();
    static auto *a = new fuzz::importacao<frmCadRota>(QStringLiteral("rota.kml"));
    return *a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    auto &a = amb();
    if (!a.gravar(dados, tamanho))
        return 0;
    a.janela.importar();
    a.janela.importarVarias();
    return 0;
}
