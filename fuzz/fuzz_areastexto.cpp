// The area text import: a file's bytes cut into area records and checked against the rules
// and the areas already registered. Whatever the file holds, the import must never crash,
// leak or read out of bounds.

#include "ambientefuzz.h"
#include "areas/importacaoareas.h"
#include "prazocpu.h"

#include <cstdint>

namespace {

fuzz::sessao &amb()
{
    fuzz::app();
    static auto *s = new fuzz::sessao;
    return *s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecer(QByteArrayLiteral("\"CIR\";\"A\";\"D\";9;-25.5,-49.5\n"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::sessao &s = amb();
    QList<stAreaImportacao> areas = importacaoAreas::ler(
        QByteArray::fromRawData(reinterpret_cast<const char *>(dados), int(tamanho)));
    importacaoAreas::verificar(areas, &s.conf);
    for (const stAreaImportacao &area : qAsConst(areas))
        importacaoAreas::siglaTipo(area.tipo);
    return 0;
}
