// The monitoring grid under live positions: after a login to the simulated server with a large
// fleet, the grid holds one row per vehicle and the server sends position events as fast as the
// client acknowledges them. Figures, without and then with a text filter in force:
//   - positions per second applied to the grid, and the grid's own time per position;
//   - the worst stall of the event loop while the flow runs (a 1 ms timer's largest gap);
// and, over the same positions replayed with painting off:
//   - the grid's time per position, without and with the filter;
//   - the floor: the bare cost of writing the same cells into a bare table widget, painting and
//     sorting off (a sorted bare widget re-sorts the whole table at each write of the sorted
//     column, milliseconds a position: no floor for anything);
//   - the same writes into a grid model of its own under the same sort, placed once a frame:
//     the grid's own frame and placement, without its formatting.
// SORT names the column the grid is sorted by, ascending, as the operator's header click leaves
// it ("Placa" by default; "Velocidade" moves a row at nearly every position).
//
//   bench_grade [EVENTS] [WINDOW] [VEHICLES] [SORT]

#include "argumentos.h"
#include "comum/sdebug.h"
#include "esperar.h"
#include "gradefrota.h"
#include "metas.h"
#include "monitor/modelograde.h"
#include "monitor/tabelamonitor.h"
#include "nucleos.h"
#include "protocolo/chicotelogin.h"
#include "sessao/fusohorario.h"
#include "sessao/sessaocomloja.h"
#include "suporte/simuladorservidor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QJsonObject>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// The positions a frame gathers in the replays, the grid's and its model's alike.
constexpr int POSICOES_POR_QUADRO = 500;

struct Medida
{
    int aplicadas = 0;
    double porSegundo = 0;
    double usPorPosicao = 0;
    double travamentoMaxMs = 0;
    double travamentoCpuMs = 0;
    double travamentoMaxCpuMs = 0;
    int travamentoNaPosicao = 0;
    bool completo = false;
};

// The CPU time of the calling thread: a gap of the loop with little of it was the machine
// preempting the process, not the client working.
qint64 cpuDaThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Runs one flow of the server's positions into the grid and measures it.
Medida fluxo(simuladorServidor &servidor, chicoteLogin &chicote, tabelaMonitor &grade, int eventos,
             int janela, QList<dadosVeiculo_posicao> &recebidas, bool comGrade = true)
{
    Medida m;
    QElapsedTimer relogio;
    qint64 ultima = 0;
    qint64 nsGrade = 0;
    // The loop's gaps count from the first position on: before it the harness itself waits on
    // the simulated server's control channel.
    QElapsedTimer batida;
    QMetaObject::Connection ligacao
        = QObject::connect(&chicote.conf, &cliConf::sigInsVeiculo_posicao, &grade,
                           [&](const dadosVeiculo_posicao &pos) {
                               if (m.aplicadas++ == 0)
                                   relogio.start();
                               if (!batida.isValid())
                                   batida.start();
                               QElapsedTimer t;
                               t.start();
                               if (comGrade)
                                   grade.insVeiculo_posicao(pos);
                               nsGrade += t.nsecsElapsed();
                               ultima = relogio.nsecsElapsed();
                               if (comGrade)
                                   recebidas.append(pos);
                           });

    qint64 maiorIntervalo = 0;
    qint64 cpuAnterior = cpuDaThread();
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        if (!batida.isValid())
            return;
        const qint64 cpu = cpuDaThread();
        if (batida.nsecsElapsed() > maiorIntervalo) {
            maiorIntervalo = batida.nsecsElapsed();
            m.travamentoNaPosicao = m.aplicadas;
            m.travamentoCpuMs = (cpu - cpuAnterior) / 1e6;
        }
        m.travamentoMaxCpuMs = std::max(m.travamentoMaxCpuMs, (cpu - cpuAnterior) / 1e6);
        cpuAnterior = cpu;
        batida.restart();
    });
    pulso.start(1);

    const int antes = servidor.relatos(QStringLiteral("fluxo")).size();
    servidor.comando({{QStringLiteral("cmd"), QStringLiteral("fluxo_posicoes")},
                      {QStringLiteral("quantidade"), eventos},
                      {QStringLiteral("janela"), janela}});
    // A flow the server ended before the client stored all of it measured less than it says.
    m.completo
        = esperar([&] { return servidor.relatos(QStringLiteral("fluxo")).size() > antes; }, 600000)
          && m.aplicadas == eventos;
    pulso.stop();
    QObject::disconnect(ligacao);

    const double segundos = ultima / 1e9;
    m.porSegundo = segundos > 0 ? (m.aplicadas - 1) / segundos : 0;
    m.usPorPosicao = m.aplicadas > 0 ? nsGrade / 1e3 / m.aplicadas : 0;
    m.travamentoMaxMs = maiorIntervalo / 1e6;
    return m;
}

// The grid's time per position over a replay, painting off. The grid's frame ends on its
// timer, which cannot fire inside the loop: the replay ends a frame every POSICOES_POR_QUADRO
// positions itself, placing the rows they marked, as the model's floor does.
double replay(tabelaMonitor &grade, const QList<dadosVeiculo_posicao> &posicoes,
              bool pintura = false)
{
    grade.setUpdatesEnabled(pintura);
    QElapsedTimer t;
    t.start();
    int noQuadro = 0;
    for (const dadosVeiculo_posicao &pos : posicoes) {
        grade.insVeiculo_posicao(pos);
        if (++noQuadro == POSICOES_POR_QUADRO) {
            grade.aplicarQuadro();
            noQuadro = 0;
        }
    }
    grade.aplicarQuadro();
    const qint64 ns = t.nsecsElapsed();
    grade.setUpdatesEnabled(true);
    return ns / 1e3 / posicoes.size();
}

// The cells a position writes, with the least formatting: the floors' writes.
template <typename Escrever>
void escreverCelulasCruas(const dadosVeiculo_posicao &pos, const Escrever &escrever)
{
    escrever(5, pos.getData());
    escrever(6, QString::number(pos.getVelocidade()) + QStringLiteral(" km/h"));
    escrever(7, pos.getIgnicao() ? QStringLiteral("Sim") : QStringLiteral("Não"));
    escrever(8, pos.getBloqueio() ? QStringLiteral("Sim") : QStringLiteral("Não"));
    escrever(9, pos.getBateria2() + QStringLiteral(" V"));
    escrever(10, QString::number(pos.getLatitude()));
    escrever(11, QString::number(pos.getLongitude()));
    escrever(12, pos.getPais());
    escrever(13, pos.getEstado());
    escrever(14, pos.getMunicipio());
    escrever(15, pos.getRua());
    escrever(16, pos.getBairro());
    escrever(17, QString::number(pos.getNumero()));
    escrever(18, pos.getSatelite() ? QStringLiteral("Sim") : QStringLiteral("Não"));
    escrever(19, pos.getMemoria() ? QStringLiteral("Sim") : QStringLiteral("Não"));
    escrever(23, pos.getPoreNome());
    escrever(24, pos.getGps2());
    escrever(26, pos.getHodometro());
    escrever(27, QString::number(pos.getHorimetro()));
    escrever(28, pos.getRpm());
    escrever(29, pos.getTemperatura1());
    escrever(30, pos.getTemperatura2());
    escrever(31, pos.getTemperatura3());
    escrever(32, QString::number(pos.getTempDig1()));
    escrever(33, QString::number(pos.getTempDig2()));
    escrever(34, QString::number(pos.getTempDig3()));
    escrever(35, QString::number(pos.getUmidDig1()));
    escrever(36, QString::number(pos.getUmidDig2()));
    escrever(37, QString::number(pos.getUmidDig3()));
    escrever(38, QString::number(pos.getPontoReferenciaCod()));
    escrever(2, QString::number(pos.getMotoristaLogin()));
}

// The floor: the row from a plain hash and the same cells written with the least formatting,
// sorting off.
double piso(QTableWidget &tabela, const QList<dadosVeiculo_posicao> &posicoes)
{
    QHash<uint32_t, int> linhas;
    for (int i = 0; i < tabela.rowCount(); ++i)
        linhas.insert(tabela.item(i, 1)->data(Qt::UserRole).toUInt(), i);
    tabela.setUpdatesEnabled(false);
    QElapsedTimer t;
    t.start();
    for (const dadosVeiculo_posicao &pos : posicoes) {
        const int l = linhas.value(pos.getVeioid(), -1);
        if (l < 0)
            continue;
        // A cell the grid leaves empty has no item: the bare widget makes one, as it must.
        const auto escrever = [&](int c, const QString &texto) {
            if (QTableWidgetItem *celula = tabela.item(l, c))
                celula->setText(texto);
            else
                tabela.setItem(l, c, new QTableWidgetItem(texto));
        };
        escreverCelulasCruas(pos, escrever);
    }
    const qint64 ns = t.nsecsElapsed();
    tabela.setUpdatesEnabled(true);
    return ns / 1e3 / posicoes.size();
}

// The grid's cells copied into a bare table widget, in the grid's order.
std::unique_ptr<QTableWidget> copiaEmWidget(const tabelaMonitor &grade)
{
    auto tabela = std::make_unique<QTableWidget>(grade.rowCount(), grade.columnCount());
    for (int l = 0; l < grade.rowCount(); ++l) {
        for (int c = 0; c < grade.columnCount(); ++c) {
            const QString texto = grade.texto(l, c);
            if (!texto.isNull())
                tabela->setItem(l, c, new QTableWidgetItem(texto));
        }
        if (QTableWidgetItem *placa = tabela->item(l, tabelaMonitor::ColPlaca))
            placa->setData(Qt::UserRole, grade.veiculoDaLinha(l));
    }
    return tabela;
}

// The same writes into a grid model of its own, sorted as the grid is and shown in a view:
// a frame's positions only mark their rows, and each frame places them in one pass, every
// POSICOES_POR_QUADRO positions as in the grid's replay.
double pisoModelo(const tabelaMonitor &grade, const QList<dadosVeiculo_posicao> &posicoes)
{
    QStringList cabecalhos;
    for (int c = 0; c < grade.columnCount(); ++c)
        cabecalhos << grade.model()->headerData(c, Qt::Horizontal).toString();
    const auto numerica = [](int c) { return c == tabelaMonitor::ColVelocidade; };
    modeloGrade modelo(cabecalhos, numerica);
    QTableView vista;
    vista.setModel(&modelo);
    vista.resize(1600, 900);
    modelo.iniciarCarga();
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        const uint32_t veioid = grade.veiculoDaLinha(linha);
        modelo.inserirVeiculo(veioid);
        for (int c = 0; c < grade.columnCount(); ++c)
            modelo.escreverTexto(veioid, c, grade.texto(linha, c));
    }
    modelo.terminarCarga();
    vista.setSortingEnabled(true);
    vista.sortByColumn(grade.horizontalHeader()->sortIndicatorSection(),
                       grade.horizontalHeader()->sortIndicatorOrder());
    QElapsedTimer t;
    t.start();
    int noQuadro = 0;
    for (const dadosVeiculo_posicao &pos : posicoes) {
        const uint32_t veioid = pos.getVeioid();
        escreverCelulasCruas(
            pos, [&](int c, const QString &texto) { modelo.escreverTexto(veioid, c, texto); });
        if (++noQuadro == POSICOES_POR_QUADRO) {
            modelo.aplicarAlteracoes();
            noQuadro = 0;
        }
    }
    modelo.aplicarAlteracoes();
    return t.nsecsElapsed() / 1e3 / posicoes.size();
}

// The largest gap of the same 1 ms timer with the loop idle: what the machine itself adds (a
// loaded or virtual machine preempts the process for tens of milliseconds).
double travamentoOcioso(int ms)
{
    QElapsedTimer batida;
    qint64 maior = 0;
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        if (batida.isValid())
            maior = std::max(maior, batida.nsecsElapsed());
        batida.restart();
    });
    pulso.start(1);
    esperar([] { return false; }, ms);
    return maior / 1e6;
}

void imprimir(const char *titulo, const Medida &m, Metas &metas)
{
    std::printf("  %s\n", titulo);
    std::printf("    posicoes aplicadas                 %8d %s\n", m.aplicadas,
                m.completo ? "" : "(FLUXO INCOMPLETO)");
    std::printf("    posicoes/s aplicadas               %8.0f\n", m.porSegundo);
    std::printf("    tempo da grade por posicao         %8.1f us\n", m.usPorPosicao);
    const std::string nome = std::string("maior travamento do laco, ") + titulo;
    std::printf("    maior travamento do laco           %8.1f ms %s, apos %d posicoes,\n"
                "                                       %8.1f ms deles com a CPU no cliente\n",
                m.travamentoMaxMs, metas.ate(nome.c_str(), m.travamentoMaxMs, 50, " ms").c_str(),
                m.travamentoNaPosicao, m.travamentoCpuMs);
    std::printf("    maior intervalo de CPU do cliente  %8.1f ms\n", m.travamentoMaxCpuMs);
}

// The grid's column of that title, -1 when there is none; in a grid of no session when none
// is given.
int colunaDe(const QString &titulo, const tabelaMonitor *grade = nullptr)
{
    std::unique_ptr<cliConf> conf;
    std::unique_ptr<gradeFrota> vazia;
    if (!grade) {
        conf = std::make_unique<cliConf>();
        vazia = std::make_unique<gradeFrota>(*conf);
        grade = vazia->grade.get();
    }
    for (int c = 0; c < grade->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo)
            return c;
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    Argumentos argumentos(argc, argv, "bench_grade [EVENTOS] [JANELA] [VEICULOS] [COLUNA]");
    // Fewer events than a frame replay a grid that never places its rows: the ratio to the
    // floor would leave out the frame it judges.
    const int eventos = argumentos.inteiro(1, 20000, POSICOES_POR_QUADRO, "EVENTOS");
    const int janela = argumentos.inteiro(2, 256, 1, "JANELA");
    const int veiculos = argumentos.inteiro(3, 10000, 1, "VEICULOS");
    const QString ordenarPor = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("Placa");
    argumentos.semMaisQue(4);
    if (!argumentos.validos())
        return argumentos.uso();
    // The column is looked for in an empty grid first: a name that is none is refused before
    // the server starts and the fleet logs in, not after.
    if (colunaDe(ordenarPor) < 0) {
        std::fprintf(stderr, "coluna desconhecida: %s\n", qPrintable(ordenarPor));
        return Metas::SAIDA_FALHA;
    }
    if (!Nucleos::escolhaValida())
        return Metas::SAIDA_FALHA;

    simuladorServidor servidor;
    if (!servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                           QStringLiteral("--ocorrencias"), QStringLiteral("0")})) {
        std::fprintf(stderr, "o servidor simulado não subiu\n");
        return 1;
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
    chicote.conf.setCorOcorrencia(16777152);
    chicote.conf.setCorSemSinal(11184895);
    chicote.conf.setTempoAnaliseSemSinal(30);

    gradeFrota frota(chicote.conf);
    tabelaMonitor &grade = *frota.grade;
    grade.resize(1600, 900);
    grade.show();

    QElapsedTimer carga;
    carga.start();
    QList<dadosVeiculo_posicao> ultimas = frota.carregar(chicote.conf);
    std::printf("grade: %d linhas carregadas em %lld ms\n", grade.rowCount(),
                static_cast<long long>(carga.elapsed()));
    if (grade.rowCount() == 0) {
        std::fprintf(stderr, "a grade ficou vazia\n");
        return 1;
    }
    const int colunaOrdem = colunaDe(ordenarPor, &grade);
    // As the operator's click on the header does it.
    QElapsedTimer ordenar;
    ordenar.start();
    grade.sortByColumn(colunaOrdem, Qt::AscendingOrder);
    QCoreApplication::processEvents();
    std::printf("grade ordenada por \"%s\" em %lld ms\n", qPrintable(ordenarPor),
                static_cast<long long>(ordenar.elapsed()));

    // The filter matches a plate present in about one row in ten.
    const QString textoFiltro = grade.texto(0, 1).left(5);

    std::printf("posicoes ao vivo: %d eventos, janela de %d, frota de %d veiculos\n", eventos,
                janela, veiculos);
    std::printf("  maquina ociosa: maior intervalo do laco em 3 s %8.1f ms\n",
                travamentoOcioso(3000));
    QList<dadosVeiculo_posicao> recebidas;
    Metas metas;
    // The client without the grid: what the store and the reader cost alone.
    const Medida semGrade = fluxo(servidor, chicote, grade, eventos, janela, recebidas, false);
    imprimir("sem a grade (so a loja e o leitor)", semGrade, metas);
    const Medida semFiltro = fluxo(servidor, chicote, grade, eventos, janela, recebidas);
    imprimir("sem filtro", semFiltro, metas);
    // Applying the filter is one operator action, not position work: time it apart, with
    // the layout it leaves for the loop, and measure the flow once the loop is quiet again.
    QElapsedTimer aplicar;
    aplicar.start();
    grade.filtrar(textoFiltro);
    QCoreApplication::processEvents();
    const double msAplicarFiltro = aplicar.nsecsElapsed() / 1e6;
    travamentoOcioso(200);
    const Medida comFiltro = fluxo(servidor, chicote, grade, eventos, janela, recebidas);
    imprimir(qPrintable(QStringLiteral("com filtro de texto \"%1\"").arg(textoFiltro)), comFiltro,
             metas);
    std::printf("    aplicar o filtro (uma vez)         %8.1f ms\n", msAplicarFiltro);
    grade.removerFiltro();

    // The replay: the positions the flows brought, in their order; from the first one on
    // they differ from what the cells hold after the flows.
    const QList<dadosVeiculo_posicao> &replayLista = recebidas;
    const double usSemFiltro = replay(grade, replayLista);
    const double usPintura = replay(grade, replayLista, true);
    std::printf("    grade sem filtro, pintura ligada   %8.1f us/posicao\n", usPintura);
    grade.filtrar(textoFiltro);
    const double usComFiltro = replay(grade, replayLista);
    grade.removerFiltro();
    const std::unique_ptr<QTableWidget> copia = copiaEmWidget(grade);
    const double usPiso = piso(*copia, replayLista);
    const double usModelo = pisoModelo(grade, replayLista);

    // Two shares of the grid's time that are not the grid's own: the server date moved to the
    // session's zone, and the store's driver name for a login no cache knows.
    QElapsedTimer parcela;
    parcela.start();
    for (const dadosVeiculo_posicao &pos : replayLista)
        chicote.conf.converterDataHoraDoServidor(pos.getData(),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const double usData = parcela.nsecsElapsed() / 1e3 / replayLista.size();
    int semMotorista = 0;
    parcela.restart();
    for (const dadosVeiculo_posicao &pos : replayLista) {
        if (pos.getMotoristaLogin() == 0)
            continue;
        ++semMotorista;
        chicote.conf.getNomeMotoristaBylogin(int32_t(pos.getMotoristaLogin()),
                                             int32_t(pos.getVeioid()));
    }
    const double usMotorista = parcela.nsecsElapsed() / 1e3 / replayLista.size();

    std::printf("repeticao de %d posicoes, pintura desligada, linhas colocadas a cada %d\n",
                replayLista.size(), POSICOES_POR_QUADRO);
    std::printf("    grade sem filtro                   %8.1f us/posicao\n", usSemFiltro);
    std::printf("    grade com filtro                   %8.1f us/posicao\n", usComFiltro);
    std::printf("    piso (escrita pura, sem ordenacao) %8.1f us/posicao\n", usPiso);
    std::printf("    modelo proprio                     %8.1f us/posicao (as mesmas escritas)\n",
                usModelo);
    std::printf("    dos quais: data no fuso da sessao  %8.1f us/posicao\n", usData);
    std::printf("    dos quais: motorista pela loja     %8.1f us/posicao (%d de %d com login)\n",
                usMotorista, semMotorista, replayLista.size());
    const double gradePiso = usPiso > 0 ? usSemFiltro / usPiso : 0.0;
    std::printf("    grade / piso                       %8.2f x %s\n", gradePiso,
                metas.razaoAte("grade / piso", usSemFiltro, usPiso, 3).c_str());
    std::printf("    grade / modelo proprio             %8.2f x (as mesmas linhas colocadas a cada "
                "%d posicoes)\n",
                usModelo > 0 ? usSemFiltro / usModelo : 0.0, POSICOES_POR_QUADRO);
    const double filtroSem = usSemFiltro > 0 ? usComFiltro / usSemFiltro : 0.0;
    std::printf("    com filtro / sem filtro            %8.2f x %s\n", filtroSem,
                metas.razaoAte("com filtro / sem filtro", usComFiltro, usSemFiltro, 2).c_str());
    metas.exigir(semGrade.completo && semFiltro.completo && comFiltro.completo,
                 "um fluxo nao terminou, ou o cliente nao guardou todas as suas posicoes");
    return metas.concluir();
}
