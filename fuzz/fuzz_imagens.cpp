// Pictures from outside: arbitrary bytes as a map picture, a camera's picture or a driver's
// photo (the first byte picks the kind). Whatever the bytes, the pre-check and the decode must
// never crash, leak or read out of bounds; a picture given must be the size its header
// declared, within its kind's limits, and every decode ends by its deadline. The per-input
// time limit of scripts/fuzz.sh makes a slow picture a finding.

#include "ambientefuzz.h"
#include "comum/imagemlimitada.h"
#include "prazocpu.h"

#include <cstdint>
#include <cstdlib>

namespace {

const ImagemLimitada::Tipo &tipo(uint8_t escolha)
{
    static const ImagemLimitada::Tipo tipos[] = {
        ImagemLimitada::tipoMapa(),
        ImagemLimitada::tipoCamera(),
        ImagemLimitada::tipoFotoMotorista(),
        ImagemLimitada::tipoArquivoFotoMotorista(),
    };
    return tipos[escolha % (sizeof tipos / sizeof tipos[0])];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    if (tamanho == 0)
        return 0;
    const ImagemLimitada::Tipo &t = tipo(dados[0]);
    const QByteArray bytes(reinterpret_cast<const char *>(dados + 1), int(tamanho - 1));
    const ImagemLimitada::Resultado r = ImagemLimitada::ler(bytes, t);
    if (r.falha == ImagemLimitada::Falha::Nenhuma) {
        const QSize s = r.imagem.size();
        if (r.imagem.isNull() || s.width() > r.tamanho.width() || s.height() > r.tamanho.height()
            || s.width() > t.maximo.width() || s.height() > t.maximo.height()
            || qint64(s.width()) * s.height() > t.pixels)
            std::abort();
    } else if (!r.imagem.isNull()) {
        std::abort();
    }
    return 0;
}
