// The client's resident memory per vehicle: a login to the simulated server with a fleet of
// VEHICLES, then the grid and the map filled with the fleet and shown, as the main window holds
// them, their last positions handed over as the login hands them, a chunk of the server's answer
// at a time, each chunk let go before the next (a list of the whole fleet's, held through both
// fills, left its pages to the allocator: some 580 bytes a vehicle at 10,000). Figures: the
// resident set of the empty client (the application, the empty grid and map shown), then after the
// login and after the grid and the map took the fleet, and the bytes per vehicle above the empty
// client. Each fleet is measured in a process of its own (the program runs itself again for each),
// so that one fleet's pages do not count in the next.
//
//   bench_memoria [VEHICLES...]     10,000 and 40,000 by default

#include "memoria.h"
#include "argumentos.h"
#include "comum/sdebug.h"
#include "emprocessos.h"
#include "esperar.h"
#include "gradefrota.h"
#include "mapa/smapa.h"
#include "metas.h"
#include "monitor/tabelamonitor.h"
#include "nucleos.h"
#include "protocolo/chicotelogin.h"
#include "suporte/simuladorservidor.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The positions a chunk of the server's answer brings (63 chunks for 10,000 vehicles).
constexpr int POSICOES_POR_CARGA = 160;

void assentar()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A login holds about 2 MB past the empty client whatever the fleet (its fixed rows, the grid's
// and the map's own): spread over fewer vehicles it reads as theirs, and 2,000 vehicles already
// come to 4,400 bytes each against the goal's 4,096.
constexpr int FROTA_MINIMA = 5000;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    Argumentos argumentos(argc, argv, "bench_memoria [VEICULOS...]");
    const std::vector<int> frotas
        = argumentos.inteiros(1, {10000, 40000}, FROTA_MINIMA, "VEICULOS");
    if (!argumentos.validos())
        return argumentos.uso();
    if (!Nucleos::escolhaValida())
        return Metas::SAIDA_FALHA;
    if (frotas.size() != 1) {
        QStringList argumentosFrotas;
        for (const int frota : frotas)
            argumentosFrotas << QString::number(frota);
        return medirEmProcessos(argumentosFrotas, "a frota de");
    }
    const int veiculos = frotas.front();

    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QStringLiteral("0")})) {
        std::fprintf(stderr, "o servidor simulado não subiu\n");
        return Metas::SAIDA_FALHA;
    }
    if (!Nucleos::posicionar(servidor.processo()))
        return Metas::SAIDA_FALHA;
    chicoteLogin chicote(servidor.porta());

    gradeFrota frota(chicote.conf);
    tabelaMonitor &grade = *frota.grade;
    grade.resize(1600, 700);
    grade.show();
    sMapa mapa(nullptr, &chicote.conf);
    mapa.show();
    assentar();
    const long vazio = MemoriaProcesso::residenteKb();

    if (!chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
        || !esperar([&] { return chicote.finalizado || chicote.cancelado; }, 300000)
        || !chicote.finalizado) {
        std::fprintf(stderr, "o login não terminou\n");
        return Metas::SAIDA_FALHA;
    }
    assentar();
    const long logado = MemoriaProcesso::residenteKb();

    frota.carregarEmCargas(chicote.conf, POSICOES_POR_CARGA);
    assentar();
    const long comGrade = MemoriaProcesso::residenteKb();
    lerUltimasEmCargas(chicote.conf, POSICOES_POR_CARGA, [&](QList<dadosVeiculo_posicao> &carga) {
        mapa.insVeiculo_posicao_carga_inicial(carga);
    });
    assentar();
    const long comMapa = MemoriaProcesso::residenteKb();
    Metas metas;
    metas.exigir(grade.rowCount() == veiculos, "a grade nao recebeu a frota inteira");
    metas.exigir(int(mapa.veiculos().size()) == veiculos, "o mapa nao recebeu a frota inteira");
    // A count the kernel did not give reads negative: figures taken from it say nothing, and
    // the goal has no figure.
    const bool lida = metas.exigir(vazio > 0 && logado > 0 && comGrade > 0 && comMapa > 0,
                                   "a memoria residente nao se leu (/proc/self/status)");

    const auto porVeiculo
        = [&](long kb) { return lida ? double(kb - vazio) * 1024.0 / veiculos : std::nan(""); };
    std::printf("frota de %d veiculos (%d linhas na grade, %d no mapa)\n", veiculos,
                grade.rowCount(), int(mapa.veiculos().size()));
    std::printf("  cliente vazio (grade e mapa vazios)   %8ld KB\n", vazio);
    std::printf("  logado (loja cheia)                   %8ld KB  %7.0f bytes/veiculo\n", logado,
                porVeiculo(logado));
    std::printf("  + grade                               %8ld KB  %7.0f bytes/veiculo\n", comGrade,
                porVeiculo(comGrade));
    std::printf("  + mapa                                %8ld KB  %7.0f bytes/veiculo %s\n",
                comMapa, porVeiculo(comMapa),
                metas.ate("bytes por veiculo", porVeiculo(comMapa), 4096).c_str());
    return metas.concluir();
}
