// Decoding speed of the server protocol: a stream of position events and list chunks,
// decoded in memory by the codec, beside a plain memcpy of the same bytes (the floor); and its
// position events read off a socket by the connection's own reader and acknowledged, as the
// events connection does. Prints packets per second and the ratio, and the connection's own
// overhead: its time per event less the in-memory decode's; each the median of five rounds. A
// stream that breaks, or an event not acknowledged, fails the run.

#include "argumentos.h"
#include "comum/sdebug.h"
#include "estatistica.h"
#include "metas.h"
#include "protocolo/codecparametros.h"
#include "protocolo/comandos.h"
#include "protocolo/leitorarray.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int EVENTOS_POR_LISTA = 10;
constexpr int ELEMENTOS_POR_LISTA = 200;
constexpr int PACOTES = 20000;

void anexar(std::vector<uint8_t> &fluxo, const uint8_t *bytes, size_t n)
{
    fluxo.insert(fluxo.end(), bytes, bytes + n);
}

// A vehicle's new position, 56 parameters as the server sends them.
void eventoPosicao(std::vector<uint8_t> &fluxo, uint32_t veiculo)
{
    uint8_t pacote[4096];
    codecParametros::montar_cabecalho(pacote, codecParametros::PKT_EVENTO, EventoServidor::Posicao,
                                      static_cast<uint16_t>(veiculo));
    std::vector<valorParametro> v;
    const char *formato = "UsuuuuddsssssHuusHHHHHHHHuss"
                          "ssUUHHHHHHHHHHHHHUsUssdddddd";
    v.emplace_back(veiculo, 0);
    v.emplace_back(QStringLiteral("2024-05-17 14:32:07"), 1);
    for (uint8_t id = 2; id <= 5; ++id)
        v.emplace_back(uint8_t(id * 7), id);
    v.emplace_back(-23.5505199, 6);
    v.emplace_back(-46.6333094, 7);
    v.emplace_back(QStringLiteral("SP"), 8);
    v.emplace_back(QStringLiteral("São Paulo"), 9);
    v.emplace_back(QStringLiteral("Avenida Paulista"), 10);
    v.emplace_back(QStringLiteral("Bela Vista"), 11);
    v.emplace_back(QStringLiteral("Brasil"), 12);
    v.emplace_back(uint16_t(1578), 13);
    v.emplace_back(uint8_t(9), 14);
    v.emplace_back(uint8_t(0), 15);
    v.emplace_back(QStringLiteral("Garagem central"), 16);
    for (uint8_t id = 17; id <= 24; ++id)
        v.emplace_back(uint16_t(id), id);
    v.emplace_back(uint8_t(1), 25);
    v.emplace_back(QStringLiteral("123456.7"), 26);
    v.emplace_back(QStringLiteral("1800"), 27);
    v.emplace_back(QStringLiteral("4.5"), 28);
    v.emplace_back(QStringLiteral("-18.0"), 29);
    v.emplace_back(uint32_t(4711), 30);
    v.emplace_back(uint32_t(120), 31);
    for (uint8_t id = 32; id <= 44; ++id)
        v.emplace_back(uint16_t(id), id);
    v.emplace_back(uint32_t(98765), 45);
    v.emplace_back(QStringLiteral("3.2"), 46);
    v.emplace_back(uint32_t(55), 47);
    v.emplace_back(QStringLiteral("12.6"), 48);
    v.emplace_back(QStringLiteral("ok"), 49);
    for (uint8_t id = 50; id <= 55; ++id)
        v.emplace_back(double(id) / 3.0, id);
    const int32_t bloco = codecParametros::vmontar_parametros(
        formato, pacote + 5, sizeof pacote - 5, true, v.data(), v.size());
    anexar(fluxo, pacote, 5 + static_cast<size_t>(bloco));
}

// An answer with one chunk of (id, name) rows, as the list answers carry.
void respostaLista(std::vector<uint8_t> &fluxo, uint16_t ticket)
{
    montadorArray array;
    for (uint32_t i = 0; i < ELEMENTOS_POR_LISTA; ++i)
        array.adicionar_elemento("Us",
                                 {{i, 0}, {QStringLiteral("Grupo de comandos %1").arg(i), 1}});
    const auto tamanho = static_cast<uint16_t>(array.finalizar_array());
    uint8_t cabecalho[9];
    codecParametros::montar_cabecalho(cabecalho, codecParametros::PKT_ACK, Comando::GetGrupoComando,
                                      ticket);
    cabecalho[5] = 1;
    cabecalho[6] = 0;
    codecParametros::escrever16(cabecalho + 7, tamanho);
    anexar(fluxo, cabecalho, sizeof cabecalho);
    anexar(fluxo, array.dados(), tamanho);
}

// The destinations a position handler gives: numbers by width, texts of 512 bytes.
struct posicao
{
    uint32_t veiculo = 0;
    char textos[18][512];
    uint8_t pequenos[12] = {};
    double reais[8] = {};
    uint16_t medios[30] = {};
    uint32_t grandes[6] = {};
    std::vector<destinoParametro> destinos;

    posicao()
    {
        std::memset(textos, 0, sizeof textos);
        const char *formato = "UsuuuuddsssssHuusHHHHHHHHuss"
                              "ssUUHHHHHHHHHHHHHUsUssdddddd";
        int t = 0, p = 0, r = 0, m = 0, g = 1;
        destinos.emplace_back(veiculo);
        for (const char *c = formato + 1; *c; ++c) {
            switch (*c) {
            case 's':
                destinos.emplace_back(textos[t++]);
                break;
            case 'u':
                destinos.emplace_back(pequenos[p++]);
                break;
            case 'd':
                destinos.emplace_back(reais[r++]);
                break;
            case 'H':
                destinos.emplace_back(medios[m++]);
                break;
            default:
                destinos.emplace_back(grandes[g++]);
                break;
            }
        }
    }
};

struct linha
{
    uint32_t id = 0;
    char nome[512] = {};
};

double segundos(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

int decodificarEmMemoria(const std::vector<uint8_t> &fluxo, posicao &pos, linha &l)
{
    const uint8_t *p = fluxo.data();
    const uint8_t *fim = p + fluxo.size();
    leitorArray leitor;
    int pacotes = 0;
    while (p < fim) {
        const uint8_t tipo = p[0];
        p += 5;
        if (tipo == codecParametros::PKT_EVENTO) {
            uint32_t usados = 0;
            codecParametros::parser_buffer(p, fim, &usados, pos.destinos.data(),
                                           pos.destinos.size());
            p += usados;
        } else {
            const uint8_t chunks = *p++;
            for (uint8_t c = 0; c < chunks; ++c) {
                const uint16_t tamanho = codecParametros::ler16(p + 1);
                leitor.definirRegiao(p + 3, tamanho);
                leitor.get_array_count(0);
                while (leitor.get_next_element({l.id, l.nome}) >= 0)
                    l.nome[0] = 0;
                p += 3 + tamanho;
            }
        }
        ++pacotes;
    }
    return pacotes;
}

// The same events off a local socket through the connection's own reader, as the events
// connection takes them: the socket holds at most LIMITE_LEITURA_BYTES unread, the reader
// handles what has come a turn at a time, and each event's handler decodes it and writes its
// acknowledgement. An administrator's session stores no position, so what is timed is the
// connection and the codec, not the store. A peer thread writes the stream as the socket takes
// it and counts the acknowledgements; the time runs from the first byte written to the last
// acknowledgement read. Returns the events acknowledged; fewer than sent, or a lost stream,
// mean the run did not do its work.
struct LeituraSocket
{
    int confirmados = 0;
    bool perdido = false;
    double segundos = 0;
};

LeituraSocket decodificarDoSocket(const std::vector<uint8_t> &eventos, int quantos, cliConf &conf,
                                  comandos &cmd)
{
    LeituraSocket leitura;
    int par[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0)
        return leitura;
    tcpClient conexao(nullptr, &conf, &cmd, tcpClient::Eventos);
    conexao.setSocketDescriptor(par[0]);
    std::atomic<int> confirmados{0};
    std::atomic<bool> fim{false};
    QElapsedTimer relogio;
    relogio.start();
    std::thread escritor([&] {
        size_t escritos = 0;
        while (escritos < eventos.size()) {
            const ssize_t n = ::write(par[1], eventos.data() + escritos, eventos.size() - escritos);
            if (n <= 0)
                break;
            escritos += static_cast<size_t>(n);
        }
    });
    std::thread leitorAcks([&] {
        uint8_t ack[codecParametros::TAM_CABECALHO * 256];
        size_t bytes = 0;
        for (;;) {
            const ssize_t n = ::read(par[1], ack, sizeof ack);
            if (n <= 0)
                break;
            bytes += static_cast<size_t>(n);
            confirmados = int(bytes / codecParametros::TAM_CABECALHO);
            if (confirmados >= quantos)
                break;
        }
        fim = true;
    });
    while (!fim && !conexao.fluxoPerdido() && conexao.state() == QAbstractSocket::ConnectedState
           && relogio.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    leitura.segundos = relogio.nsecsElapsed() / 1e9;
    leitura.perdido = conexao.fluxoPerdido();
    ::shutdown(par[1], SHUT_RDWR);
    conexao.abort();
    escritor.join();
    leitorAcks.join();
    ::close(par[1]);
    leitura.confirmados = confirmados;
    if (leitura.confirmados < quantos)
        std::printf("leitura parou em %d de %d eventos: fluxo perdido %d, %s\n",
                    leitura.confirmados, quantos, int(leitura.perdido),
                    qPrintable(conexao.errorString()));
    return leitura;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Argumentos argumentos(argc, argv, "bench_codec_protocolo");
    argumentos.semMaisQue(0);
    if (!argumentos.validos())
        return argumentos.uso();
    std::signal(SIGPIPE, SIG_IGN);
    SDebug::instancia().iniciaDebug(qEnvironmentVariableIsSet("VELTO_BENCH_LOG") ? 0x7F : 0,
                                    QString());
    cliConf conf;
    conf.setLoginAdministrador(true);
    comandos cmd(nullptr, &conf);

    std::vector<uint8_t> fluxo;
    std::vector<uint8_t> soEventos;
    int pacotes = 0;
    int eventos = 0;
    for (int i = 0; pacotes < PACOTES; ++i) {
        if (i % (EVENTOS_POR_LISTA + 1) == EVENTOS_POR_LISTA) {
            respostaLista(fluxo, static_cast<uint16_t>(i));
        } else {
            eventoPosicao(fluxo, static_cast<uint32_t>(1000 + i % 500));
            eventoPosicao(soEventos, static_cast<uint32_t>(1000 + i % 500));
            ++eventos;
        }
        ++pacotes;
    }
    const double megas = fluxo.size() / 1048576.0;
    std::printf("fluxo: %d pacotes (%d eventos de posição por lista de %d linhas), %.1f MiB\n",
                pacotes, EVENTOS_POR_LISTA, ELEMENTOS_POR_LISTA, megas);
    std::printf("pela conexão: os %d eventos, %.1f MiB\n", eventos, soEventos.size() / 1048576.0);

    // Floor, decode in memory and the connection take turns, several rounds, and each gives
    // the median of its rounds: on a shared machine a single round measures whatever else ran
    // at that moment, and the best round what the machine did once.
    constexpr int REPETICOES = 20;
    // docs/performance.md gives the figures it was set from.
    constexpr double RAZAO_CONEXAO = 6;
    constexpr int RODADAS = 5;
    std::vector<uint8_t> copia(fluxo.size());
    auto pos = std::make_unique<posicao>();
    linha l;
    std::vector<double> piso;
    std::vector<double> memoria;
    std::vector<double> eventosMemoria;
    std::vector<double> socket;
    int decodificados = 0;
    Metas metas;
    QElapsedTimer t;
    for (int rodada = 0; rodada < RODADAS; ++rodada) {
        t.start();
        for (int r = 0; r < REPETICOES; ++r) {
            std::memcpy(copia.data(), fluxo.data(), fluxo.size());
            asm volatile("" : : "r"(copia.data()) : "memory");
        }
        piso.push_back(segundos(t));

        t.restart();
        decodificados = 0;
        for (int r = 0; r < REPETICOES; ++r)
            decodificados += decodificarEmMemoria(fluxo, *pos, l);
        memoria.push_back(segundos(t));
        if (!metas.exigir(decodificados == PACOTES * REPETICOES,
                          "decodificação em memória incompleta"))
            break;

        t.restart();
        const int doFluxo = decodificarEmMemoria(soEventos, *pos, l);
        eventosMemoria.push_back(segundos(t));

        const LeituraSocket leitura = decodificarDoSocket(soEventos, eventos, conf, cmd);
        if (!metas.exigir(doFluxo == eventos && leitura.confirmados == eventos && !leitura.perdido,
                          "a conexão não leu e confirmou todos os eventos"))
            break;
        socket.push_back(leitura.segundos);
    }
    const double sPiso = mediana(piso);
    const double sMemoria = mediana(memoria);
    const double sEventosMemoria = mediana(eventosMemoria);
    const double sSocket = mediana(socket);
    const double pisoPps = pacotes * REPETICOES / sPiso;
    std::printf("memcpy (piso)          %12.0f pacotes/s  %8.1f MiB/s  (mediana de %d rodadas)\n",
                pisoPps, megas * REPETICOES / sPiso, RODADAS);
    const double memoriaPps = decodificados / sMemoria;
    std::printf("codec em memória       %12.0f pacotes/s  %8.1fx o piso %s\n", memoriaPps,
                pisoPps / memoriaPps,
                metas.razaoAte("codec em memoria / piso", sMemoria, sPiso, 6).c_str());
    if (metas.falhou())
        return metas.concluir();
    // What the connection adds on top of decoding the same events in memory: its buffer, the
    // reads through QIODevice, the turns of the event loop, the handler and its acknowledgement.
    const double nsEventoMemoria = sEventosMemoria * 1e9 / eventos;
    const double nsEventoSocket = sSocket * 1e9 / eventos;
    std::printf("eventos em memória     %12.0f eventos/s  %8.0f ns/evento\n", 1e9 / nsEventoMemoria,
                nsEventoMemoria);
    std::printf("conexão (socket)       %12.0f eventos/s  %8.0f ns/evento  (%d eventos lidos e "
                "confirmados)\n",
                1e9 / nsEventoSocket, nsEventoSocket, eventos);
    std::printf("sobrecarga da conexão  %12.0f ns/evento  (%.0f%% da conexão)\n",
                nsEventoSocket - nsEventoMemoria,
                100.0 * (nsEventoSocket - nsEventoMemoria) / nsEventoSocket);
    // The connection's whole cost an event against decoding it alone: its buffer, reads, turns,
    // handler and acknowledgement may grow, not double.
    std::printf(
        "conexão / em memória   %12.2fx  %s\n", nsEventoSocket / nsEventoMemoria,
        metas.razaoAte("conexao / eventos em memoria", sSocket, sEventosMemoria, RAZAO_CONEXAO)
            .c_str());
    return metas.concluir();
}
