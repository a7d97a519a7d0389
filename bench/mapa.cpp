// Vehicles on the map: a fleet with live positions, on a map shown as the operator sees it.
// The figures: the time to place every vehicle at login: the list handed to a new shown map and
// the login chain's end, on the wall clock until the map's view has painted the icons and its
// frame has advanced its scene (the median of ROUNDS maps); and the cost of a live
// position on the path it takes on a shown map: the item found by id and marked, then, once a
// frame, moved to its pixel and painted. A position's cost is the client's CPU time over a flow
// of frames of QUADRO positions each, divided by the positions (the median of ROUNDS flows);
// each frame is waited for at its paint, so the waits between frames are idle.
// The floor beside it: as many plain picture items in a shown empty scene, moved and painted in
// the same frames, with each of the scene's index choices (none, as the map's own scene, and
// Qt's spatial index): the cheaper of the two is the best a plain scene does. A position moves
// its own item only; nothing else is re-projected. A flow whose icons did not move, or a frame
// never painted, fails.
// Then a route at the cap (MAX_PONTOS_ROTA points) on the same shown map, as "Importar e
// plotar" hands it: laid in on a map without a route, laid in again over it, and taken off the
// map; for each, the wall clock until the map's work is done (laid in and shown, or let go of)
// and the longest stretch the event loop worked without looking for events
// (bench/vigialaco.h), and the resident memory before, with the route and after it went. A
// route not laid in whole, or not let go of, within a minute fails.
//
//   bench_mapa [VEHICLES [UPDATES [ROUNDS]]]     10,000, 50,000 and 5 by default

#include "argumentos.h"
#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "comum/sdebug.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "esperar.h"
#include "estatistica.h"
#include "iconesvistos.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "memoria.h"
#include "metas.h"
#include "pinturas.h"
#include "sessao/cliconf.h"
#include "vigialaco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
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
// A live position on the map costs at most this many times a bare item moved and painted in
// the best plain scene.
constexpr double META_RAZAO_POSICAO = 1.5;
// Every vehicle placed on a shown map until its icons are painted.
constexpr double META_CARGA_MS = 500;
// The wait for a frame's paint: a frame ends 100 ms after its first change.
constexpr int ESPERA_QUADRO_MS = 5000;
// A route at the cap laid in and shown within this, and no turn of the event loop longer
// than the stall's goal meanwhile, nor while one is let go of.
constexpr double META_ROTA_MS = 3000;
constexpr double META_PARADA_MS = 100;
// The wait for a route's work before the run fails.
constexpr int ESPERA_ROTA_MS = 60000;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Feeds 'quantas' changes in frames of QUADRO, each frame waited for until a paint finds
// 'pronto' saying it is applied; the client's CPU time a change, in us, or a negative figure
// when a frame never came.
template <typename Aplicar, typename Pronto>
double fluxoEmQuadros(int quantas, Pinturas &pinturas, Aplicar aplicar, Pronto pronto)
{
    const double antes = cpuMs();
    for (int inicio = 0; inicio < quantas; inicio += QUADRO) {
        const int fim = std::min(quantas, inicio + QUADRO);
        for (int i = inicio; i < fim; ++i)
            aplicar(i);
        if (!pinturas.esperar(
                pinturas.quantas, [&] { return pronto(fim - 1); }, ESPERA_QUADRO_MS))
            return -1;
    }
    return (cpuMs() - antes) * 1e3 / quantas;
}

// The median of 'rodadas' flows, each prepared by 'preparar' with its round, in us a change;
// not a number when a frame never came.
template <typename Preparar, typename Aplicar, typename Pronto>
double medianaDosFluxos(int rodadas, int quantas, Pinturas &pinturas, Preparar preparar,
                        Aplicar aplicar, Pronto pronto)
{
    std::vector<double> fluxos;
    for (int r = 0; r < rodadas; ++r) {
        preparar(r);
        const double us = fluxoEmQuadros(quantas, pinturas, aplicar, pronto);
        if (us < 0)
            return mediana({});
        fluxos.push_back(us);
    }
    return mediana(fluxos);
}

// A shown map given the login's list of positions and then the chain's end, as the window hands
// them, timed on the wall clock until the icons are painted and the scene has advanced
// (bench/iconesvistos.h). Negative when that never came.
double colocarAteVer(sMapa &mapa, QList<dadosVeiculo_posicao> lista)
{
    QElapsedTimer relogio;
    relogio.start();
    IconesVistos vistos(mapa, relogio);
    vistos.postas();
    const qint64 inicio = relogio.nsecsElapsed();
    mapa.insVeiculo_posicao_carga_inicial(lista);
    mapa.terminarCargaInicial();
    if (!vistos.esperar(ESPERA_QUADRO_MS))
        return -1;
    return (vistos.concluidosNs() - inicio) / 1e6;
}

// A plain scene of the map's rectangle with one picture item per vehicle, shown in a view of
// the map view's size.
struct CenaNua
{
    CenaNua(const QRectF &retangulo, QGraphicsScene::ItemIndexMethod indice, const QSize &tamanho)
        : cena(retangulo)
        , vista(&cena)
        , pinturas(vista.viewport())
    {
        cena.setItemIndexMethod(indice);
        vista.resize(tamanho);
        vista.show();
    }

    QGraphicsScene cena;
    QGraphicsView vista;
    Pinturas pinturas;
    std::vector<QGraphicsPixmapItem *> itens;
};

// What one piece of the route's work took: the wall clock from the call (made from the event
// loop, as a click's handler makes it) until 'pronto', and the loop's longest stretch of work.
struct TrabalhoRota
{
    double ms = -1;
    double paradaMs = -1;
};

template <typename Acao, typename Pronto>
TrabalhoRota medirRota(Acao acao, Pronto pronto)
{
    VigiaLaco vigia;
    if (!vigia.iniciar())
        return {};
    QElapsedTimer relogio;
    bool chamada = false;
    QTimer::singleShot(0, [&] {
        relogio.start();
        acao();
        chamada = true;
    });
    if (!esperar([&] { return chamada && pronto(); }, ESPERA_ROTA_MS))
        return {};
    TrabalhoRota feito;
    feito.ms = relogio.nsecsElapsed() / 1e6;
    // The turn after the end, in which the view lays out and paints what changed.
    esperar([] { return false; }, 50);
    feito.paradaMs = vigia.maiorTrabalhoMs();
    return feito;
}

int pontosNaRota(const graphicsPontoLinhas *ultimo)
{
    int n = 0;
    for (const graphicsPontoLinhas *p = ultimo; p;
         p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
        ++n;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    Argumentos argumentos(argc, argv, "bench_mapa [VEICULOS [ATUALIZACOES [RODADAS]]]");
    // The least it measures with: a fleet that fills the view's part of the map, and one frame
    // of positions (fewer may leave the view with nothing to paint).
    const int veiculos = argumentos.inteiro(1, 10000, 100, "VEICULOS");
    const int atualizacoes = argumentos.inteiro(2, 50000, 500, "ATUALIZACOES");
    const int rodadas = argumentos.inteiro(3, 5, 1, "RODADAS");
    argumentos.semMaisQue(3);
    if (!argumentos.validos())
        return argumentos.uso();
    Metas metas;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "a loja não abriu\n");
        return Metas::SAIDA_FALHA;
    }
    for (int i = 1; i <= veiculos; ++i)
        conf.insVeiculo(veiculo(uint32_t(i)));

    QList<dadosVeiculo_posicao> iniciais;
    for (int i = 1; i <= veiculos; ++i)
        iniciais.append(posicao(uint32_t(i), aleatorio(-30, -20), aleatorio(-55, -45)));
    // The flows' places, the same in every round; round r gives place i to vehicle
    // 1 + (i + r) % VEHICLES, so that each round moves the icons (one that gave every vehicle
    // the place it has would paint nothing).
    std::vector<QPointF> lugares;
    lugares.reserve(size_t(atualizacoes));
    for (int i = 0; i < atualizacoes; ++i)
        lugares.emplace_back(aleatorio(-30, -20), aleatorio(-55, -45));
    const auto veiculoDe = [&](int i, int rodada) { return uint32_t(1 + (i + rodada) % veiculos); };

    // The placing, on a new map each round: the flows below run on the last.
    std::unique_ptr<sMapa> mapa;
    std::unique_ptr<Pinturas> pinturasMapa;
    std::vector<double> cargas;
    for (int r = 0; r < rodadas; ++r) {
        pinturasMapa.reset();
        mapa = std::make_unique<sMapa>(nullptr, &conf);
        mapa->resize(1000, 700);
        mapa->show();
        pinturasMapa = std::make_unique<Pinturas>(mapa->view()->viewport());
        if (!metas.exigir(pinturasMapa->esperar(
                              0, [] { return true; }, ESPERA_QUADRO_MS),
                          "o mapa vazio nao foi pintado"))
            return metas.concluir();
        const double ms = colocarAteVer(*mapa, iniciais);
        if (!metas.exigir(ms >= 0, "o mapa nao pintou os veiculos postos"))
            return metas.concluir();
        cargas.push_back(ms);
        metas.exigir(int(mapa->veiculos().size()) == veiculos, "nem todo veiculo chegou ao mapa");
        std::printf("rodada %d: os veiculos postos e pintados em %.1f ms\n", r + 1, ms);
    }
    const double cargaMs = mediana(cargas);

    // An icon is where its last position says once its frame is done.
    std::vector<dadosVeiculo_posicao> novas;
    const auto noLugar = [&](int i) {
        const dadosVeiculo_posicao &p = novas[size_t(i)];
        const graphicsImagemVeiculo *item = mapa->veiculo(p.getVeioid());
        return item
               && item->pos().toPoint() == mapa->pixelNaVista(p.getLatitude(), p.getLongitude());
    };
    const double mapaUs = medianaDosFluxos(
        rodadas, atualizacoes, *pinturasMapa,
        [&](int rodada) {
            novas.clear();
            for (int i = 0; i < atualizacoes; ++i)
                novas.push_back(
                    posicao(veiculoDe(i, rodada), lugares[size_t(i)].x(), lugares[size_t(i)].y()));
        },
        [&](int i) { mapa->insVeiculo_posicao(novas[size_t(i)]); }, noLugar);
    metas.exigir(std::isfinite(mapaUs), "um quadro do mapa nao foi pintado");

    // The floors: as many plain picture items in a shown empty scene of the map view's size
    // and rectangle, each starting and moving to the pixel the map gives the same positions, so
    // that as many icons show and move in sight as on the map.
    QPixmap icone(mapa->veiculo(1)->pixmap().size());
    icone.fill(Qt::red);
    std::vector<QPointF> destinos;
    destinos.reserve(size_t(atualizacoes));
    for (const QPointF &lugar : lugares)
        destinos.emplace_back(mapa->pixelNaVista(lugar.x(), lugar.y()));
    const auto piso = [&](QGraphicsScene::ItemIndexMethod indice) {
        CenaNua nua(mapa->cena()->sceneRect(), indice, mapa->view()->size());
        if (!nua.pinturas.esperar(
                0, [] { return true; }, ESPERA_QUADRO_MS))
            return mediana({});
        for (const dadosVeiculo_posicao &p : qAsConst(iniciais)) {
            nua.itens.push_back(nua.cena.addPixmap(icone));
            nua.itens.back()->setOffset(-icone.width() / 2.0, -icone.height() / 2.0);
            nua.itens.back()->setPos(mapa->pixelNaVista(p.getLatitude(), p.getLongitude()));
        }
        int rodadaPiso = 0;
        return medianaDosFluxos(
            rodadas, atualizacoes, nua.pinturas, [&](int rodada) { rodadaPiso = rodada; },
            [&](int i) { nua.itens[veiculoDe(i, rodadaPiso) - 1]->setPos(destinos[size_t(i)]); },
            [](int) { return true; });
    };
    const double semIndiceUs = piso(QGraphicsScene::NoIndex);
    const double bspUs = piso(QGraphicsScene::BspTreeIndex);
    metas.exigir(std::isfinite(semIndiceUs) && std::isfinite(bspUs),
                 "um quadro do piso nao foi pintado");
    const double pisoUs = std::min(semIndiceUs, bspUs);

    // A route at the cap: a road's worth of points a few metres apart, winding.
    QList<ponto> rota;
    for (int i = 0; i < MAX_PONTOS_ROTA; ++i)
        rota.append(ponto(-49.0 - i * 2e-5, -25.0 + 0.05 * std::sin(i * 1e-3)));
    const long residenteSemRota = MemoriaProcesso::residenteKb();
    // The chain is counted once its load is done.
    const auto rotaInteira = [&] {
        return !mapa->desenhandoRota() && !mapa->descartandoRota()
               && pontosNaRota(mapa->ultimoPonto()) == rota.size();
    };
    const TrabalhoRota primeira = medirRota([&] { mapa->criarRotaPontos(rota); }, rotaInteira);
    metas.exigir(primeira.ms >= 0, "a rota nao foi tracada");
    const long residenteComRota = MemoriaProcesso::residenteKb();
    const TrabalhoRota sobreOutra = medirRota([&] { mapa->criarRotaPontos(rota); }, rotaInteira);
    metas.exigir(sobreOutra.ms >= 0, "a rota sobre outra nao foi tracada");
    // A picture that comes with the route on the map re-places every point.
    const uint16_t pedidoImagem = conf.novoComando(Comando::GetMapaImagem, QVariant(), mapa.get());
    QPixmap imagem(600, 600);
    imagem.fill(Qt::white);
    const TrabalhoRota figura = medirRota(
        [&] {
            mapa->getMapaImagemOk(pedidoImagem, QStringLiteral("Curitiba"), QStringLiteral("PR"),
                                  imagem);
        },
        [] { return true; });
    metas.exigir(figura.ms >= 0, "a imagem com a rota nao foi posta");
    const TrabalhoRota remocao
        = medirRota([&] { mapa->removerRota(); },
                    [&] { return !mapa->ultimoPonto() && !mapa->descartandoRota(); });
    metas.exigir(remocao.ms >= 0, "a rota nao foi removida");
    const long residenteDepois = MemoriaProcesso::residenteKb();

    std::printf("veiculos=%d atualizacoes=%d, quadros de %d posicoes, a mediana de %d rodadas\n",
                veiculos, atualizacoes, QUADRO, rodadas);
    std::printf("carga inicial ate os icones pintados: %.1f ms (%d itens no mapa) %s\n", cargaMs,
                int(mapa->veiculos().size()),
                metas.ate("carga inicial ate pintada", cargaMs, META_CARGA_MS, " ms").c_str());
    std::printf("posicao no mapa mostrado: %.2f us de CPU (marcada, movida no quadro, pintada)\n",
                mapaUs);
    std::printf("  piso, item movido e pintado numa cena vazia mostrada: %.2f us sem indice, "
                "%.2f us com o indice espacial do Qt\n",
                semIndiceUs, bspUs);
    std::printf("  razao ao melhor piso %.2f %s\n", mapaUs / pisoUs,
                metas.razaoAte("posicao no mapa / melhor piso", mapaUs, pisoUs, META_RAZAO_POSICAO)
                    .c_str());
    std::printf("rota de %d pontos no mapa mostrado:\n", MAX_PONTOS_ROTA);
    const auto relatar = [&](const char *nome, const char *metaTempo, const char *metaParada,
                             const TrabalhoRota &t) {
        std::printf("  %s: %.0f ms %s, maior parada do laco %.1f ms %s\n", nome, t.ms,
                    metaTempo ? metas.ate(metaTempo, t.ms, META_ROTA_MS, " ms").c_str() : "",
                    t.paradaMs, metas.ate(metaParada, t.paradaMs, META_PARADA_MS, " ms").c_str());
    };
    relatar("tracada no mapa sem rota", "rota tracada", "parada ao tracar", primeira);
    relatar("tracada sobre outra", "rota tracada sobre outra", "parada ao tracar sobre outra",
            sobreOutra);
    std::printf("  imagem recebida com a rota no mapa: maior parada do laco %.1f ms\n",
                figura.paradaMs);
    relatar("removida", nullptr, "parada ao remover", remocao);
    std::printf("  memoria residente: %ld kB sem rota, %ld kB com ela, %ld kB depois de removida\n",
                residenteSemRota, residenteComRota, residenteDepois);
    return metas.concluir();
}
