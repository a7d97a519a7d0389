// Decoding speed of the server protocol: a stream of position events and list chunks,
// decoded in memory by the codec and read off a socket by the connection, beside a plain
// memcpy of the same bytes (the floor). Prints packets per second and the ratio, and the
// connection's own overhead: its time per packet less the in-memory decode's.

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"
#include "protocolo/comandos.h"
#include "protocolo/leitorarray.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "metas.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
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

int decodificarDoSocket(const std::vector<uint8_t> &fluxo, cliConf &conf, comandos &cmd,
                        posicao &pos, linha &l, qint64 *nsJuntar)
{
    int par[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0)
        return 0;
    tcpClient conexao(nullptr, &conf, &cmd, tcpClient::Eventos);
    // The benchmark reads by hand, so the connection's own reader stays out of the way.
    QObject::disconnect(&conexao, &QIODevice::readyRead, &conexao, &tcpClient::receberPacote);
    conexao.setSocketDescriptor(par[0]);
    std::thread escritor([&] {
        size_t escritos = 0;
        while (escritos < fluxo.size()) {
            const ssize_t n = ::write(par[1], fluxo.data() + escritos, fluxo.size() - escritos);
            if (n <= 0)
                break;
            escritos += static_cast<size_t>(n);
        }
        ::shutdown(par[1], SHUT_WR);
    });
    // Read by hand, off the connection's own reader, nothing waits for bytes: the stream is
    // gathered in the connection's buffer first, timed apart from the decoding.
    QElapsedTimer espera;
    espera.start();
    while (conexao.bytesAvailable() < static_cast<qint64>(fluxo.size()) && espera.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    *nsJuntar = espera.nsecsElapsed();
    int pacotes = 0;
    while (pacotes < PACOTES && !conexao.fluxoPerdido()) {
        uint8_t cabecalho[5];
        if (conexao.leia(cabecalho, 5) != 5)
            break;
        if (cabecalho[0] == codecParametros::PKT_EVENTO) {
            conexao.parser(pos.destinos.data(), pos.destinos.size());
        } else {
            uint8_t chunks = 0;
            conexao.leia(&chunks, 1);
            for (uint8_t c = 0; c < chunks; ++c) {
                conexao.parser_array();
                conexao.get_array_count(0);
                while (conexao.get_next_element({l.id, l.nome}) >= 0)
                    l.nome[0] = 0;
            }
        }
        ++pacotes;
    }
    if (pacotes < PACOTES)
        std::printf("leitura parou no pacote %d: estado %d, fluxo perdido %d, %s\n", pacotes,
                    int(conexao.state()), int(conexao.fluxoPerdido()),
                    qPrintable(conexao.errorString()));
    conexao.abort();
    escritor.join();
    ::close(par[1]);
    return pacotes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    SDebug::instancia().iniciaDebug(qEnvironmentVariableIsSet("VELTO_BENCH_LOG") ? 0x7F : 0,
                                    QString());
    cliConf conf;
    comandos cmd(nullptr, &conf);

    std::vector<uint8_t> fluxo;
    int pacotes = 0;
    for (int i = 0; pacotes < PACOTES; ++i) {
        if (i % (EVENTOS_POR_LISTA + 1) == EVENTOS_POR_LISTA)
            respostaLista(fluxo, static_cast<uint16_t>(i));
        else
            eventoPosicao(fluxo, static_cast<uint32_t>(1000 + i % 500));
        ++pacotes;
    }
    const double megas = fluxo.size() / 1048576.0;
    std::printf("fluxo: %d pacotes (%d eventos de posição por lista de %d linhas), %.1f MiB\n",
                pacotes, EVENTOS_POR_LISTA, ELEMENTOS_POR_LISTA, megas);

    // Floor, decode in memory and decode off the socket take turns, several rounds, and
    // each keeps its best round: on a shared machine a single round measures whatever else
    // ran at that moment. The socket's first round reads a buffer whose memory the allocator
    // has just taken from the system and gives back as it is consumed; later rounds reuse
    // it, as a connection that has been up for a while does. It is shown apart.
    constexpr int REPETICOES = 20;
    constexpr int RODADAS = 5;
    std::vector<uint8_t> copia(fluxo.size());
    auto pos = std::make_unique<posicao>();
    linha l;
    double sPiso = 1e9;
    double sMemoria = 1e9;
    int decodificados = 0;
    double socketPps = 0;
    double primeiraPps = 0;
    int doSocket = 0;
    qint64 nsJuntar = 0;
    QElapsedTimer t;
    for (int rodada = 0; rodada < RODADAS; ++rodada) {
        t.start();
        for (int r = 0; r < REPETICOES; ++r) {
            std::memcpy(copia.data(), fluxo.data(), fluxo.size());
            asm volatile("" : : "r"(copia.data()) : "memory");
        }
        sPiso = std::min(sPiso, segundos(t));

        t.restart();
        decodificados = 0;
        for (int r = 0; r < REPETICOES; ++r)
            decodificados += decodificarEmMemoria(fluxo, *pos, l);
        sMemoria = std::min(sMemoria, segundos(t));

        t.restart();
        qint64 juntar = 0;
        const int lidos = decodificarDoSocket(fluxo, conf, cmd, *pos, l, &juntar);
        const double pps = lidos / (segundos(t) - juntar / 1e9);
        if (rodada == 0)
            primeiraPps = pps;
        if (pps > socketPps) {
            socketPps = pps;
            doSocket = lidos;
            nsJuntar = juntar;
        }
    }
    const double pisoPps = pacotes * REPETICOES / sPiso;
    std::printf("memcpy (piso)          %12.0f pacotes/s  %8.1f MiB/s  (melhor de %d rodadas)\n",
                pisoPps, megas * REPETICOES / sPiso, RODADAS);
    const double memoriaPps = decodificados / sMemoria;
    Metas metas;
    std::printf("codec em memória       %12.0f pacotes/s  %8.1fx o piso %s\n", memoriaPps,
                pisoPps / memoriaPps,
                metas.ate("codec em memoria / piso", pisoPps / memoriaPps, 6, "x").c_str());
    std::printf("socket para o buffer   %12.1f ms\n", nsJuntar / 1e6);
    std::printf("conexão (socket)       %12.0f pacotes/s  %8.1fx o piso  (%d pacotes)\n", socketPps,
                pisoPps / socketPps, doSocket);
    std::printf("  primeira rodada      %12.0f pacotes/s  %8.1fx o piso\n", primeiraPps,
                pisoPps / primeiraPps);
    // What the connection adds on top of decoding the same bytes in memory: its buffer, the
    // reads through QIODevice and the per-field path for blocks that straddle a read.
    const double nsPiso = 1e9 / pisoPps;
    const double nsMemoria = 1e9 / memoriaPps;
    for (const double pps : {socketPps, primeiraPps}) {
        const double nsSobrecarga = 1e9 / pps - nsMemoria;
        std::printf("%s %12.1f ns/pacote %8.1fx o piso  (%.0f%% da conexão)\n",
                    pps == socketPps ? "sobrecarga do socket  " : "  na primeira rodada  ",
                    nsSobrecarga, nsSobrecarga / nsPiso, 100.0 * nsSobrecarga * pps / 1e9);
    }
    return metas.concluir();
}
