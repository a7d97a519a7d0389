// Vehicles on the map: a fleet with live positions, on a map shown as the operator sees it.
// The figures: the time to place every vehicle at login (one list), and the cost of a live
// position on the path it takes on a shown map: the item found by id and marked, then, once a
// frame, moved to its pixel and painted. A position's cost is the client's CPU time over a
// flow of frames of QUADRO positions each (the waits between frames are idle and not counted),
// divided by the positions. The floor beside it: as many plain picture items in a shown empty
// scene, moved and painted in the same frames. A position moves its own item only; nothing
// else is re-projected. A flow whose icons did not move, or a frame never painted, fails.
//
//   bench_mapa [VEHICLES] [UPDATES]

#include "comum/sdebug.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "esperar.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "metas.h"
#include "sessao/cliconf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// The positions a frame gathers: 5,000 a second at the views' ten frames a second.
constexpr int QUADRO = 500;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Counts the paints of a viewport.
class Pinturas : public QObject
{
public:
    int quantas = 0;
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++quantas;
        return false;
    }
};

// Feeds 'quantas' changes in frames of QUADRO, each frame waited for until 'pronto' says it
// is applied and the viewport has painted it; the client's CPU time a change, in us, or a
// negative figure when a frame never came.
template <typename Aplicar, typename Pronto>
double fluxoEmQuadros(int quantas, Pinturas &pinturas, Aplicar aplicar, Pronto pronto)
{
    const double antes = cpuMs();
    for (int inicio = 0; inicio < quantas; inicio += QUADRO) {
        const int fim = std::min(quantas, inicio + QUADRO);
        for (int i = inicio; i < fim; ++i)
            aplicar(i);
        const int pintadas = pinturas.quantas;
        if (!esperar([&] { return pinturas.quantas > pintadas && pronto(fim - 1); }, 5000))
            return -1;
    }
    return (cpuMs() - antes) * 1e3 / quantas;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const int veiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int atualizacoes = argc > 2 ? std::atoi(argv[2]) : 50000;
    Metas metas;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "a loja não abriu\n");
        return Metas::SAIDA_FALHA;
    }
    for (int i = 1; i <= veiculos; ++i)
        conf.insVeiculo(veiculo(uint32_t(i)));

    sMapa mapa(nullptr, &conf);
    mapa.resize(1000, 700);
    mapa.show();
    Pinturas pinturasMapa;
    mapa.view()->viewport()->installEventFilter(&pinturasMapa);
    esperar([&] { return pinturasMapa.quantas > 0; }, 5000);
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
    metas.exigir(int(mapa.veiculos().size()) == veiculos, "nem todo veiculo chegou ao mapa");
    QCoreApplication::processEvents();

    // An icon is where its last position says once its frame is done.
    const auto noLugar = [&](int i) {
        const dadosVeiculo_posicao &p = novas[size_t(i)];
        const graphicsImagemVeiculo *item = mapa.veiculo(p.getVeioid());
        return item
               && item->pos().toPoint() == mapa.pixelNaVista(p.getLatitude(), p.getLongitude());
    };
    // The best of a few rounds: the machine may be shared.
    constexpr int RODADAS = 3;
    double mapaUs = 1e12;
    for (int r = 0; r < RODADAS; ++r) {
        const double us = fluxoEmQuadros(
            atualizacoes, pinturasMapa, [&](int i) { mapa.insVeiculo_posicao(novas[size_t(i)]); },
            noLugar);
        if (!metas.exigir(us >= 0, "um quadro do mapa nao foi pintado"))
            break;
        mapaUs = std::min(mapaUs, us);
    }

    // The floor: as many plain picture items in a shown empty scene of the map view's size and
    // rectangle, each starting and moving to the pixel the map gives the same positions, so
    // that as many icons show and move in sight as on the map.
    QGraphicsScene cena(mapa.cena()->sceneRect());
    QGraphicsView vista(&cena);
    vista.resize(mapa.view()->size());
    vista.show();
    Pinturas pinturasPiso;
    vista.viewport()->installEventFilter(&pinturasPiso);
    esperar([&] { return pinturasPiso.quantas > 0; }, 5000);
    QPixmap icone(mapa.veiculo(1)->pixmap().size());
    icone.fill(Qt::red);
    std::vector<QGraphicsPixmapItem *> itens;
    for (const dadosVeiculo_posicao &p : qAsConst(iniciais)) {
        itens.push_back(cena.addPixmap(icone));
        itens.back()->setPos(mapa.pixelNaVista(p.getLatitude(), p.getLongitude()));
    }
    std::vector<QPointF> destinos;
    destinos.reserve(size_t(atualizacoes));
    for (const dadosVeiculo_posicao &p : novas)
        destinos.emplace_back(mapa.pixelNaVista(p.getLatitude(), p.getLongitude()));
    double pisoUs = 1e12;
    for (int r = 0; r < RODADAS; ++r) {
        const double us = fluxoEmQuadros(
            atualizacoes, pinturasPiso,
            [&](int i) { itens[novas[size_t(i)].getVeioid() - 1]->setPos(destinos[size_t(i)]); },
            [](int) { return true; });
        if (!metas.exigir(us >= 0, "um quadro do piso nao foi pintado"))
            break;
        pisoUs = std::min(pisoUs, us);
    }

    std::printf("veiculos=%d atualizacoes=%d, quadros de %d posicoes\n", veiculos, atualizacoes,
                QUADRO);
    std::printf("carga inicial: %.1f ms (%d itens no mapa) %s\n", cargaMs,
                int(mapa.veiculos().size()),
                metas.ate("carga inicial", cargaMs, 500, " ms").c_str());
    std::printf("posicao no mapa mostrado: %.2f us de CPU (marcada, movida no quadro, pintada); "
                "piso (mover e pintar item em cena vazia mostrada): %.2f us; razao %.2f %s\n",
                mapaUs, pisoUs, mapaUs / pisoUs,
                metas.razaoAte("posicao no mapa / piso", mapaUs, pisoUs, 3).c_str());
    return metas.concluir();
}
