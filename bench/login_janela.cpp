// The real main window logging in a fleet, offscreen: from the login answer to the grid filled
// and the map placed, at 10,000 and at 40,000 vehicles (half as many pending occurrences).
// The simulated server answers one login first, and every answer it gave is kept as bytes;
// the timed logins get those bytes from a loopback server on threads of its own, so that the
// time is the client's. The map's picture comes the same way, over the map's temporary
// connection to the server.
//
// Each phase is printed as the time from the login answer, and beside the phases that have
// one, their floor, measured in the same run over what the login left:
//   - the store (login answer to the end of the login chain): every row the chain stored,
//     inserted through the SQLite C API (the floor of bench_login_frota);
//   - the grid: the same cells written into a bare table widget, painting and sorting off;
//   - the vehicles on the map, until their icons are painted: the map's placing of each load
//     of positions, and the map's own work on the event loop from the first load until its
//     view has painted the last (its frames, the scene's advance and its dirty items, the
//     view's paints), each event timed without what other windows did inside it; the floor, as
//     many picture items placed in a shown empty scene until it has painted them.
//
//   bench_login_janela [VEHICLES [OCCURRENCES [ROUNDS]]]

#include "ambientejanela.h"
#include "comum/sdebug.h"
#include "esperar.h"
#include "gradefrota.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "metas.h"
#include "monitor/tabelamonitor.h"
#include "pisoloja.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "protocolo/comandos.h"
#include "servidorgravado.h"
#include "sessao/userconfigs.h"
#include "suporte/ambienteteste.h"
#include "suporte/respondedordialogos.h"
#include "veiculo/frmveiculo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int ESPERA_MS = 600000;
// The login's goals: the chain's end from the login answer, and the map's work until its
// icons are painted.
constexpr double META_CADEIA_MS = 2500;
constexpr double META_MAPA_MS = 250;

// The moments of one login, in ms from the login answer, and the work of the window's parts.
struct Login
{
    double resposta = -1;      // the login answer taken, on the round's clock
    double posicoesNaLoja = 0; // the last positions stored, handed to the grid and the map
    double gradeCheia = 0;     // the grid sorted and shown again at the chain's end
    double mapaPosto = 0;
    double cadeia = -1;       // end of the chain: the store holds the whole login
    double logado = 0;        // the events connection logged in
    double imagemMapa = 0;    // the map's picture in place
    double gradeMs = 0;       // the grid's own work: rows, occurrences, positions, sorting
    double mapaMs = 0;        // placing the vehicles on the map (the loads' own calls)
    double mapaEventosMs = 0; // the map's events until its icons are painted (frames, paints)
    double mapaPintado = 0;   // the moment the map's view painted the last vehicles
    // The window's thread's CPU time over the chain and in placing the vehicles: on a machine
    // other work keeps busy, these move far less between runs than the times above.
    double cpuResposta = -1;
    double cpuCadeia = 0;
    double cpuMapa = 0;
    double pisoLoja = 0;
    double pisoGrade = 0;
    double pisoMapa = 0;
    double gradeAvulsa = 0; // the same grid class filled from the same store, alone
    int cargas = 0;         // loads of last positions handed to the grid and the map
    int linhasLoja = 0;
    int linhasGrade = 0;
    int itensMapa = 0;
    int itensEmVista = 0; // icons in the map's view once painted
    int pinturasMapa = 0; // paints of the map's view until its icons were painted
};

double ms(qint64 ns)
{
    return ns / 1e6;
}

// CPU time of the calling thread, in ms.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The floor of the grid: every cell the window's grid shows, written into a bare table
// widget with painting and sorting off.
double pisoGrade(const tabelaMonitor &grade)
{
    std::vector<std::vector<QString>> textos(size_t(grade.rowCount()));
    for (int l = 0; l < grade.rowCount(); ++l)
        for (int c = 0; c < grade.columnCount(); ++c)
            textos[size_t(l)].push_back(grade.texto(l, c));
    QTableWidget tabela;
    tabela.setSortingEnabled(false);
    tabela.setUpdatesEnabled(false);
    QElapsedTimer t;
    t.start();
    tabela.setColumnCount(grade.columnCount());
    tabela.setRowCount(grade.rowCount());
    for (int l = 0; l < grade.rowCount(); ++l)
        for (int c = 0; c < grade.columnCount(); ++c)
            if (!textos[size_t(l)][size_t(c)].isNull())
                tabela.setItem(l, c, new QTableWidgetItem(textos[size_t(l)][size_t(c)]));
    return ms(t.nsecsElapsed());
}

// The map's own work on the event loop, in ms: every paint, timer, queued call and update
// request a map object (the map window and what it holds, its scene and what the scene holds)
// receives, less what other objects' events took inside it (the scene's processing of its
// items paints the whole window at once). Each event is delivered here, inside the filter, and
// timed around its delivery.
class TrabalhoDoMapa : public QObject
{
public:
    TrabalhoDoMapa(const sMapa &mapa, const QGraphicsScene &cena)
        : m_mapa(&mapa)
        , m_cena(&cena)
    {
        qApp->installEventFilter(this);
        m_relogio.start();
    }
    ~TrabalhoDoMapa() override { qApp->removeEventFilter(this); }

    double ms() const { return m_ns / 1e6; }
    // The moment (on the filter's clock) a paint of the map's view ended, the last one.
    double ultimaPinturaMs() const { return m_ultimaPintura / 1e6; }
    // The paints of the map's view counted.
    int pinturas() const { return m_pinturas; }
    double agoraMs() const { return m_relogio.nsecsElapsed() / 1e6; }
    // Counts from now on: the first load of positions reached the map.
    void contar() { m_contando = true; }
    void parar() { m_contando = false; }
    bool contando() const { return m_contando; }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::Timer:
        case QEvent::MetaCall:
            break;
        default:
            return false;
        }
        if (alvo == m_reenviado)
            return false;
        const bool doMapa = pertence(alvo);
        const QObject *antes = std::exchange(m_reenviado, alvo);
        const qint64 dentroAntes = std::exchange(m_dentro, 0);
        const qint64 inicio = m_relogio.nsecsElapsed();
        QCoreApplication::sendEvent(alvo, evento);
        const qint64 fim = m_relogio.nsecsElapsed();
        const qint64 proprio = (fim - inicio) - m_dentro;
        m_dentro = dentroAntes + (fim - inicio);
        m_reenviado = antes;
        if (doMapa && m_contando)
            m_ns += proprio;
        if (m_mapa && alvo == m_mapa->view()->viewport() && evento->type() == QEvent::Paint) {
            m_ultimaPintura = fim;
            m_pinturas += m_contando ? 1 : 0;
        }
        return true;
    }

private:
    bool pertence(const QObject *alvo) const
    {
        for (const QObject *o = alvo; o; o = o->parent())
            if (o == m_mapa || o == m_cena)
                return true;
        return false;
    }

    QPointer<const sMapa> m_mapa;
    QPointer<const QGraphicsScene> m_cena;
    QElapsedTimer m_relogio;
    // The event being delivered again from inside the filter, which passes it on untimed.
    const QObject *m_reenviado = nullptr;
    // The time of the timed events delivered inside the one being timed.
    qint64 m_dentro = 0;
    qint64 m_ns = 0;
    qint64 m_ultimaPintura = -1;
    int m_pinturas = 0;
    bool m_contando = false;
};

// An item of no content that notes when its scene advanced (the map's scene advances with its
// frame after each load of positions).
class SondaAvanco : public QGraphicsItem
{
public:
    explicit SondaAvanco(const TrabalhoDoMapa &relogio)
        : m_relogio(relogio)
    {
        setFlag(ItemHasNoContents);
    }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    void advance(int fase) override
    {
        if (fase == 1)
            ultimoMs = m_relogio.agoraMs();
    }
    double ultimoMs = -1;

private:
    const TrabalhoDoMapa &m_relogio;
};

// Counts the paints of a view's viewport.
class PinturasDaVista : public QObject
{
public:
    explicit PinturasDaVista(QWidget *viewport) { viewport->installEventFilter(this); }
    int quantas = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        quantas += evento->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The floor of the map: as many picture items as the map holds, placed where its vehicles
// are in a shown empty scene of the map view's size, until the view has painted them.
double pisoMapa(const sMapa &mapa)
{
    std::vector<QPointF> lugares;
    for (const auto *item : mapa.veiculos())
        lugares.push_back(item->pos());
    QGraphicsScene cena(mapa.cena()->sceneRect());
    QGraphicsView vista(&cena);
    vista.resize(mapa.view()->size());
    vista.show();
    const PinturasDaVista pinturas(vista.viewport());
    esperar([&] { return pinturas.quantas > 0; }, ESPERA_MS);
    QPixmap icone(mapa.veiculos().isEmpty() ? QSize(24, 24)
                                            : mapa.veiculos().constFirst()->pixmap().size());
    icone.fill(Qt::red);
    const int antes = pinturas.quantas;
    QElapsedTimer t;
    t.start();
    for (const QPointF &lugar : lugares)
        cena.addPixmap(icone)->setPos(lugar);
    esperar([&] { return pinturas.quantas > antes; }, ESPERA_MS);
    return ms(t.nsecsElapsed());
}

bool imagemNoMapa(const sMapa &mapa)
{
    const auto *vista = mapa.findChild<QGraphicsView *>();
    return vista && vista->scene() && !vista->scene()->backgroundBrush().texture().isNull();
}

// The window's slots of the fleet's load, as frmMain wires them, timed one by one: the timed
// connections replace the window's own, in the same order.
class Cronometragem
{
public:
    Cronometragem(frmMain &janela, cliConf &conf, const QElapsedTimer &relogio, Login &login,
                  std::unique_ptr<TrabalhoDoMapa> &trabalho, double &ultimaCarga)
    {
        const ObjetosJanela objetos(&janela, &conf);
        auto *grade = objetos.obj<tabelaMonitor>();
        auto *veiculo = objetos.obj<frmVeiculo>();
        auto *mapa = objetos.obj<sMapa>();
        auto *cmd = objetos.obj<comandos>();
        m_ok = grade && veiculo && mapa && cmd
               && QObject::disconnect(&conf, &cliConf::sigInsVeiculo, grade,
                                      &tabelaMonitor::insVeiculo)
               && QObject::disconnect(cmd, &comandos::enableUpdateGrid, grade,
                                      &tabelaMonitor::enableUpdateGrid)
               && QObject::disconnect(&conf, &cliConf::sigInsOcorrenciasCargaInicial, grade,
                                      &tabelaMonitor::insOcorrenciasCargaInicial)
               && QObject::disconnect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, grade,
                                      &tabelaMonitor::insVeiculo_posicao_carga_inicial)
               && QObject::disconnect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, veiculo,
                                      &frmVeiculo::insVeiculo_posicao_carga_inicial)
               && QObject::disconnect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, mapa,
                                      &sMapa::insVeiculo_posicao_carga_inicial);
        if (!m_ok)
            return;
        QObject::connect(cmd, &comandos::loginAceito, grade, [&relogio, &login] {
            login.resposta = ms(relogio.nsecsElapsed());
            login.cpuResposta = cpuMs();
        });
        QObject::connect(&conf, &cliConf::sigInsVeiculo, grade, [grade, &login](dadosVeiculo &v) {
            QElapsedTimer t;
            t.start();
            grade->insVeiculo(v);
            login.gradeMs += ms(t.nsecsElapsed());
        });
        QObject::connect(&conf, &cliConf::sigInsOcorrenciasCargaInicial, grade,
                         [grade, &login](QList<dadosOcorrencia> ocorrencias) {
                             QElapsedTimer t;
                             t.start();
                             grade->insOcorrenciasCargaInicial(ocorrencias);
                             login.gradeMs += ms(t.nsecsElapsed());
                         });
        QObject::connect(
            &conf, &cliConf::insVeiculo_posicao_carga_inicial, grade,
            [=, &relogio, &login, &trabalho, &ultimaCarga](QList<dadosVeiculo_posicao> &posicoes) {
                // The positions come in one load per chunk of their list.
                const double inicio = ms(relogio.nsecsElapsed());
                if (login.cargas++ == 0) {
                    login.posicoesNaLoja = inicio;
                    trabalho->contar();
                }
                grade->insVeiculo_posicao_carga_inicial(posicoes);
                login.gradeCheia = ms(relogio.nsecsElapsed());
                login.gradeMs += login.gradeCheia - inicio;
                veiculo->insVeiculo_posicao_carga_inicial(posicoes);
                const double antesMapa = ms(relogio.nsecsElapsed());
                const double cpuAntesMapa = cpuMs();
                mapa->insVeiculo_posicao_carga_inicial(posicoes);
                login.mapaPosto = ms(relogio.nsecsElapsed());
                login.mapaMs += login.mapaPosto - antesMapa;
                login.cpuMapa += cpuMs() - cpuAntesMapa;
                ultimaCarga = trabalho->agoraMs();
            });
        // At the chain's end the grid, held still while it filled, sorts and paints at once.
        QObject::connect(cmd, &comandos::enableUpdateGrid, grade, [grade, &relogio, &login] {
            const double inicio = ms(relogio.nsecsElapsed());
            grade->enableUpdateGrid();
            login.gradeCheia = ms(relogio.nsecsElapsed());
            login.gradeMs += login.gradeCheia - inicio;
        });
        QObject::connect(cmd, &comandos::iniciarSegundaConexao, grade, [&relogio, &login] {
            login.cadeia = ms(relogio.nsecsElapsed());
            login.cpuCadeia = cpuMs() - login.cpuResposta;
        });
    }

    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// One login of the main window against the server on 'porta'; the floors are measured when
// 'pisos' is set. False when the login did not reach the map's picture.
bool logar(quint16 porta, Login &login, bool pisos)
{
    cliConf conf;
    servidorDemo::apontar(conf, porta);
    // After apontar, which keeps the session's (empty) login in the settings.
    if (!servidorDemo::prepararPerfil(porta))
        return false;
    conf.setKeepAlive(true);
    operadorLogin operador;
    RespondedorDialogos respondedor;
    // The server greets in two boxes; their time is the operator's, outside the measure.
    respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
    respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));

    QElapsedTimer relogio;
    relogio.start();
    std::unique_ptr<Cronometragem> cronometragem;
    std::unique_ptr<TrabalhoDoMapa> trabalhoMapa;
    SondaAvanco *sonda = nullptr;
    double ultimaCarga = -1;
    QString loja;
    Contagens antes;
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    // The window asks for the login inside its constructor: the timing goes in while its
    // dialog waits, before the password is typed.
    QTimer::singleShot(0, [&] {
        frmMain *janela = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *j = qobject_cast<frmMain *>(w))
                janela = j;
        if (!janela)
            return;
        for (const QString &nome : QSqlDatabase::connectionNames())
            if (!conexoesAntes.contains(nome))
                loja = nome;
        antes = contarLinhas(loja);
        if (auto *mapa = ObjetosJanela(janela, &conf).obj<sMapa>()) {
            trabalhoMapa = std::make_unique<TrabalhoDoMapa>(*mapa, *mapa->cena());
            sonda = new SondaAvanco(*trabalhoMapa);
            mapa->cena()->addItem(sonda);
        }
        if (trabalhoMapa)
            cronometragem = std::make_unique<Cronometragem>(*janela, conf, relogio, login,
                                                            trabalhoMapa, ultimaCarga);
        operador.entrarSenha(QStringLiteral("demo"));
    });
    frmMain janela(&conf, qApp);
    if (!cronometragem || !cronometragem->ok()) {
        std::fprintf(stderr, "a janela mudou: as ligacoes da carga da frota nao foram achadas\n");
        return false;
    }

    const auto *mapa = ObjetosJanela(&janela, &conf).obj<sMapa>();
    if (!esperar([&] { return login.cadeia >= 0; }, ESPERA_MS) || login.resposta < 0) {
        std::fprintf(stderr, "a cadeia do login nao terminou\n");
        return false;
    }
    // The rows of the chain are counted where it ends; the count is no part of the login.
    QElapsedTimer contagem;
    contagem.start();
    const Contagens depois = contarLinhas(loja);
    const double msContagem = ms(contagem.nsecsElapsed());
    // The last load placed, the map's frame advances its scene and its view paints the icons.
    if (!esperar(
            [&] {
                return ultimaCarga >= 0 && sonda->ultimoMs > ultimaCarga
                       && trabalhoMapa->ultimaPinturaMs() > ultimaCarga;
            },
            ESPERA_MS)) {
        std::fprintf(stderr, "o mapa nao pintou os veiculos da ultima carga\n");
        return false;
    }
    trabalhoMapa->parar();
    login.mapaPintado = ms(relogio.nsecsElapsed()) - msContagem;
    login.mapaEventosMs = trabalhoMapa->ms();
    login.pinturasMapa = trabalhoMapa->pinturas();
    if (!esperar([&] { return janela.estadoLogin() == frmMain::Logado; }, ESPERA_MS)) {
        std::fprintf(stderr, "o login nao terminou\n");
        return false;
    }
    login.logado = ms(relogio.nsecsElapsed()) - msContagem;
    if (!esperar([&] { return imagemNoMapa(*mapa); }, ESPERA_MS)) {
        std::fprintf(stderr, "a imagem do mapa nao chegou\n");
        return false;
    }
    login.imagemMapa = ms(relogio.nsecsElapsed()) - msContagem;
    for (double *momento : {&login.posicoesNaLoja, &login.gradeCheia, &login.mapaPosto,
                            &login.mapaPintado, &login.cadeia, &login.logado, &login.imagemMapa})
        *momento -= login.resposta;

    const auto *grade = ObjetosJanela(&janela, &conf).obj<tabelaMonitor>();
    login.linhasGrade = grade->rowCount();
    login.itensMapa = mapa->veiculos().size();
    for (const graphicsImagemVeiculo *item : mapa->veiculos())
        login.itensEmVista += item->isVisible()
                                      && mapa->view()->viewport()->rect().contains(
                                          mapa->view()->mapFromScene(item->pos()))
                                  ? 1
                                  : 0;
    if (pisos) {
        const QList<Tabela> tabelas = copiarTabelas(loja, antes, depois);
        login.linhasLoja = 0;
        for (const Tabela &t : tabelas)
            login.linhasLoja += t.linhas.size();
        login.pisoLoja = pisoSqlite(tabelas);
        login.pisoGrade = pisoGrade(*grade);
        login.pisoMapa = pisoMapa(*mapa);
        QElapsedTimer avulsa;
        avulsa.start();
        gradeFrota frota(conf);
        frota.carregar(conf);
        login.gradeAvulsa = ms(avulsa.nsecsElapsed());
    }
    return true;
}

void imprimirRodada(int rodada, const Login &l)
{
    std::printf("rodada %d: mapa posto %.1f, pintado %.1f, grade cheia %.1f, cadeia %.1f, logado "
                "%.1f, imagem %.1f ms; o mapa ate pintado %.1f ms\n",
                rodada, l.mapaPosto, l.mapaPintado, l.gradeCheia, l.cadeia, l.logado, l.imagemMapa,
                l.mapaMs + l.mapaEventosMs);
}

bool medir(int veiculos, int ocorrencias, int rodadas, Metas &metas)
{
    // The recording: one login of the window against the simulated server.
    QTemporaryDir pasta;
    const QString gravacao = pasta.filePath(QStringLiteral("respostas.jsonl"));
    {
        servidorDemo simulado;
        if (!simulado.iniciar(veiculos,
                              {QStringLiteral("--ocorrencias"), QString::number(ocorrencias),
                               QStringLiteral("--gravar"), gravacao})) {
            std::fprintf(stderr, "o servidor simulado nao subiu\n");
            return false;
        }
        simulado.comando({{QStringLiteral("cmd"), QStringLiteral("relatar")},
                          {QStringLiteral("pacotes"), false}});
        Login gravado;
        QElapsedTimer t;
        t.start();
        if (!logar(simulado.porta(), gravado, false))
            return false;
        std::printf("gravacao: login de %d veiculos pelo servidor simulado em %.1f s\n", veiculos,
                    t.nsecsElapsed() / 1e9);
    }
    servidorGravado servidor;
    if (!servidor.carregar(gravacao) || !servidor.iniciar())
        return false;
    std::printf("respostas gravadas: %.1f MB\n", servidor.bytes() / 1e6);

    std::vector<Login> logins;
    for (int rodada = 0; rodada <= rodadas; ++rodada) {
        servidor.reiniciar();
        Login login;
        if (!logar(servidor.porta(), login, rodada > 0))
            return false;
        if (servidor.semResposta() > 0)
            std::printf("  %d pedidos sem resposta gravada\n", servidor.semResposta());
        if (rodada == 0)
            continue; // warm-up
        imprimirRodada(rodada, login);
        logins.push_back(login);
    }

    const auto med = [&](double Login::*campo) {
        std::vector<double> v;
        for (const Login &l : logins)
            v.push_back(l.*campo);
        return mediana(v);
    };
    const Login &um = logins.front();
    const std::string frota = " a " + std::to_string(veiculos) + " veiculos";
    std::printf("\njanela principal, login de %d veiculos, %d ocorrencias, mediana de %d rodadas"
                " (ms desde a resposta do login)\n",
                veiculos, ocorrencias, rodadas);
    std::printf("  primeiras posicoes na loja (%d cargas)           %8.1f\n", um.cargas,
                med(&Login::posicoesNaLoja));
    std::printf("  veiculos no mapa (%d itens, %d em vista)     %8.1f\n", um.itensMapa,
                um.itensEmVista, med(&Login::mapaPosto));
    std::printf("  icones pintados no mapa                          %8.1f\n",
                med(&Login::mapaPintado));
    std::printf("  grade cheia, ordenada e pintada (%d linhas)  %8.1f\n", um.linhasGrade,
                med(&Login::gradeCheia));
    std::printf(
        "  fim da cadeia: a loja com o login inteiro        %8.1f %s\n", med(&Login::cadeia),
        metas.ate(("fim da cadeia" + frota).c_str(), med(&Login::cadeia), META_CADEIA_MS, " ms")
            .c_str());
    std::printf("  login concluido (conexao de eventos)            %8.1f\n", med(&Login::logado));
    std::printf("  imagem do mapa no lugar                          %8.1f\n",
                med(&Login::imagemMapa));
    const double cadeia = med(&Login::cadeia);
    const double grade = med(&Login::gradeMs);
    const double mapa = med(&Login::mapaMs);
    const double mapaEventos = med(&Login::mapaEventosMs);
    const double pisoLoja = med(&Login::pisoLoja);
    const double pisoGradeMs = med(&Login::pisoGrade);
    const double pisoMapaMs = med(&Login::pisoMapa);
    std::printf("fases e pisos\n");
    std::printf("  cadeia                %8.1f ms; piso da loja (%d linhas, API C do SQLite) "
                "%8.1f ms; razao %5.2fx\n",
                cadeia, um.linhasLoja, pisoLoja, cadeia / pisoLoja);
    std::printf("  cadeia sem grade/mapa %8.1f ms; razao %5.2fx\n", cadeia - grade - mapa,
                (cadeia - grade - mapa) / pisoLoja);
    std::printf("  grade na janela       %8.1f ms; piso (as mesmas celulas numa tabela nua) "
                "%8.1f ms; razao %5.2fx\n",
                grade, pisoGradeMs, grade / pisoGradeMs);
    std::printf("  a mesma grade avulsa  %8.1f ms (gradeFrota, da loja)\n",
                med(&Login::gradeAvulsa));
    std::printf("  CPU da janela         %8.1f ms na cadeia, %.1f ms pondo os veiculos no mapa\n",
                med(&Login::cpuCadeia), med(&Login::cpuMapa));
    std::printf("  veiculos no mapa      %8.1f ms ate pintados (%.1f pondo-os, %.1f de quadros, "
                "cena e %d pinturas); piso (itens de imagem numa cena vazia mostrada, ate "
                "pintados) %8.1f ms; razao %5.2fx %s\n\n",
                mapa + mapaEventos, mapa, mapaEventos, um.pinturasMapa, pisoMapaMs,
                (mapa + mapaEventos) / pisoMapaMs,
                metas
                    .ate(("veiculos no mapa ate pintados" + frota).c_str(), mapa + mapaEventos,
                         META_MAPA_MS, " ms")
                    .c_str());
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

    const std::vector<int> frotas
        = argc > 1 ? std::vector<int>{std::atoi(argv[1])} : std::vector<int>{10000, 40000};
    const int rodadas = argc > 3 ? std::atoi(argv[3]) : 3;
    Metas metas;
    for (const int veiculos : frotas) {
        const int ocorrencias = argc > 2 ? std::atoi(argv[2]) : veiculos / 2;
        if (!medir(veiculos, ocorrencias, rodadas, metas))
            return Metas::SAIDA_FALHA;
    }
    return metas.concluir();
}
