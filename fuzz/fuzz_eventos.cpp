// The events connection: arbitrary bytes as the server's stream of events (positions,
// occurrences, registrations, notices, pop-ups) after the events login. Whatever arrives,
// the reader must never crash, leak or read out of bounds: it handles the events or reports
// the connection lost.

#include "ambientefuzz.h"
#include "prazocpu.h"

#include <QTimeZone>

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
    // A login answer.
    fuzz::aquecer(QByteArray::fromHex("4101000000080002000c000102006f6b"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::sessao &s = amb();
    s.pedirTudo();
    fuzz::alimentar(new tcpClient(nullptr, &s.conf, &s.cmd, tcpClient::Eventos), dados, tamanho,
                    [](tcpClient *conexao) {
                        conexao->login(QStringLiteral("u"), QStringLiteral("l"),
                                       QStringLiteral("s"), QTimeZone::utc());
                    });
    return 0;
}
