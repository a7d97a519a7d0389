// The real main window under a live fleet, offscreen with painting on: after a login to the
// simulated server (the same server and login that bench_login_janela records), the window at
// 1280 by 800 with the docks of its first run, the grid sorted by "Velocidade", the map docked
// and showing and the summaries docked, the server offers
// position events at a fixed rate for a number of seconds, never more than 256 unacknowledged,
// as the real server does. Printed:
//   - positions offered (by the server), applied (announced stored by the session model) and
//     acknowledged a second;
//   - the 99th percentile and the worst acknowledgement wait, from the server's clock (goal:
//     50 ms at the 99th percentile);
//   - the 99th percentile and the worst age of a painted position: each position is stamped
//     when the client stores it, and its age taken when the grid's viewport or the map's view
//     paints the row or the icon that shows it (a vehicle's oldest unpainted position counts,
//     so a newer one painted in its place is aged from the older), the grid's and the map's
//     apart (goal: each within 250 ms at the 99th percentile);
//   - the longest stall of the event loop: the longest stretch it worked between two looks
//     for new events, read at glib's poll (goal: 50 ms);
//   - the client's CPU, user and system, over the flow, less the benchmark's own instruments
//     (the ages above, timed on the thread's clock as they run; one core = 100 %; goals: at a
//     quiet evening's flow of 200 a second or less, 8 %, and 5 % for the floor below; at the
//     largest fleet's flow of 2,000 a second or less, 35 %);
//   - the paints of the grid's viewport and the map's view a second;
//   - the resident memory at the start and at the end of the flow.
// Beside it, in the same run, the floor: the same flow into the session model and its store
// alone, logged in by the protocol tests' harness with no window.
// A position still unpainted when the flow has ended and a second has passed counts in its
// part's ages at the age it has then: a part that paints nothing misses its goal rather than
// leaving it out, and a part with no position to age at all (its view hidden, none in sight)
// fails the run. The simulated server runs on the cores VELTO_BENCH_NUCLEOS_SERVIDOR names
// (bench/nucleos.h), else on the benchmark's own.
//
//   bench_janela_viva [VEHICLES] [RATE] [SECONDS] [FILTER]
//     VEHICLES 10000, RATE 5000 positions a second, SECONDS 10; with FILTER set (any text),
//     the grid is filtered by the first five characters of a plate, as bench_grade does.

#include "ambientejanela.h"
#include "argumentos.h"
#include "comum/sdebug.h"
#include "esperar.h"
#include "estatistica.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "memoria.h"
#include "metas.h"
#include "monitor/tabelamonitor.h"
#include "nucleos.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/chicotelogin.h"
#include "sessao/userconfigs.h"
#include "suporte/ambienteteste.h"
#include "suporte/respondedordialogos.h"
#include "vigialaco.h"
#include "widgets/limitadorjanelas.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QJsonObject>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtNumeric>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int ESPERA_MS = 600000;
constexpr int JANELA_SERVIDOR = 256;
// After the flow, time for the last positions to be painted before the unpainted are counted.
constexpr int ASSENTAR_MS = 1000;
// A new operator's desk.
constexpr int LARGURA_MESA = 1280;
constexpr int ALTURA_MESA = 800;
// The client's CPU at a quiet evening's flow, in per cent of a core: the window, and the
// store's path (the session model and its store, no window).
constexpr double META_CPU_NOITE_CALMA = 8;
constexpr double META_CPU_LOJA_NOITE_CALMA = 5;
// A quiet evening's flow, positions a second: the client's CPU has a goal up to it.
constexpr double TAXA_NOITE_CALMA = 200;
// The largest fleet's flow (40,000 vehicles, a position every 20 s each), and the window's CPU
// up to it.
constexpr double TAXA_FROTA_MAXIMA = 2000;
constexpr double META_CPU_FROTA_MAXIMA = 35;
// A painted position's age at the 99th percentile, grid and map alike: two frames and a half.
constexpr double IDADE_P99_MS = 250;
constexpr int POSICOES_MINIMAS = 100;

double cpuProcessoMs()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000.0
           + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000.0;
}

double cpuThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The CPU the benchmark's own instruments take on the client's thread (the ages' bookkeeping
// at each position and paint, the check for the flow's end), which the client's figure leaves
// out.
struct CustoInstrumentos
{
    double ms = 0;

    // Times the instrument's work for as long as it lives.
    class Medida
    {
    public:
        explicit Medida(CustoInstrumentos &custo)
            : m_custo(custo)
            , m_inicio(cpuThreadMs())
        {}
        ~Medida() { m_custo.ms += cpuThreadMs() - m_inicio; }
        Medida(const Medida &) = delete;
        Medida &operator=(const Medida &) = delete;

    private:
        CustoInstrumentos &m_custo;
        double m_inicio;
    };
};

// The client's CPU goal at a flow of 'taxa' a second. Past the largest fleet's flow a position
// may cost what it costs there, no more: the goal grows with the flow, up to a whole core.
double metaCpu(double taxa)
{
    if (taxa <= TAXA_NOITE_CALMA)
        return META_CPU_NOITE_CALMA;
    if (taxa <= TAXA_FROTA_MAXIMA)
        return META_CPU_FROTA_MAXIMA;
    return std::min(100.0, META_CPU_FROTA_MAXIMA * taxa / TAXA_FROTA_MAXIMA);
}

// What one flow measured.
struct Fluxo
{
    QJsonObject relato;
    int aplicadas = 0;
    double segundos = 0;
    double cpuMs = 0;
    // Of cpuMs, the benchmark's own instruments'.
    double cpuInstrumentosMs = 0;
    double travamentoMs = 0;
    long memoriaInicio = 0;
    long memoriaFim = 0;
};

// Offers the flow and measures it while the event loop runs it; 'aplicada' is counted by the
// caller's own connection, and 'instrumentos' holds what the caller's instruments took.
bool correrFluxo(simuladorServidor &servidor, int eventos, double taxa, const int &aplicadas,
                 CustoInstrumentos &instrumentos, Fluxo &fluxo)
{
    QElapsedTimer relogio;
    fluxo.memoriaInicio = MemoriaProcesso::residenteKb();
    const double cpuAntes = cpuProcessoMs();
    const double instrumentosAntes = instrumentos.ms;
    const int aplicadasAntes = aplicadas;
    relogio.start();
    servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fluxo_posicoes")},
                      {QStringLiteral("quantidade"), eventos},
                      {QStringLiteral("janela"), JANELA_SERVIDOR},
                      {QStringLiteral("taxa"), taxa}});
    // Watched from here: the command's own wait for the server sleeps between its checks,
    // which would read as the loop's stall.
    VigiaLaco vigia;
    if (!vigia.iniciar()) {
        std::fprintf(stderr, "o laco de eventos nao e o do glib (QT_NO_GLIB?): seus travamentos "
                             "nao se medem\n");
        return false;
    }
    const int limiteMs = ESPERA_MS + int(eventos / taxa * 1000);
    // Checked five times a second: a check every millisecond woke the client a thousand times
    // a second. The flow's end is seen at most 200 ms late, which adds idle time to a flow of
    // seconds.
    const bool terminou = esperar(
        [&] {
            const CustoInstrumentos::Medida medida(instrumentos);
            return !servidor.relatos(QStringLiteral("fluxo")).isEmpty();
        },
        limiteMs, 200);
    vigia.parar();
    if (!terminou) {
        std::fprintf(stderr, "o fluxo nao terminou\n");
        return false;
    }
    fluxo.segundos = relogio.nsecsElapsed() / 1e9;
    fluxo.cpuMs = cpuProcessoMs() - cpuAntes;
    fluxo.cpuInstrumentosMs = instrumentos.ms - instrumentosAntes;
    fluxo.travamentoMs = vigia.maiorTrabalhoMs();
    fluxo.aplicadas = aplicadas - aplicadasAntes;
    fluxo.memoriaFim = MemoriaProcesso::residenteKb();
    if (fluxo.memoriaInicio <= 0 || fluxo.memoriaFim <= 0) {
        std::fprintf(stderr, "a memoria residente nao se leu\n");
        return false;
    }
    fluxo.relato = servidor.relatos(QStringLiteral("fluxo")).constLast();
    const int confirmados = fluxo.relato.value(QStringLiteral("confirmados")).toInt();
    if (confirmados != eventos || fluxo.aplicadas != eventos) {
        std::fprintf(stderr, "o fluxo nao se cumpriu: %d confirmadas e %d aplicadas de %d\n",
                     confirmados, fluxo.aplicadas, eventos);
        return false;
    }
    return true;
}

// The client's share of a core over the flow, its instruments left out.
double cpuCliente(const Fluxo &f)
{
    return 100.0 * (f.cpuMs - f.cpuInstrumentosMs) / (f.segundos * 1000.0);
}

// A goal's note for the window's figures; the floor's are printed without.
std::string nota(Metas *metas, const char *nome, double valor, double limite, const char *unidade)
{
    return metas ? metas->ate(nome, valor, limite, unidade) : std::string();
}

void imprimirFluxo(const char *titulo, const Fluxo &f, int eventos, double taxa,
                   Metas *metas = nullptr)
{
    // A field the server's report lacks reads as nothing measured, not as a zero that meets a
    // goal.
    const double segundosServidor = f.relato.value(QStringLiteral("segundos")).toDouble(qQNaN());
    const int confirmados = f.relato.value(QStringLiteral("confirmados")).toInt(-1);
    const double esperaP99 = f.relato.value(QStringLiteral("espera_p99_ms")).toDouble(qQNaN());
    const double cpu = cpuCliente(f);
    std::printf("%s\n", titulo);
    std::printf("  oferecidas / aplicadas / confirmadas por s %8.0f / %.0f / %.0f (%d de %d "
                "confirmadas)\n",
                f.relato.value(QStringLiteral("taxa_oferecida")).toDouble(),
                f.aplicadas / f.segundos,
                segundosServidor > 0 ? confirmados / segundosServidor : 0.0, confirmados, eventos);
    std::printf("  espera da confirmacao p99 / pior       %8.1f / %.1f ms %s\n", esperaP99,
                f.relato.value(QStringLiteral("espera_max_ms")).toDouble(),
                nota(metas, "espera da confirmacao p99", esperaP99, 50, " ms").c_str());
    std::printf("  atrasadas pela janela cheia do servidor %7d\n",
                f.relato.value(QStringLiteral("atrasados")).toInt());
    std::printf("  maior travamento do laco de eventos    %8.1f ms %s\n", f.travamentoMs,
                nota(metas, "maior travamento do laco", f.travamentoMs, 50, " ms").c_str());
    const double meta = metaCpu(taxa);
    const char *nomeMeta = taxa <= TAXA_NOITE_CALMA    ? "CPU do cliente numa noite calma"
                           : taxa <= TAXA_FROTA_MAXIMA ? "CPU do cliente com a frota maxima"
                                                       : "CPU do cliente por posicao, como na "
                                                         "frota maxima";
    std::printf("  CPU do cliente (um nucleo = 100 %%)     %8.1f %% %s\n", cpu,
                nota(metas, nomeMeta, cpu, meta, " %").c_str());
    std::printf("    instrumentos do benchmark, descontados %6.1f %%\n",
                100.0 * f.cpuInstrumentosMs / (f.segundos * 1000.0));
    std::printf("  memoria residente no inicio / no fim   %8.1f / %.1f MB\n",
                f.memoriaInicio / 1024.0, f.memoriaFim / 1024.0);
}

// The age of each position when the row or the icon that shows it is painted.
class Idades : public QObject
{
public:
    Idades(tabelaMonitor &grade, sMapa &mapa, CustoInstrumentos &custo)
        : m_grade(grade)
        , m_mapa(mapa)
        , m_custo(custo)
    {
        for (graphicsImagemVeiculo *item : mapa.veiculos())
            m_itens.insert(item->m_veioid, item);
        m_grade.viewport()->installEventFilter(this);
        m_mapa.view()->viewport()->installEventFilter(this);
        // The grid's frame shows what it changed: its rows stand in their places from its
        // first change on.
        connect(m_grade.model(), &QAbstractItemModel::dataChanged, this, &Idades::quadroDaGrade);
        connect(m_grade.model(), &QAbstractItemModel::layoutChanged, this, &Idades::quadroDaGrade);
        m_relogio.start();
    }

    // A position just stored: aged from now until painted, on the grid and, when its icon is
    // in the map's view before or after the move, on the map. A vehicle's oldest unpainted
    // position keeps its stamp.
    void chegou(uint32_t veioid)
    {
        const CustoInstrumentos::Medida medida(m_custo);
        const double agora = m_relogio.nsecsElapsed() / 1e6;
        // A vehicle's unpainted position whose row stands out of sight had nothing to show:
        // the grid paints only the rows in sight, so it is never painted, and this one is
        // aged anew.
        const int linha = m_grade.buscarLinhaVeiculo(veioid);
        // The grid wrote the position before this: a position that leaves every text its row
        // shows in sight as it was (and its sorted column's, which would move it) has nothing
        // to paint on the grid.
        if (linha >= 0) {
            const QStringList textos = textosEmVista(linha);
            const bool mudou = m_textosGrade.value(veioid) != textos;
            m_textosGrade.insert(veioid, textos);
            if (!emVista(linha))
                m_pendentesGrade.insert(veioid, agora);
            else if (!mudou)
                ++m_semMudancaGrade;
            else if (!m_pendentesGrade.contains(veioid))
                m_pendentesGrade.insert(veioid, agora);
        }
        const graphicsImagemVeiculo *item = m_itens.value(veioid);
        if (!item || !item->isVisible())
            return;
        const QRect vista = m_mapa.view()->viewport()->rect();
        const QRect lugar = lugarNaVista(*item);
        if (item->pos().toPoint() == alvo(*item)) {
            // The icon already stands where the position puts it: the map shows it as it is,
            // and no paint follows for it. An older position still unpainted has been
            // overtaken by this one, which leaves nothing to show.
            if (vista.intersects(lugar)) {
                ++m_semMudancaMapa;
                m_pendentesMapa.remove(veioid);
            }
            return;
        }
        if (!m_pendentesMapa.contains(veioid)
            && (vista.intersects(lugar) || vista.intersects(lugarNoAlvo(*item))))
            m_pendentesMapa.insert(veioid, {agora, lugar});
    }

    void zerar()
    {
        m_pendentesGrade.clear();
        m_pendentesMapa.clear();
        m_semMudancaMapa = 0;
        m_semMudancaGrade = 0;
        m_textosGrade.clear();
        for (int linha = 0; linha < m_grade.rowCount(); ++linha)
            m_textosGrade.insert(m_grade.veiculoDaLinha(linha), textosEmVista(linha));
        m_idades.clear();
        m_idadesGrade.clear();
        m_idadesMapa.clear();
        m_pinturasGrade = m_pinturasMapa = 0;
    }

    std::vector<double> idades() const { return m_idades; }
    std::vector<double> idadesGrade() const { return m_idadesGrade; }
    std::vector<double> idadesMapa() const { return m_idadesMapa; }
    int pinturasGrade() const { return m_pinturasGrade; }
    int pinturasMapa() const { return m_pinturasMapa; }
    // The positions left unpainted (on the grid, those of the rows in sight) are aged now, at
    // the age they have: never shown, they are at least that old. Returns how many.
    int envelhecerPendentes()
    {
        const double agora = m_relogio.nsecsElapsed() / 1e6;
        int pendentes = 0;
        for (auto it = m_pendentesGrade.cbegin(); it != m_pendentesGrade.cend(); ++it) {
            if (!emVista(m_grade.buscarLinhaVeiculo(it.key())))
                continue;
            m_idades.push_back(agora - it.value());
            m_idadesGrade.push_back(agora - it.value());
            ++pendentes;
        }
        for (const PendenteMapa &pendente : qAsConst(m_pendentesMapa)) {
            m_idades.push_back(agora - pendente.desde);
            m_idadesMapa.push_back(agora - pendente.desde);
            ++pendentes;
        }
        m_pendentesGrade.clear();
        m_pendentesMapa.clear();
        return pendentes;
    }
    int semMudancaMapa() const { return m_semMudancaMapa; }
    int semMudancaGrade() const { return m_semMudancaGrade; }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() != QEvent::Paint)
            return false;
        const CustoInstrumentos::Medida medida(m_custo);
        const QRect area = static_cast<QPaintEvent *>(evento)->rect();
        if (alvo == m_grade.viewport()) {
            ++m_pinturasGrade;
            pintouGrade(area);
        } else {
            ++m_pinturasMapa;
            pintouMapa(static_cast<QPaintEvent *>(evento)->region());
        }
        return false;
    }

private:
    void envelhecer(QHash<uint32_t, double> &pendentes, QHash<uint32_t, double>::iterator it,
                    double agora)
    {
        m_idades.push_back(agora - it.value());
        if (&pendentes == &m_pendentesGrade)
            m_idadesGrade.push_back(agora - it.value());
        pendentes.erase(it);
    }

    // A row out of sight once its frame placed the rows had nothing to show with the positions
    // stamped before: a later frame that brings it into sight for another vehicle's move shows
    // them no sooner than that, and would age them from their arrival. The grid paints only
    // what changed in sight, so a paint cannot be waited for to drop them.
    void quadroDaGrade()
    {
        if (m_quadroVisto)
            return;
        const CustoInstrumentos::Medida medida(m_custo);
        m_quadroVisto = true;
        QMetaObject::invokeMethod(
            this, [this] { m_quadroVisto = false; }, Qt::QueuedConnection);
        for (auto it = m_pendentesGrade.begin(); it != m_pendentesGrade.end();) {
            if (!emVista(m_grade.buscarLinhaVeiculo(it.key())))
                it = m_pendentesGrade.erase(it);
            else
                ++it;
        }
    }

    void pintouGrade(const QRect &area)
    {
        if (m_pendentesGrade.isEmpty())
            return;
        const double agora = m_relogio.nsecsElapsed() / 1e6;
        int primeira = m_grade.rowAt(area.top());
        int ultima = m_grade.rowAt(area.bottom());
        if (primeira < 0)
            return;
        if (ultima < 0)
            ultima = m_grade.rowCount() - 1;
        for (int linha = primeira; linha <= ultima; ++linha) {
            const auto it = m_pendentesGrade.find(m_grade.veiculoDaLinha(linha));
            if (it != m_pendentesGrade.end())
                envelhecer(m_pendentesGrade, it, agora);
        }
        // A row the frame moved out of sight was not painted with that position: its next one
        // is stamped anew, and a stamp left behind would age a later paint of another.
        for (auto it = m_pendentesGrade.begin(); it != m_pendentesGrade.end();) {
            if (!emVista(m_grade.buscarLinhaVeiculo(it.key())))
                it = m_pendentesGrade.erase(it);
            else
                ++it;
        }
    }

    QStringList textosEmVista(int linha) const
    {
        QStringList textos;
        const int largura = m_grade.viewport()->width();
        for (int coluna = 0; coluna < m_grade.columnCount(); ++coluna) {
            const int x = m_grade.columnViewportPosition(coluna);
            const bool aVista = x < largura && x + m_grade.columnWidth(coluna) > 0;
            if (!m_grade.isColumnHidden(coluna)
                && (aVista || coluna == m_grade.horizontalHeader()->sortIndicatorSection()))
                textos << m_grade.texto(linha, coluna);
        }
        return textos;
    }

    bool emVista(int linha) const
    {
        if (linha < 0)
            return false;
        const int topo = m_grade.rowAt(0);
        int base = m_grade.rowAt(m_grade.viewport()->height() - 1);
        if (base < 0)
            base = m_grade.rowCount() - 1;
        return linha >= topo && linha <= base;
    }

    // The map shows a position once its frame has moved the icon (it stands where the
    // position puts it) and a paint covers the icon's new place or, for an icon that left the
    // view, its old one.
    void pintouMapa(const QRegion &regiao)
    {
        const double agora = m_relogio.nsecsElapsed() / 1e6;
        for (auto it = m_pendentesMapa.begin(); it != m_pendentesMapa.end();) {
            const graphicsImagemVeiculo *item = m_itens.value(it.key());
            if (item->pos().toPoint() == alvo(*item)
                && (regiao.intersects(lugarNaVista(*item)) || regiao.intersects(it->antes))) {
                m_idades.push_back(agora - it->desde);
                m_idadesMapa.push_back(agora - it->desde);
                it = m_pendentesMapa.erase(it);
            } else {
                ++it;
            }
        }
    }

    QPoint alvo(const graphicsImagemVeiculo &item) const
    {
        return m_mapa.pixelNaVista(item.getLatitude(), item.getLongitude());
    }

    QRect lugarNaVista(const graphicsImagemVeiculo &item) const
    {
        return m_mapa.view()->mapFromScene(item.sceneBoundingRect()).boundingRect();
    }

    QRect lugarNoAlvo(const graphicsImagemVeiculo &item) const
    {
        return m_mapa.view()
            ->mapFromScene(item.sceneBoundingRect().translated(QPointF(alvo(item)) - item.pos()))
            .boundingRect();
    }

    // A map position waiting for its paint: when it came, and where its icon stood then.
    struct PendenteMapa
    {
        double desde;
        QRect antes;
    };

    tabelaMonitor &m_grade;
    sMapa &m_mapa;
    CustoInstrumentos &m_custo;
    QHash<uint32_t, graphicsImagemVeiculo *> m_itens;
    QHash<uint32_t, double> m_pendentesGrade;
    QHash<uint32_t, PendenteMapa> m_pendentesMapa;
    int m_semMudancaMapa = 0;
    int m_semMudancaGrade = 0;
    bool m_quadroVisto = false;
    // The texts each vehicle's row shows in the columns in sight, as its last position left
    // them.
    QHash<uint32_t, QStringList> m_textosGrade;
    std::vector<double> m_idades;
    std::vector<double> m_idadesGrade;
    std::vector<double> m_idadesMapa;
    QElapsedTimer m_relogio;
    int m_pinturasGrade = 0;
    int m_pinturasMapa = 0;
};

bool medirJanela(int veiculos, double taxa, int segundos, bool filtrar, Metas &metas)
{
    servidorDemo servidor;
    if (!servidor.iniciar(veiculos, {QStringLiteral("--ocorrencias"), QStringLiteral("0")})) {
        std::fprintf(stderr, "o servidor simulado nao subiu\n");
        return false;
    }
    if (!Nucleos::posicionar(servidor.processo()))
        return false;
    servidor.comando(
        {{QStringLiteral("cmd"), QStringLiteral("relatar")}, {QStringLiteral("pacotes"), false}});
    cliConf conf;
    servidorDemo::apontar(conf, servidor.porta());
    if (!servidorDemo::prepararPerfil(servidor.porta()))
        return false;
    conf.setKeepAlive(true);
    operadorLogin operador;
    RespondedorDialogos respondedor;
    respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
    respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
    QTimer::singleShot(0, [&] { operador.entrarSenha(QStringLiteral("demo")); });
    QElapsedTimer login;
    login.start();
    frmMain janela(&conf, qApp);
    const ObjetosJanela objetos(&janela, &conf);
    auto *grade = objetos.obj<tabelaMonitor>();
    auto *mapa = objetos.obj<sMapa>();
    if (!esperar([&] { return janela.estadoLogin() == frmMain::Logado; }, ESPERA_MS)
        || !esperar([&] { return mapa->veiculos().size() >= veiculos; }, ESPERA_MS)) {
        std::fprintf(stderr, "o login nao terminou\n");
        return false;
    }
    // The map's picture comes over a temporary connection: waited for, so that it does not
    // compete with the flow for the server.
    if (!esperar([&] { return !mapa->cena()->backgroundBrush().texture().isNull(); }, ESPERA_MS)) {
        std::fprintf(stderr, "a imagem do mapa nao chegou\n");
        return false;
    }
    std::printf("janela logada com %d veiculos em %.1f s\n", veiculos, login.elapsed() / 1000.0);

    // The window a new operator gets on a desk of 1280 by 800, docks laid out by the window's
    // own first layout: the offscreen screen is smaller, and a maximized window would show a
    // handful of rows and a strip of map.
    // The window's fitting to its screen stands for the offscreen one: on the desk, the
    // window fits as it is.
    if (auto *limitador = janela.findChild<LimitadorJanelas *>())
        qApp->removeEventFilter(limitador);
    janela.setWindowState(Qt::WindowNoState);
    janela.showNormal();
    janela.resize(LARGURA_MESA, ALTURA_MESA);
    QMetaObject::invokeMethod(&janela, "alturaInicialDocas");
    esperar([] { return false; }, 200);
    // As the operator leaves the window: the map's dock showing, the grid sorted by speed.
    if (auto *doca = janela.findChild<QDockWidget *>(QStringLiteral("dockMapa"))) {
        doca->show();
        doca->raise();
    }
    grade->sortByColumn(tabelaMonitor::ColVelocidade, Qt::AscendingOrder);
    if (filtrar)
        grade->filtrar(grade->texto(0, tabelaMonitor::ColPlaca).left(5));
    esperar([] { return false; }, 500);
    const int base = grade->rowAt(grade->viewport()->height() - 1);
    std::printf("janela %dx%d: grade %d linhas (%d visiveis na tela, %dx%d), mapa %s %dx%d, %d "
                "itens\n",
                janela.width(), janela.height(), grade->rowCount(),
                (base < 0 ? grade->rowCount() - 1 : base) - grade->rowAt(0) + 1,
                grade->viewport()->width(), grade->viewport()->height(),
                mapa->view()->isVisible() ? "visivel" : "OCULTO", mapa->view()->viewport()->width(),
                mapa->view()->viewport()->height(), int(mapa->veiculos().size()));

    CustoInstrumentos instrumentos;
    Idades idades(*grade, *mapa, instrumentos);
    int aplicadas = 0;
    QObject::connect(&conf, &cliConf::sigInsVeiculo_posicao, &idades,
                     [&](const dadosVeiculo_posicao &pos) {
                         ++aplicadas;
                         idades.chegou(pos.getVeioid());
                     });
    idades.zerar();
    Fluxo fluxo;
    const int eventos = int(taxa * segundos);
    if (!correrFluxo(servidor, eventos, taxa, aplicadas, instrumentos, fluxo))
        return false;
    const int pinturasGrade = idades.pinturasGrade();
    const int pinturasMapa = idades.pinturasMapa();
    esperar([] { return false; }, ASSENTAR_MS);
    char titulo[200];
    std::snprintf(titulo, sizeof titulo,
                  "janela principal: %d veiculos, %.0f posicoes/s por %d s%s", veiculos, taxa,
                  segundos, filtrar ? ", filtro de texto" : "");
    imprimirFluxo(titulo, fluxo, eventos, taxa, &metas);
    // What the views never painted counts, at the age it has now.
    const int naoPintadas = idades.envelhecerPendentes();
    const std::vector<double> v = idades.idades();
    std::printf("  idade de uma posicao pintada p99 / pior %7.1f / %.1f ms (%d idades, %d delas "
                "sem pintura ao fim)\n",
                percentil(v, 0.99), maior(v), int(v.size()), naoPintadas);
    // A part with no age measured at all (a view hidden, nothing in sight) fails the run.
    const auto parte = [&](const char *onde, const std::vector<double> &idadesParte) {
        const double p99 = percentil(idadesParte, 0.99);
        const std::string nome = std::string("idade de uma posicao pintada p99, ") + onde;
        std::printf("    %-38s%7.1f / %.1f ms (%d idades) %s\n",
                    (std::string("so ") + onde + " p99 / pior").c_str(), p99, maior(idadesParte),
                    int(idadesParte.size()),
                    metas.ate(nome.c_str(), p99, IDADE_P99_MS, " ms").c_str());
    };
    parte("na grade", idades.idadesGrade());
    parte("no mapa", idades.idadesMapa());
    std::printf("    no mapa, sem nada a pintar            %7d posicoes (o icone ja no lugar)\n",
                idades.semMudancaMapa());
    std::printf("    na grade, sem nada a pintar           %7d posicoes (os textos em vista como "
                "estavam)\n",
                idades.semMudancaGrade());
    std::printf("  pinturas por s da grade / do mapa      %8.1f / %.1f\n",
                pinturasGrade / fluxo.segundos, pinturasMapa / fluxo.segundos);
    std::fflush(stdout);
    return true;
}

// The floor: the same flow into the session model and its store, no window.
bool medirPiso(int veiculos, double taxa, int segundos, Metas &metas)
{
    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QStringLiteral("0")})) {
        std::fprintf(stderr, "o servidor simulado nao subiu\n");
        return false;
    }
    if (!Nucleos::posicionar(servidor.processo()))
        return false;
    servidor.comando(
        {{QStringLiteral("cmd"), QStringLiteral("relatar")}, {QStringLiteral("pacotes"), false}});
    chicoteLogin chicote(servidor.porta());
    if (!chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo"))
        || !esperar([&] { return chicote.finalizado || chicote.cancelado; }, ESPERA_MS)
        || !chicote.finalizado) {
        std::fprintf(stderr, "o login do piso nao terminou\n");
        return false;
    }
    int aplicadas = 0;
    QObject::connect(&chicote.conf, &cliConf::sigInsVeiculo_posicao, [&] { ++aplicadas; });
    Fluxo fluxo;
    CustoInstrumentos instrumentos;
    const int eventos = int(taxa * segundos);
    if (!correrFluxo(servidor, eventos, taxa, aplicadas, instrumentos, fluxo))
        return false;
    imprimirFluxo("piso: o mesmo fluxo so na loja (sem janela)", fluxo, eventos, taxa);
    if (taxa <= TAXA_NOITE_CALMA) {
        const double cpu = cpuCliente(fluxo);
        std::printf("  CPU do caminho da loja                 %8.1f %% %s\n", cpu,
                    metas
                        .ate("CPU do caminho da loja numa noite calma", cpu,
                             META_CPU_LOJA_NOITE_CALMA, " %")
                        .c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    AmbienteTeste::preparar();
    QApplication app(argc, argv);
    AmbienteTeste::configurarAplicacao();
    const AmbienteJanela ambiente;

    Argumentos argumentos(argc, argv, "bench_janela_viva [VEICULOS] [TAXA] [SEGUNDOS] [FILTRO]");
    // The least it measures with: a fleet that fills the view's part of the map, and a flow
    // of a hundred positions at least, so that some move an icon in sight.
    const int veiculos = argumentos.inteiro(1, 10000, 100, "VEICULOS");
    const double taxa = argumentos.real(2, 5000.0, 1, "TAXA");
    const int segundos = argumentos.inteiro(3, 10, 1, "SEGUNDOS");
    const bool filtrar = argumentos.palavra(4, "filtro");
    argumentos.semMaisQue(4);
    if (argumentos.validos() && taxa * segundos < POSICOES_MINIMAS) {
        std::fprintf(stderr, "TAXA x SEGUNDOS: %.0f posicoes, menos que as %d que se medem\n",
                     taxa * segundos, POSICOES_MINIMAS);
        return argumentos.uso();
    }
    if (!argumentos.validos())
        return argumentos.uso();
    if (!Nucleos::escolhaValida())
        return Metas::SAIDA_FALHA;
    Metas metas;
    if (!medirJanela(veiculos, taxa, segundos, filtrar, metas)
        || !medirPiso(veiculos, taxa, segundos, metas))
        metas.falhar("o fluxo nao chegou ao fim (a razao acima)");
    return metas.concluir();
}
