// The macro-sequence (.mcx) validator: a file's bytes as the upload dialog reads them, parsed
// as JSON and checked rule by rule. Whatever the file holds, the check must never crash, leak
// or read out of bounds.

#include "ambientefuzz.h"
#include "prazocpu.h"
#include "teclado/validadormcx.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    static const ValidadorMcx validador;
    const QJsonObject raiz
        = QJsonDocument::fromJson(
              QByteArray::fromRawData(reinterpret_cast<const char *>(dados), int(tamanho)))
              .object();
    QString mensagem;
    validador.validar(raiz, &mensagem);
    ValidadorMcx::versao(raiz);
    return 0;
}
