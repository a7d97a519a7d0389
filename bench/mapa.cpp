// Vehicles on the map: a fleet with live positions. The figures: the time to place every
// vehicle at login (one list), the cost of one live position (the item found by id, its
// text rebuilt, moved), and beside it the floor: moving as many plain picture items in an
// empty scene. A position moves its own item only; nothing else is re-projected.
//
//   bench_mapa [VEHICLES] [UPDATES]

#include "comum/sdebug.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "mapa/smapa.h"
#include "sessao/cliconf.h"
#include "metas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

dadosVeiculo_posicao posicao(uint32_t veioid, double latitude, double longitude)
{
    return dadosVeiculo_posicao(veioid, QStringLiteral("2026-01-02 03:04:05"), 60, 1, 0, 12,
                                latitude, longitude, QStringLiteral("BR"), QStringLiteral("PR"),
                                QStringLiteral("Curitiba"), QStringLiteral("Rua XV"),
                                QStringLiteral("Centro"), 100, 0, 0, QString(), 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, QStringLiteral("1234"), 0,
                                QStringLiteral("900"), QString(), QString(), QString(), 0, 0, 0, 0,
                                QStringLiteral("1"), QStringLiteral("13"), 0, 0, 0, 0, 0, 0);
}

dadosVeiculo veiculo(uint32_t veioid)
{
    return dadosVeiculo(veioid, 1, QStringLiteral("BEN%1").arg(veioid), QStringLiteral("Volvo"),
                        QStringLiteral("Branco"), QStringLiteral("Cavalo"), 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, QString(), QString(),
                        QString(), QString(), QString(), QString(), QString(), 0, 0, 0, 0, 0,
                        QStringLiteral("2025-01-01 00:00:00"), 0, false);
}

double aleatorio(double de, double ate)
{
    return de + (ate - de) * QRandomGenerator::global()->generateDouble();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const int veiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int atualizacoes = argc > 2 ? std::atoi(argv[2]) : 100000;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "a loja não abriu\n");
        return 1;
    }
    for (int i = 1; i <= veiculos; ++i)
        conf.insVeiculo(veiculo(uint32_t(i)));

    sMapa mapa(nullptr, &conf);
    QList<dadosVeiculo_posicao> iniciais;
    for (int i = 1; i <= veiculos; ++i)
        iniciais.append(posicao(uint32_t(i), aleatorio(-30, -20), aleatorio(-55, -45)));
    std::vector<dadosVeiculo_posicao> novas;
    novas.reserve(size_t(atualizacoes));
    for (int i = 0; i < atualizacoes; ++i)
        novas.push_back(
            posicao(uint32_t(1 + i % veiculos), aleatorio(-30, -20), aleatorio(-55, -45)));

    QElapsedTimer relogio;
    relogio.start();
    mapa.insVeiculo_posicao_carga_inicial(iniciais);
    const double cargaMs = relogio.nsecsElapsed() / 1e6;

    // The best of a few rounds: the machine may be shared.
    constexpr int RODADAS = 5;
    double mapaUs = 1e12;
    for (int r = 0; r < RODADAS; ++r) {
        relogio.restart();
        for (const dadosVeiculo_posicao &p : novas)
            mapa.insVeiculo_posicao(p);
        mapaUs = std::min(mapaUs, relogio.nsecsElapsed() / 1e3 / atualizacoes);
    }

    // The floor: the same number of picture items moved in an empty scene.
    QGraphicsScene cena(0, 0, 600, 600);
    QPixmap icone(24, 24);
    icone.fill(Qt::red);
    std::vector<QGraphicsPixmapItem *> itens;
    for (int i = 0; i < veiculos; ++i)
        itens.push_back(cena.addPixmap(icone));
    std::vector<QPointF> destinos;
    destinos.reserve(size_t(atualizacoes));
    for (int i = 0; i < atualizacoes; ++i)
        destinos.emplace_back(aleatorio(0, 600), aleatorio(0, 600));
    double pisoUs = 1e12;
    for (int r = 0; r < RODADAS; ++r) {
        relogio.restart();
        for (int i = 0; i < atualizacoes; ++i)
            itens[size_t(i % veiculos)]->setPos(destinos[size_t(i)]);
        pisoUs = std::min(pisoUs, relogio.nsecsElapsed() / 1e3 / atualizacoes);
    }

    std::printf("veiculos=%d atualizacoes=%d\n", veiculos, atualizacoes);
    Metas metas;
    std::printf("carga inicial: %.1f ms (%d itens no mapa) %s\n", cargaMs,
                int(mapa.veiculos().size()), metas.ate("carga inicial", cargaMs, 500, " ms").c_str());
    std::printf("posicao no mapa: %.2f us; piso (mover item em cena vazia): %.2f us; razao %.2f %s\n",
                mapaUs, pisoUs, mapaUs / pisoUs,
                metas.ate("posicao no mapa / piso", mapaUs / pisoUs, 3, "x").c_str());
    return metas.concluir();
}
