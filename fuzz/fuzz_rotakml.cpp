// The KML route import of the route register: one route, and several routes in folders with
// the radius dialog answered. Whatever the file holds, the import must never crash, leak or
// read out of bounds: it imports routes or tells the operator what is wrong.

#include "ambientefuzz.h"
#include "pontos/frmcadrota.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

struct ambiente
{
    fuzz::sessao sessao;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath(QStringLiteral("rota.kml"));
    frmCadRota janela{nullptr, &sessao.conf};
    fuzz::respondedorModal respondedor;

    ambiente()
    {
        janela.setSeletorArquivo([this](QWidget *) { return arquivo; });
    }
};

ambiente &amb()
{
    fuzz::app();
    static auto *a = new ambiente;
    return *a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    ambiente &a = amb();
    QFile saida(a.arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    saida.write(reinterpret_cast<const char *>(dados), qint64(tamanho));
    saida.close();
    a.janela.importar();
    a.janela.importarVarias();
    return 0;
}
