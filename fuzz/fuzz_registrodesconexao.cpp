// The disconnection log: the line read back from its file at the next login. Whatever the file
// holds, the reading must never crash, leak or read out of bounds.

#include "ambientefuzz.h"
#include "prazocpu.h"
#include "principal/registrodesconexao.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    static QTemporaryDir pasta;
    const QByteArray bytes(reinterpret_cast<const char *>(dados), int(tamanho));
    registroDesconexao::interpretar(bytes);
    const QString arquivo = pasta.filePath(QStringLiteral("fuzz.log"));
    QFile saida(arquivo);
    if (saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        saida.write(bytes);
        saida.close();
        registroDesconexao::ler(arquivo);
    }
    return 0;
}
