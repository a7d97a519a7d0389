// The Google Earth feed at the fleet's cap: a store of N vehicles with their last positions,
// their clients and occurrences for some, and a client in a thread of its own (as Google Earth
// is a process of its own) polling the feed's address every POLL_PAUSA_MS for a while. The
// figures: the first answer (the document built from nothing, then sent), the answers that
// came whole and the longest of those after the first, the longest stall of the event loop (a 1 ms
// timer's largest gap) while the client polls, and the document built directly by montarKml for
// reference. An answer that is not a whole document (its length, its end, a placemark per vehicle)
// fails the run, and so does a run without two whole answers. Goal: no stall over 100 ms.
//
//   bench_feed_kml [VEICULOS...]      (10000 50000 when none)

#include "dados/dadoscliente.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "mapa/miniservidor.h"
#include "sessao/cliconf.h"
#include "suporte/pedidobloqueante.h"

#include "argumentos.h"
#include "esperar.h"
#include "metas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr qint64 META_BLOQUEIO_MS = 100;
// The client polls for this long, and at least until it has had MINIMO_RESPOSTAS answers.
constexpr int PERIODO_MS = 8000;
constexpr int MINIMO_RESPOSTAS = 3;
constexpr int POLL_PAUSA_MS = 100;
constexpr int PRAZO_RESPOSTA_S = 300;

// A fleet of n vehicles with a position each, of n / 25 clients, a reference point near every
// third one, and two occurrences for every fourth vehicle.
void guardarFrota(cliConf &conf, int n)
{
    const int clientes = std::max(1, n / 25);
    conf.openSqliteTransaction();
    for (int c = 1; c <= clientes; ++c)
        conf.insCliente(uint32_t(c), QStringLiteral("Cliente & Filhos %1").arg(c),
                        QStringLiteral("41 3333-%1").arg(c), QStringLiteral("Rua %1").arg(c));
    for (int r = 1; r <= 100; ++r)
        conf.setNomePontoReferencia(r, QStringLiteral("Base <%1>").arg(r));
    for (int i = 1; i <= n; ++i) {
        conf.insVeiculo(dadosVeiculo(
            uint32_t(i), uint32_t(1 + i % clientes),
            QStringLiteral("V%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')),
            QStringLiteral("Volvo FH"), QStringLiteral("Branco"), QStringLiteral("Cavalo"), 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(i % 2),
            QStringLiteral("Rota 1"), QStringLiteral("Nota 1"), QStringLiteral("Nota 2"),
            QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("Frota A"),
            QStringLiteral("Grupo B"), 0, 0, 0, 0, uint8_t(i % 11),
            QStringLiteral("2025-01-01 00:00:00"), 0, false));
        const int32_t ponto = i % 3 == 0 ? -(1 + i % 100) : 0;
        conf.insVeiculo_posicao(dadosVeiculo_posicao(
            uint32_t(i), QStringLiteral("2026-01-02 03:04:05"), uint8_t(i % 120), 1, 0, 12,
            -25.0 - (i % 1000) / 997.0, -49.0 - (i % 777) / 773.0, QStringLiteral("BR"),
            QStringLiteral("PR"), QStringLiteral("Curitiba"), QStringLiteral("Rua XV & Centro"),
            QStringLiteral("Centro"), uint16_t(i % 2000), uint8_t(i % 3), 0, QStringLiteral("Base"),
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, QStringLiteral("123456"),
            uint32_t(i * 7), QStringLiteral("900"), QStringLiteral("20"), QStringLiteral("21"),
            QStringLiteral("22"), ponto, uint32_t(i % 5000), uint16_t(i % 360), 0,
            QStringLiteral("1"), QStringLiteral("13"), 0, 0, 0, 0, 0, 0));
    }
    uint64_t ocooid = 0;
    for (int i = 4; i <= n; i += 4)
        for (int k = 0; k < 2; ++k)
            conf.insOcorrencia(dadosOcorrencia(++ocooid, uint32_t(i), QStringLiteral("7"),
                                               QStringLiteral("Pânico"), QStringLiteral("Ligar"),
                                               QStringLiteral("2026-01-02 03:04:05"), QString(),
                                               QString(), 7, QString(), QString(), 0));
    conf.commitSqliteTransaction();
    // As at the end of a login.
    conf.criarIndices();
}

// Whether an answer holds a whole document of n placemarks, as long as its header says.
bool respostaInteira(const QByteArray &resposta, int n)
{
    const int fim = resposta.indexOf("\r\n\r\n");
    if (!resposta.startsWith("HTTP/1.1 200 OK\r\n") || fim < 0)
        return false;
    const QByteArray cabecalho = resposta.left(fim);
    const int campo = cabecalho.indexOf("Content-Length: ");
    if (campo < 0)
        return false;
    const int fimCampo = cabecalho.indexOf("\r\n", campo);
    const qint64 tamanho
        = cabecalho.mid(campo + 16, fimCampo < 0 ? -1 : fimCampo - campo - 16).toLongLong();
    const QByteArray corpo = resposta.mid(fim + 4);
    return corpo.size() == tamanho && corpo.endsWith("</Document>\n</kml>\n")
           && corpo.count("<Placemark>") == n;
}

struct Medida
{
    qint64 primeiraRespostaMs = -1;
    // The longest of the others: a copy sent, or a request that waited for a new build.
    qint64 maisLongaMs = 0;
    int respostas = 0;
    int inteiras = 0;
    qint64 maiorBloqueio = 0;
    qint64 montarKmlMs = -1;
};

Medida medir(int n)
{
    Medida m;
    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return m;
    guardarFrota(conf, n);
    QWidget janela;
    miniServidor feed(&janela, &conf);
    const uint16_t porta = feed.getPorta();
    const QByteArray pedido
        = "GET " + QUrl(feed.endereco()).path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    std::atomic<bool> fim{false};
    std::atomic<qint64> primeira{-1};
    std::atomic<qint64> maisLonga{0};
    std::atomic<int> respostas{0};
    std::atomic<int> inteiras{0};
    QElapsedTimer relogio;
    relogio.start();
    std::thread cliente([&] {
        QByteArray resposta;
        while (relogio.elapsed() < PERIODO_MS || respostas < MINIMO_RESPOSTAS) {
            const qint64 inicio = relogio.elapsed();
            pedirBloqueando(porta, pedido, resposta, PRAZO_RESPOSTA_S);
            if (primeira < 0)
                primeira = relogio.elapsed();
            else
                maisLonga = std::max<qint64>(maisLonga, relogio.elapsed() - inicio);
            ++respostas;
            if (!respostaInteira(resposta, n))
                break;
            ++inteiras;
            std::this_thread::sleep_for(std::chrono::milliseconds(POLL_PAUSA_MS));
        }
        fim = true;
    });

    QElapsedTimer ultimo;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout,
                     [&] { m.maiorBloqueio = std::max(m.maiorBloqueio, ultimo.restart()); });
    ultimo.start();
    vigia.start();
    esperar([&] { return fim.load(); }, 20 * 60 * 1000);
    m.maiorBloqueio = std::max(m.maiorBloqueio, ultimo.elapsed());
    vigia.stop();
    cliente.join();
    m.primeiraRespostaMs = primeira;
    m.maisLongaMs = maisLonga;
    m.respostas = respostas;
    m.inteiras = inteiras;

    QElapsedTimer montagem;
    montagem.start();
    const QString kml = feed.montarKml();
    m.montarKmlMs = kml.count(QStringLiteral("<Placemark>")) == n ? montagem.elapsed() : -1;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The feed writes its document and icon in the user's data folder: a folder of the run's.
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dados.path()));
    QApplication app(argc, argv);
    Argumentos argumentos(argc, argv, "bench_feed_kml [VEICULOS...]");
    const std::vector<int> tamanhos = argumentos.inteiros(1, {10000, 50000}, 1, "VEICULOS");
    if (!argumentos.validos())
        return argumentos.uso();
    Metas metas;
    for (const int n : tamanhos) {
        const Medida m = medir(n);
        const std::string nome = "feed " + std::to_string(n) + ": maior bloqueio";
        std::printf(
            "feed KML %6d veículos: primeira resposta %6lld ms, %d respostas (%d inteiras, a "
            "mais longa depois da primeira %lld ms), maior bloqueio %5lld ms %s, montarKml "
            "%6lld ms\n",
            n, static_cast<long long>(m.primeiraRespostaMs), m.respostas, m.inteiras,
            static_cast<long long>(m.maisLongaMs), static_cast<long long>(m.maiorBloqueio),
            metas.ate(nome.c_str(), double(m.maiorBloqueio), META_BLOQUEIO_MS, " ms").c_str(),
            static_cast<long long>(m.montarKmlMs));
        std::fflush(stdout);
        metas.exigir(m.respostas == m.inteiras,
                     "uma resposta do feed não era um documento inteiro");
        metas.exigir(m.inteiras >= 2, "o feed não respondeu duas vezes com o documento");
        metas.exigir(m.montarKmlMs >= 0, "montarKml não deu um placemark por veículo");
    }
    return metas.concluir();
}
