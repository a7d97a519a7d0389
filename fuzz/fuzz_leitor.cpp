// Feeds arbitrary bytes to a connection as if the server had sent them, and to the
// in-memory codec. Whatever arrives, the reader must never crash, leak or read out of
// bounds: it either handles the packets or reports the connection lost.

#include "ambientefuzz.h"
#include "prazocpu.h"
#include "protocolo/codecparametros.h"
#include "protocolo/leitorarray.h"

#include <QTimeZone>

#include <cstdint>

namespace {

fuzz::sessao &amb()
{
    fuzz::app();
    static auto *s = new fuzz::sessao;
    return *s;
}

void codecEmMemoria(const uint8_t *dados, size_t tamanho)
{
    const uint8_t *fim = dados + tamanho;
    uint32_t numero = 0;
    uint16_t curto = 0;
    char texto[8];
    uint8_t bytes[3];
    const destinoParametro destinos[] = {numero, texto, {}, curto, bytes};
    uint32_t consumidos = 0;
    codecParametros::parser_buffer(dados, fim, &consumidos, destinos, 5);

    leitorArray leitor;
    leitor.definirRegiao(dados, static_cast<uint32_t>(tamanho));
    for (uint32_t inicio = 0; inicio < tamanho && inicio < 16; ++inicio) {
        leitor.get_array_count(inicio);
        while (leitor.get_next_element(destinos, 5) >= 0) {
        }
    }
}

void fluxoDoServidor(const uint8_t *dados, size_t tamanho)
{
    amb().pedirTudo();
    fuzz::alimentar(new tcpClient(nullptr, &amb().conf, &amb().cmd, tcpClient::Principal), dados,
                    tamanho, [](tcpClient *conexao) {
                        // A login answer is read only on a connection that sent a login.
                        conexao->login(QStringLiteral("u"), QStringLiteral("l"),
                                       QStringLiteral("s"), QTimeZone::utc());
                    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecer(QByteArray::fromHex("4102000500"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    amb();
    codecEmMemoria(dados, tamanho);
    fluxoDoServidor(dados, tamanho);
    return 0;
}
