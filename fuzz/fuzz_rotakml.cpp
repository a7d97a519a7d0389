// The KML route import of the route register: one route, and several routes in folders with
// the radius dialog answered. Whatever the file holds, the import must never crash, leak or
// read out of bounds: it imports routes or tells the operator what is wrong. The file is read on
// the register's worker; each import is waited for until its result is handled.

#include "ambientefuzz.h"
#include "pontos/frmcadrota.h"
#include "prazocpu.h"

#include <cstdint>

namespace {

fuzz::importacao<frmCadRota> &amb()
{
    fuzz::app();
    static auto *a = new fuzz::importacao<frmCadRota>(QStringLiteral("rota.kml"));
    return *a;
}

void esperar(const frmCadRota &janela)
{
    while (janela.importando())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecer(QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\">"
        "<Document><Placemark><name>aquecimento</name><LineString><coordinates>-46.6,-23.5,0 "
        "-46.7,-23.6,0</coordinates></LineString></Placemark></Document></kml>"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    auto &a = amb();
    if (!a.gravar(dados, tamanho))
        return 0;
    a.janela.importar();
    esperar(a.janela);
    a.janela.importarVarias();
    esperar(a.janela);
    return 0;
}
