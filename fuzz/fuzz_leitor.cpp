// Feeds arbitrary bytes to a connection as if the server had sent them, and to the
// in-memory codec. Whatever arrives, the reader must never crash, leak or read out of
// bounds: it either handles the packets or reports the connection lost.

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"
#include "protocolo/comandos.h"
#include "protocolo/leitorarray.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Pictures that answers carry are decoded into pixmaps, which need a GUI application; the
// offscreen platform needs no display.
bool plataformaSemTela()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

struct ambiente
{
    int argc = 1;
    char nome[16] = "fuzz_leitor";
    char *argv[2] = {nome, nullptr};
    bool semTela = plataformaSemTela();
    QGuiApplication app{argc, argv};
    cliConf conf;
    comandos cmd{nullptr, &conf};

    // VELTO_FUZZ_LOG=1 shows the connection's log, to see what an input does.
    ambiente()
    {
        SDebug::instancia().iniciaDebug(
            qEnvironmentVariableIsSet("VELTO_FUZZ_LOG") ? SDebug::EscreverTela | 0x1F : 0,
            QString());
        conf.iniciarBd();
        // Ticket t is a pending request of code t, in the session model's name: an answer
        // whose ticket is its own code finds the request it answers and acts on it.
        for (int codigo = 0; codigo < comandos::NUM_COMANDOS; ++codigo)
            conf.novoComando(codigo, QVariant(), &conf);
    }
};

ambiente &amb()
{
    static ambiente *a = new ambiente;
    return *a;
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
    int par[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0)
        return;
    auto *conexao = new tcpClient(nullptr, &amb().conf, &amb().cmd, tcpClient::Principal);
    conexao->setTempoLimiteLeitura(20);
    if (!conexao->setSocketDescriptor(par[0])) {
        delete conexao;
        ::close(par[0]);
        ::close(par[1]);
        return;
    }
    size_t escritos = 0;
    while (escritos < tamanho) {
        const ssize_t n = ::write(par[1], dados + escritos, tamanho - escritos);
        if (n <= 0)
            break;
        escritos += static_cast<size_t>(n);
    }
    ::shutdown(par[1], SHUT_WR);

    // Runs until the reader has taken everything and the end of the stream was seen.
    QElapsedTimer relogio;
    relogio.start();
    while (conexao->state() != QAbstractSocket::UnconnectedState && relogio.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    conexao->abort();
    delete conexao;
    ::close(par[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    amb();
    codecEmMemoria(dados, tamanho);
    fluxoDoServidor(dados, tamanho);
    return 0;
}
