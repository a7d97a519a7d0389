// The real main window logging in a fleet, offscreen: from the login answer to the grid filled
// and the map placed, at 10,000 and at 40,000 vehicles (half as many pending occurrences).
// The simulated server answers one login first, and every answer it gave is kept as bytes;
// the timed logins get those bytes from a loopback server on threads of its own, so that the
// time is the client's. The map's picture comes the same way, over the map's temporary
// connection to the server.
//
// Each phase is printed as the time from the login answer, on the round's one wall clock, and
// beside the phases that have one, their floor, measured in the same run over what the login
// left:
//   - the store (login answer to the end of the login chain): every row the chain stored,
//     inserted through the SQLite C API (the floor of bench_login_frota);
//   - the grid: the same cells written into a bare table widget, painting and sorting off;
//   - the vehicles on the map: as many picture items placed in a shown empty scene until it has
//     painted them.
// The goals: the chain's end from the login answer, and the moment the operator sees the icons
// (the end of the first paint of the map's view after the last load of positions was placed,
// bench/iconesvistos.h) from the login's start, the operator's Ok; and the chain, the chain less
// the grid's and the map's work, and the grid, each against its floor (a part that comes out
// negative, or a floor of nothing, fails the run as not measured). The map's own work (its
// placing of each load, and its events from the first load until its view had painted and its
// scene advanced: frames, the scene's advance, paints, each event timed without what other
// windows did inside it) is printed beside them, to say where the map's time went.
//
//   bench_login_janela [VEHICLES [OCCURRENCES [ROUNDS]]]

#include "ambientejanela.h"
#include "argumentoslogin.h"
#include "comum/sdebug.h"
#include "esperar.h"
#include "estatistica.h"
#include "gradefrota.h"
#include "iconesvistos.h"
#include "mapa/graphicsimagemveiculo.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "metas.h"
#include "monitor/tabelamonitor.h"
#include "nucleos.h"
#include "pinturas.h"
#include "pisoloja.h"
#include "principal/frmlogin.h"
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
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int ESPERA_MS = 600000;
// The login's goals: the chain's end from the login answer; and the icons on the map seen from
// the operator's Ok: the chain's 2,500 ms, the map's paint after it (250 ms) and the login
// answer's way (the connection, the login's round trip, the greeting's two boxes answered).
constexpr double META_CADEIA_MS = 2500;
constexpr double META_ICONES_MS = 3000;
// The chain's parts against their floors, each taken in the same run, so that a loaded machine
// moves both sides: the chain without the window's grid and map (the store, the protocol and the
// window's other slots) within 4x the store's rows through the C API, where bench_login_frota's
// bare chain is held to 2x; the grid within 1.5x the same cells written into a bare table widget;
// the whole chain within 6x the store floor. At a load of 5 to 9 on two cores the three came to
// 2.8-3.4x, 0.6-0.9x and 4.7-5.3x from 1,000 to 40,000 vehicles.
constexpr double META_SEM_JANELA_PISO = 4;
constexpr double META_GRADE_PISO = 1.5;
constexpr double META_CADEIA_PISO = 6;

// The moments of one login, in ms on the round's clock until 'medir' takes them from the login
// answer, and the work of the window's parts.
struct Login
{
    double inicio = -1;        // the operator's Ok, the login's start
    double resposta = -1;      // the login answer taken, the greeting's boxes answered
    double posicoesNaLoja = 0; // the last positions stored, handed to the grid and the map
    double gradeCheia = 0;     // the grid sorted and shown again at the chain's end
    double mapaPosto = 0;
    double cadeia = -1;       // end of the chain: the store holds the whole login
    double logado = 0;        // the events connection logged in
    double imagemMapa = 0;    // the map's picture in place
    double iconesVistos = -1; // the operator sees the icons of the last load on the map
    double mapaConcluido = 0; // painted and its scene advanced: the map's work on the login done
    double vistosDoOk = -1;   // the same from the operator's Ok: the goal's figure
    double gradeMs = 0;       // the grid's own work: rows, occurrences, positions, sorting
    double mapaMs = 0;        // placing the vehicles on the map (the loads' own calls)
    double mapaEventosMs = 0; // the map's events until its icons are painted (frames, paints)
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
// timed around its delivery. Printed to say where the map's time went: the goal is the moment
// the operator sees the icons, on one clock.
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
    // The paints of the map's view counted.
    int pinturas() const { return m_pinturas; }
    // Counts from now on: the first load of positions reached the map.
    void contar() { m_contando = true; }
    void parar() { m_contando = false; }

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
        if (m_contando && m_mapa && alvo == m_mapa->view()->viewport()
            && evento->type() == QEvent::Paint)
            ++m_pinturas;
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
    int m_pinturas = 0;
    bool m_contando = false;
};

// The floor of the map: as many picture items as the map holds, placed where its vehicles
// are in a shown empty scene of the map view's size, until the view has painted them; negative
// when it never painted them.
double pisoMapa(const sMapa &mapa)
{
    std::vector<QPointF> lugares;
    for (const auto *item : mapa.veiculos())
        lugares.push_back(item->pos());
    QGraphicsScene cena(mapa.cena()->sceneRect());
    QGraphicsView vista(&cena);
    vista.resize(mapa.view()->size());
    vista.show();
    Pinturas pinturas(vista.viewport());
    if (!pinturas.esperar(
            0, [] { return true; }, ESPERA_MS))
        return -1;
    QPixmap icone(mapa.veiculos().isEmpty() ? QSize(24, 24)
                                            : mapa.veiculos().constFirst()->pixmap().size());
    icone.fill(Qt::red);
    const int antes = pinturas.quantas;
    QElapsedTimer t;
    t.start();
    for (const QPointF &lugar : lugares)
        cena.addPixmap(icone)->setPos(lugar);
    // A paint comes even when no item fell in sight (a small fleet off the view's part of the
    // scene): the floor is the placing and one paint of the view, not a wait for none.
    vista.viewport()->update();
    if (!pinturas.esperar(
            antes, [] { return true; }, ESPERA_MS))
        return -1;
    return ms(t.nsecsElapsed());
}

bool imagemNoMapa(const sMapa &mapa)
{
    const auto *vista = mapa.findChild<QGraphicsView *>();
    return vista && vista->scene() && !vista->scene()->backgroundBrush().texture().isNull();
}

// The window's slots of the fleet's load, as frmMain wires them, timed one by one: the timed
// connections replace the window's own, in the same order. 'fimDaCadeia' runs where the chain
// ends, before anything later the events connection brings.
class Cronometragem
{
public:
    Cronometragem(frmMain &janela, cliConf &conf, const QElapsedTimer &relogio, Login &login,
                  TrabalhoDoMapa &trabalho, IconesVistos &vistos, std::function<void()> fimDaCadeia)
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
            [=, &relogio, &login, &trabalho, &vistos](QList<dadosVeiculo_posicao> &posicoes) {
                // The positions come in one load per chunk of their list.
                const double inicio = ms(relogio.nsecsElapsed());
                if (login.cargas++ == 0) {
                    login.posicoesNaLoja = inicio;
                    trabalho.contar();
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
                vistos.postas();
            });
        // At the chain's end the grid, held still while it filled, sorts and paints at once.
        QObject::connect(cmd, &comandos::enableUpdateGrid, grade, [grade, &relogio, &login] {
            const double inicio = ms(relogio.nsecsElapsed());
            grade->enableUpdateGrid();
            login.gradeCheia = ms(relogio.nsecsElapsed());
            login.gradeMs += login.gradeCheia - inicio;
        });
        QObject::connect(cmd, &comandos::iniciarSegundaConexao, grade,
                         [&relogio, &login, fimDaCadeia] {
                             login.cadeia = ms(relogio.nsecsElapsed());
                             login.cpuCadeia = cpuMs() - login.cpuResposta;
                             fimDaCadeia();
                         });
    }

    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// The login dialog's Ok, pressed by the operator: the login's start.
QPushButton *botaoOk()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialogo = qobject_cast<frmLogin *>(w))
            return dialogo->findChild<QPushButton *>(QStringLiteral("btnOk"));
    return nullptr;
}

// One login of the main window against the server on 'porta'; the floors are measured when
// 'pisos' is set. False, saying why, when the login did not reach the map's picture or a
// floor measured nothing.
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
    // The server greets in two boxes, answered at once.
    respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));
    respondedor.responder(QStringLiteral("Aviso"), QStringLiteral("OK"));

    QElapsedTimer relogio;
    relogio.start();
    std::unique_ptr<Cronometragem> cronometragem;
    std::unique_ptr<TrabalhoDoMapa> trabalhoMapa;
    std::unique_ptr<IconesVistos> vistos;
    QString loja;
    Contagens antes;
    Contagens depois;
    // The benchmark's count of the chain's rows, at the chain's end: no part of the login, it
    // is taken off every moment after it.
    double fimContagem = -1;
    double msContagem = 0;
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    // The window asks for the login inside its constructor: the timing goes in while its
    // dialog waits, before the password is typed.
    QTimer::singleShot(0, [&] {
        frmMain *janela = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *j = qobject_cast<frmMain *>(w))
                janela = j;
        QPushButton *ok = botaoOk();
        auto *mapa = janela ? ObjetosJanela(janela, &conf).obj<sMapa>() : nullptr;
        if (!ok || !mapa)
            return;
        for (const QString &nome : QSqlDatabase::connectionNames())
            if (!conexoesAntes.contains(nome))
                loja = nome;
        antes = contarLinhas(loja);
        // Pressed comes before the click that the dialog's own slots answer.
        QObject::connect(ok, &QPushButton::pressed,
                         [&relogio, &login] { login.inicio = ms(relogio.nsecsElapsed()); });
        trabalhoMapa = std::make_unique<TrabalhoDoMapa>(*mapa, *mapa->cena());
        vistos = std::make_unique<IconesVistos>(*mapa, relogio);
        cronometragem = std::make_unique<Cronometragem>(
            *janela, conf, relogio, login, *trabalhoMapa, *vistos, [&] {
                const qint64 inicio = relogio.nsecsElapsed();
                depois = contarLinhas(loja);
                fimContagem = ms(relogio.nsecsElapsed());
                msContagem = ms(relogio.nsecsElapsed() - inicio);
            });
        operador.entrarSenha(QStringLiteral("demo"));
    });
    frmMain janela(&conf, qApp);
    if (!cronometragem || !cronometragem->ok()) {
        std::fprintf(stderr, "a janela mudou: o dialogo do login ou as ligacoes da carga da "
                             "frota nao foram achados\n");
        return false;
    }
    // A moment on the login's own time: the benchmark's count taken off what came after it.
    const auto semContagem = [&](double momento) {
        return fimContagem >= 0 && momento >= fimContagem ? momento - msContagem : momento;
    };

    const auto *mapa = ObjetosJanela(&janela, &conf).obj<sMapa>();
    if (!esperar([&] { return login.cadeia >= 0; }, ESPERA_MS) || login.resposta < 0
        || login.inicio < 0) {
        std::fprintf(stderr, "a cadeia do login nao terminou\n");
        return false;
    }
    // The last load placed, the map's view paints the icons and its frame advances its scene.
    if (login.cargas == 0 || !vistos->esperar(ESPERA_MS)) {
        std::fprintf(stderr, "o mapa nao mostrou os veiculos da ultima carga\n");
        return false;
    }
    trabalhoMapa->parar();
    login.iconesVistos = ms(vistos->vistosNs());
    login.mapaConcluido = ms(vistos->concluidosNs());
    login.mapaEventosMs = trabalhoMapa->ms();
    login.pinturasMapa = trabalhoMapa->pinturas();
    if (!esperar([&] { return janela.estadoLogin() == frmMain::Logado; }, ESPERA_MS)) {
        std::fprintf(stderr, "o login nao terminou\n");
        return false;
    }
    login.logado = ms(relogio.nsecsElapsed());
    if (!esperar([&] { return imagemNoMapa(*mapa); }, ESPERA_MS)) {
        std::fprintf(stderr, "a imagem do mapa nao chegou\n");
        return false;
    }
    login.imagemMapa = ms(relogio.nsecsElapsed());
    login.vistosDoOk = semContagem(login.iconesVistos) - login.inicio;
    for (double *momento :
         {&login.posicoesNaLoja, &login.gradeCheia, &login.mapaPosto, &login.iconesVistos,
          &login.mapaConcluido, &login.cadeia, &login.logado, &login.imagemMapa})
        *momento = semContagem(*momento) - login.resposta;
    login.resposta -= login.inicio;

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
        if (login.pisoMapa < 0) {
            std::fprintf(stderr, "o piso do mapa nao foi pintado\n");
            return false;
        }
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
    std::printf("rodada %d: resposta %.1f ms do Ok; desde a resposta: mapa posto %.1f, icones "
                "vistos %.1f, grade cheia %.1f, cadeia %.1f, logado %.1f, imagem %.1f ms; icones "
                "vistos %.1f ms do Ok\n",
                rodada, l.resposta, l.mapaPosto, l.iconesVistos, l.gradeCheia, l.cadeia, l.logado,
                l.imagemMapa, l.vistosDoOk);
}

// One fleet's rounds after a warm-up; false when the server or a login fails.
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
        if (!Nucleos::posicionar(simulado.processo()))
            return false;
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
    // A login that left vehicles out of the grid or the map did not do the work it measures.
    metas.exigir(um.linhasGrade == veiculos, "a grade nao recebeu a frota inteira");
    metas.exigir(um.itensMapa == veiculos, "o mapa nao recebeu a frota inteira");
    const std::string frota = " a " + std::to_string(veiculos) + " veiculos";
    std::printf("\njanela principal, login de %d veiculos, %d ocorrencias, mediana de %d rodadas"
                " (ms desde a resposta do login)\n",
                veiculos, ocorrencias, rodadas);
    std::printf("  resposta do login, desde o Ok do operador        %8.1f\n",
                med(&Login::resposta));
    std::printf("  primeiras posicoes na loja (%d cargas)           %8.1f\n", um.cargas,
                med(&Login::posicoesNaLoja));
    std::printf("  veiculos no mapa (%d itens, %d em vista)     %8.1f\n", um.itensMapa,
                um.itensEmVista, med(&Login::mapaPosto));
    std::printf("  icones vistos no mapa                            %8.1f\n",
                med(&Login::iconesVistos));
    std::printf("  e a cena do mapa avancada (%d pinturas da vista) %8.1f\n", um.pinturasMapa,
                med(&Login::mapaConcluido));
    std::printf("  grade cheia, ordenada e pintada (%d linhas)  %8.1f\n", um.linhasGrade,
                med(&Login::gradeCheia));
    std::printf(
        "  fim da cadeia: a loja com o login inteiro        %8.1f %s\n", med(&Login::cadeia),
        metas.ate(("fim da cadeia" + frota).c_str(), med(&Login::cadeia), META_CADEIA_MS, " ms")
            .c_str());
    std::printf("  login concluido (conexao de eventos)            %8.1f\n", med(&Login::logado));
    std::printf("  imagem do mapa no lugar                          %8.1f\n",
                med(&Login::imagemMapa));
    std::printf("  icones vistos no mapa, desde o Ok do operador    %8.1f %s\n",
                med(&Login::vistosDoOk),
                metas
                    .ate(("icones vistos desde o Ok" + frota).c_str(), med(&Login::vistosDoOk),
                         META_ICONES_MS, " ms")
                    .c_str());
    const double cadeia = med(&Login::cadeia);
    const double grade = med(&Login::gradeMs);
    const double mapa = med(&Login::mapaMs);
    const double mapaEventos = med(&Login::mapaEventosMs);
    const double pisoLoja = med(&Login::pisoLoja);
    const double pisoGradeMs = med(&Login::pisoGrade);
    const double pisoMapaMs = med(&Login::pisoMapa);
    // The chain less the grid's and the map's work, round by round: a part that comes out
    // negative says the parts were not the chain's, and its ratio is not measured.
    std::vector<double> partes;
    for (const Login &l : logins)
        partes.push_back(l.cadeia - l.gradeMs - l.mapaMs);
    const double semJanela = mediana(partes);
    const auto razao = [&](const char *parte, double valor, double piso, double limite) {
        return metas.razaoAte((parte + frota).c_str(), valor, piso, limite);
    };
    std::printf("fases e pisos (o trabalho de cada parte, medido por ela mesma)\n");
    std::printf("  cadeia                %8.1f ms; piso da loja (%d linhas, API C do SQLite) "
                "%8.1f ms; razao %5.2fx %s\n",
                cadeia, um.linhasLoja, pisoLoja, cadeia / pisoLoja,
                razao("cadeia / piso da loja", cadeia, pisoLoja, META_CADEIA_PISO).c_str());
    std::printf(
        "  cadeia sem grade/mapa %8.1f ms; razao %5.2fx %s\n", semJanela, semJanela / pisoLoja,
        razao("cadeia sem grade e mapa / piso da loja", semJanela, pisoLoja, META_SEM_JANELA_PISO)
            .c_str());
    std::printf("  grade na janela       %8.1f ms; piso (as mesmas celulas numa tabela nua) "
                "%8.1f ms; razao %5.2fx %s\n",
                grade, pisoGradeMs, grade / pisoGradeMs,
                razao("grade / piso da grade", grade, pisoGradeMs, META_GRADE_PISO).c_str());
    std::printf("  a mesma grade avulsa  %8.1f ms (gradeFrota, da loja)\n",
                med(&Login::gradeAvulsa));
    std::printf("  CPU da janela         %8.1f ms na cadeia, %.1f ms pondo os veiculos no mapa\n",
                med(&Login::cpuCadeia), med(&Login::cpuMapa));
    std::printf("  o proprio mapa        %8.1f ms pondo os veiculos, %.1f ms de quadros, cena e "
                "pinturas; piso (itens de imagem numa cena vazia mostrada, ate pintados) %8.1f "
                "ms\n\n",
                mapa, mapaEventos, pisoMapaMs);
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

    return ArgumentosLogin::medirCadaFrota(
        argc, argv, "bench_login_janela [VEICULOS [OCORRENCIAS [RODADAS]]]", 3, medir);
}
