// Live positions: after a login, the simulated server sends position events on the events
// connection as fast as the client acknowledges them (a window of events in flight). The
// figures: events per second stored (counted by the session model's announcement of each
// stored position), whether every event was acknowledged, and the worst time an event waited
// between leaving the server and its acknowledgement coming back.
//
//   bench_posicoes_vivas [EVENTS] [WINDOW] [VEHICLES]

#include "comum/sdebug.h"
#include "esperar.h"
#include "protocolo/chicotelogin.h"
#include "suporte/simuladorservidor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const int eventos = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int janela = argc > 2 ? std::atoi(argv[2]) : 256;
    const int veiculos = argc > 3 ? std::atoi(argv[3]) : 10000;

    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QStringLiteral("0")})) {
        std::fprintf(stderr, "o servidor simulado não subiu\n");
        return 1;
    }
    servidor.comando(
        {{QStringLiteral("cmd"), QStringLiteral("relatar")}, {QStringLiteral("pacotes"), false}});

    chicoteLogin chicote(servidor.porta());
    if (!chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
        || !esperar([&] { return chicote.finalizado || chicote.cancelado; }, 120000)
        || !chicote.finalizado) {
        std::fprintf(stderr, "o login não terminou\n");
        return 1;
    }

    int guardadas = 0;
    QElapsedTimer relogio;
    qint64 ultima = 0;
    QObject::connect(&chicote.conf, &cliConf::sigInsVeiculo_posicao, [&] {
        if (guardadas++ == 0)
            relogio.start();
        ultima = relogio.nsecsElapsed();
    });
    servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fluxo_posicoes")},
                      {QStringLiteral("quantidade"), eventos},
                      {QStringLiteral("janela"), janela}});
    if (!esperar([&] { return !servidor.relatos(QStringLiteral("fluxo")).isEmpty(); }, 600000)) {
        std::fprintf(stderr, "o fluxo não terminou\n");
        return 1;
    }
    const QJsonObject fluxo = servidor.relatos(QStringLiteral("fluxo")).first();
    const int confirmados = fluxo.value(QStringLiteral("confirmados")).toInt();
    const int recusados = fluxo.value(QStringLiteral("recusados")).toInt();
    const double segundosServidor = fluxo.value(QStringLiteral("segundos")).toDouble();
    const double esperaMax = fluxo.value(QStringLiteral("espera_max_ms")).toDouble();
    const double segundosCliente = ultima / 1e9;

    std::printf("posicoes ao vivo: %d eventos, janela de %d, frota de %d veiculos\n", eventos,
                janela, veiculos);
    std::printf("  guardadas no cliente               %8d\n", guardadas);
    std::printf("  confirmadas / recusadas            %8d / %d %s\n", confirmados, recusados,
                confirmados == eventos ? "(todas confirmadas)" : "(FALTAM CONFIRMACOES)");
    std::printf("  eventos/s guardados (cliente)      %8.0f (meta: >= 5000)\n",
                segundosCliente > 0 ? (guardadas - 1) / segundosCliente : 0.0);
    std::printf("  eventos/s confirmados (servidor)   %8.0f\n",
                segundosServidor > 0 ? confirmados / segundosServidor : 0.0);
    std::printf("  maior espera de um evento          %8.1f ms\n", esperaMax);
    return confirmados == eventos ? 0 : 2;
}
