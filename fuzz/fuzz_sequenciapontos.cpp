// The point-sequence import: a file picked in the point-sequence window, read, checked and
// sent after its request packet on the main connection. Whatever the file holds, the window
// and the request must never crash, leak or read out of bounds.

#include "ambientefuzz.h"
#include "areas/frmcadsequenciapontos.h"
#include "prazocpu.h"

#include <cstdint>

namespace {

fuzz::importacao<frmCadSequenciaPontos> &amb()
{
    fuzz::app();
    static auto *a = new fuzz::importacao<frmCadSequenciaPontos>(QStringLiteral("sequencia.bin"));
    return *a;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecer(QByteArrayLiteral("\x01\x02\x03\x04"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    auto &a = amb();
    if (!a.gravar(dados, tamanho))
        return 0;
    a.sessao.pedirTudo();
    // The server says nothing: the connection only carries the request out.
    fuzz::alimentar(new tcpClient(nullptr, &a.sessao.conf, &a.sessao.cmd, tcpClient::Principal),
                    nullptr, 0, [&a](tcpClient *conexao) {
                        const auto ligacao = QObject::connect(
                            &a.janela, &frmCadSequenciaPontos::embarcarSequenciaPontosQzt, conexao,
                            &tcpClient::embarcarSequenciaPontosQzt);
                        a.janela.on_chbSomenteUpload_clicked(true);
                        a.janela.on_tbtnArquivo_clicked();
                        a.janela.on_btnEmbarcar_clicked();
                        QObject::disconnect(ligacao);
                    });
    return 0;
}
