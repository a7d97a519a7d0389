// Live positions: after a login, the simulated server sends position events on the events
// connection, a window of events in flight, either as fast as the client acknowledges them or
// at a fixed rate (paced: the rate offered, as a fleet would send). The figures: events per
// second stored (counted by the session model's announcement of each stored position), whether
// every event was acknowledged, the worst and the 99th-percentile time an event waited between
// leaving the server and its acknowledgement coming back, paced, how many events fell due while
// the window was full, and the largest backlog left unread in the client (near a whole window:
// the client was the slow side). The client's resident memory is printed when the flow starts,
// every minute and at the end, so that a long run gives its curve.
//
// With HELD_S, the main connection asks for the vehicle groups once the flow has started, and
// the server holds that answer back for HELD_S seconds: the events connection must go on being
// acknowledged meanwhile, and the memory stay flat.
//
//   bench_posicoes_vivas [EVENTS] [WINDOW] [VEHICLES] [RATE] [HELD_S]
//     EVENTS 50000, WINDOW 256, VEHICLES 10000, RATE 0 (as fast as acknowledged) events/s,
//     HELD_S 0 (no answer held)
//   e.g. a 20-minute soak: bench_posicoes_vivas 240000 256 2000 200 1200

#include "argumentos.h"
#include "comum/comando.h"
#include "comum/sdebug.h"
#include "esperar.h"
#include "memoria.h"
#include "metas.h"
#include "nucleos.h"
#include "protocolo/chicotelogin.h"
#include "suporte/simuladorservidor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>
#include <QtNumeric>

#include <cstdio>

namespace {

constexpr int INTERVALO_MEMORIA_MS = 60000;
// How much the resident set may grow from the flow's start to its end: the store keeps a last
// position a vehicle, so a flow of any length costs what the fleet's warm-up does, no more.
constexpr double CRESCIMENTO_MAXIMO_MB = 64;
const QString TEXTO_RETIDO = QStringLiteral("Resposta retida pelo servidor");

void imprimirMemoria(const char *quando, const QElapsedTimer &relogio, int guardadas)
{
    std::printf("  memoria residente %-9s %6.0f s  %8d guardadas  %7.1f MB\n", quando,
                relogio.isValid() ? relogio.elapsed() / 1000.0 : 0.0, guardadas,
                MemoriaProcesso::residenteKb() / 1024.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    Argumentos argumentos(argc, argv,
                          "bench_posicoes_vivas [EVENTOS] [JANELA] [VEICULOS] [TAXA] [RETIDO_S]");
    // A rate is measured over a thousand events at least: a handful is one turn's work.
    const int eventos = argumentos.inteiro(1, 50000, 1000, "EVENTOS");
    const int janela = argumentos.inteiro(2, 256, 1, "JANELA");
    const int veiculos = argumentos.inteiro(3, 10000, 1, "VEICULOS");
    const double taxa = argumentos.real(4, 0.0, 0, "TAXA");
    const int retidoS = argumentos.inteiro(5, 0, 0, "RETIDO_S");
    argumentos.semMaisQue(5);
    if (!argumentos.validos())
        return argumentos.uso();
    if (!Nucleos::escolhaValida())
        return Metas::SAIDA_FALHA;

    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QStringLiteral("0")})) {
        std::fprintf(stderr, "o servidor simulado não subiu\n");
        return Metas::SAIDA_FALHA;
    }
    if (!Nucleos::posicionar(servidor.processo()))
        return Metas::SAIDA_FALHA;
    servidor.comando(
        {{QStringLiteral("cmd"), QStringLiteral("relatar")}, {QStringLiteral("pacotes"), false}});

    chicoteLogin chicote(servidor.porta());
    if (!chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
        || !esperar([&] { return chicote.finalizado || chicote.cancelado; }, 120000)
        || !chicote.finalizado) {
        std::fprintf(stderr, "o login não terminou\n");
        return 1;
    }
    if (retidoS > 0
        && !servidor.regra(Comando::GetGrupo, {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                               {QStringLiteral("texto"), TEXTO_RETIDO},
                                               {QStringLiteral("atraso_ms"), retidoS * 1000}})) {
        std::fprintf(stderr, "o servidor não aceitou a resposta retida\n");
        return 1;
    }

    // The window that asks on the main connection.
    QObject solicitante;
    int guardadas = 0;
    int guardadasAoPedir = -1;
    int guardadasNaResposta = -1;
    qint64 retidaMs = 0;
    QElapsedTimer relogio;
    QElapsedTimer retida;
    qint64 ultima = 0;
    // What waited unread in the client: with a short queue, a slow round trip is the server's.
    qint64 maiorFila = 0;
    QObject::connect(&chicote.conf, &cliConf::sigInsVeiculo_posicao, [&] {
        maiorFila = qMax(maiorFila, chicote.eventos->bytesAvailable());
        if (guardadas++ == 0) {
            relogio.start();
            if (retidoS > 0) {
                guardadasAoPedir = guardadas;
                retida.start();
                chicote.principal->getGrupo(&solicitante);
            }
        }
        ultima = relogio.nsecsElapsed();
    });
    QObject::connect(chicote.cmd.get(), &comandos::comandoRecusado,
                     [&](uint16_t, uint16_t, const QString &texto) {
                         if (texto != TEXTO_RETIDO)
                             return;
                         guardadasNaResposta = guardadas;
                         retidaMs = retida.elapsed();
                     });
    QTimer memoria;
    QObject::connect(&memoria, &QTimer::timeout,
                     [&] { imprimirMemoria("durante", relogio, guardadas); });

    std::printf("posicoes ao vivo: %d eventos, janela de %d, frota de %d veiculos, %s", eventos,
                janela, veiculos, taxa > 0 ? "" : "sem ritmo (tao rapido quanto confirmadas)");
    if (taxa > 0)
        std::printf("%.0f eventos/s oferecidos", taxa);
    if (retidoS > 0)
        std::printf(", resposta da principal retida por %d s", retidoS);
    std::printf("\n");
    imprimirMemoria("no inicio", relogio, guardadas);
    const long residenteInicioKb = MemoriaProcesso::residenteKb();
    memoria.start(INTERVALO_MEMORIA_MS);

    QJsonObject pedido{{QStringLiteral("cmd"), QStringLiteral("fluxo_posicoes")},
                       {QStringLiteral("quantidade"), eventos},
                       {QStringLiteral("janela"), janela}};
    if (taxa > 0)
        pedido.insert(QStringLiteral("taxa"), taxa);
    servidor.comando(pedido);
    const int limiteMs = 600000 + (taxa > 0 ? int(eventos / taxa * 1000) : 0);
    if (!esperar([&] { return !servidor.relatos(QStringLiteral("fluxo")).isEmpty(); }, limiteMs)) {
        std::fprintf(stderr, "o fluxo não terminou\n");
        return 1;
    }
    memoria.stop();
    imprimirMemoria("no fim", relogio, guardadas);
    const long residenteFimKb = MemoriaProcesso::residenteKb();
    if (retidoS > 0
        && !esperar([&] { return guardadasNaResposta >= 0; },
                    qMax<qint64>(0, retidoS * 1000 - retida.elapsed()) + 30000)) {
        std::fprintf(stderr, "a resposta retida não chegou\n");
        return 1;
    }

    const QJsonObject fluxo = servidor.relatos(QStringLiteral("fluxo")).first();
    // A field the server's report lacks reads as nothing measured, never as a zero that
    // meets a goal.
    const int confirmados = fluxo.value(QStringLiteral("confirmados")).toInt(-1);
    const int recusados = fluxo.value(QStringLiteral("recusados")).toInt(-1);
    const double segundosServidor = fluxo.value(QStringLiteral("segundos")).toDouble(qQNaN());
    const double segundosCliente = ultima / 1e9;

    std::printf("  guardadas no cliente               %8d\n", guardadas);
    std::printf("  confirmadas / recusadas            %8d / %d %s\n", confirmados, recusados,
                confirmados == eventos ? "(todas confirmadas)" : "(FALTAM CONFIRMACOES)");
    if (taxa > 0) {
        std::printf("  eventos/s oferecidos (servidor)    %8.0f (pedidos: %.0f)\n",
                    fluxo.value(QStringLiteral("taxa_oferecida")).toDouble(), taxa);
        std::printf("  atrasados pela janela cheia        %8d\n",
                    fluxo.value(QStringLiteral("atrasados")).toInt());
    }
    Metas metas;
    const double guardadasPorS = segundosCliente > 0 ? (guardadas - 1) / segundosCliente : 0.0;
    // Offered at a rate, the flow goes no faster than that rate: no goal for the client.
    std::printf("  eventos/s guardados (cliente)      %8.0f %s\n", guardadasPorS,
                taxa > 0 ? ""
                         : metas.pelomenos("eventos/s guardados", guardadasPorS, 5000).c_str());
    std::printf("  eventos/s confirmados (servidor)   %8.0f\n",
                segundosServidor > 0 ? confirmados / segundosServidor : 0.0);
    const double esperaMax = fluxo.value(QStringLiteral("espera_max_ms")).toDouble(qQNaN());
    std::printf("  maior espera de um evento          %8.1f ms (p99 %.1f ms) %s\n", esperaMax,
                fluxo.value(QStringLiteral("espera_p99_ms")).toDouble(),
                metas.ate("maior espera de um evento", esperaMax, 50, " ms").c_str());
    std::printf("  maior fila por ler no cliente      %8lld bytes\n", maiorFila);
    if (retidoS > 0)
        std::printf("  guardadas com a resposta retida    %8d (em %.0f s)\n",
                    guardadasNaResposta - guardadasAoPedir, retidaMs / 1000.0);
    const double crescimentoMb = residenteInicioKb > 0 && residenteFimKb > 0
                                     ? (residenteFimKb - residenteInicioKb) / 1024.0
                                     : qQNaN();
    std::printf(
        "  memoria residente, fim - inicio    %8.1f MB %s\n", crescimentoMb,
        metas.ate("crescimento da memoria no fluxo", crescimentoMb, CRESCIMENTO_MAXIMO_MB, " MB")
            .c_str());
    // A flow not acknowledged whole, or not stored whole, did not do the work it measures.
    metas.exigir(confirmados == eventos, "o servidor nao teve todas as confirmacoes");
    metas.exigir(guardadas == eventos, "o cliente nao guardou todas as posicoes");
    return metas.concluir();
}
