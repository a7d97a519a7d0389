// The report windows at their caps: each of the grid's small reports (notes, terminal
// messages, operation, online logins) with as many rows as one answer may hold, and the
// positions report with as many stored rows, opened as the operator opens them. Prints, for
// each, the time from the answer to the window's first paint, the time until every row is
// there, and the longest stall of the event loop (a 1 ms timer's largest gap) from the answer
// until the window is closed, against the goal (first paint within GOAL_SHOW ms, no stall over
// GOAL_STALL ms). The window is closed once every row is there and it has been scrolled to the
// last. The operation report is opened a second time and copied whole (every row selected, as
// the operator's "Selecionar tudo" and "Copiar" do), against the same stall goal; and the
// positions report is drawn on a shown map as a trail (every row there: the map asks for the
// trail's picture).
// Exits with 2 when a report misses the goal, 1 when a window never closed or a copy or a
// trail came out short (bench/metas.h).
//
//   bench_relatorios [ROWS=50000]

#include "ambientejanela.h"
#include "argumentos.h"
#include "comum/comando.h"
#include "esperar.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "metas.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "relatorios/frmrelatorioposicoes.h"
#include "sessao/cliconf.h"
#include "widgets/modelorelatorio.h"
#include "widgets/tabelarelatorio.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr qint64 GOAL_SHOW = 1000;
constexpr qint64 GOAL_STALL = 100;

// Notes, for every widget, when it or one of its children first painted: seen by the
// application, so that a window that painted before it was found (a short report, drawn in the turn
// that opened it) is not taken for one that never painted.
class PrimeiraPintura : public QObject
{
public:
    explicit PrimeiraPintura(const QElapsedTimer &relogio)
        : m_relogio(relogio)
    {
        qApp->installEventFilter(this);
    }

    // When 'janela' first painted, -1 when it has not.
    qint64 quando(const QWidget *janela) const { return m_primeira.value(janela, -1); }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && objeto->isWidgetType()) {
            // The widget and every one it stands in: a window, or a view given as one.
            for (const QWidget *w = static_cast<QWidget *>(objeto); w; w = w->parentWidget())
                if (!m_primeira.contains(w))
                    m_primeira.insert(w, m_relogio.elapsed());
        }
        return false;
    }

private:
    const QElapsedTimer &m_relogio;
    QHash<const QWidget *, qint64> m_primeira;
};

// Watches the event loop from the answer on: the largest gap between ticks of a 1 ms timer.
class Vigia : public QObject
{
public:
    Vigia()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_maior = std::max(m_maior, m_ultimo.restart());
            if (m_aoTique)
                m_aoTique();
        });
    }

    void iniciar(std::function<void()> aoTique)
    {
        m_aoTique = std::move(aoTique);
        m_maior = 0;
        m_ultimo.start();
        m_timer.start();
    }
    void parar() { m_timer.stop(); }
    qint64 maior() const { return m_maior; }

private:
    QTimer m_timer;
    QElapsedTimer m_ultimo;
    qint64 m_maior = 0;
    std::function<void()> m_aoTique;
};

struct Medida
{
    qint64 primeiraPintura = -1;
    qint64 completo = -1;
    qint64 maiorBloqueio = 0;
    // From the close to the first turn that finds the window hidden, and gone where it goes
    // on closing.
    qint64 fechamento = -1;
    bool fechada = false;
};

// Follows a report window that `abrir` opens (and may run modally): the first paint of its
// view, then a scroll to the very end once the report is `pronto` (all its rows there), then
// closing it by `fechar`.
Medida medir(
    const std::function<QWidget *()> &achar, const std::function<void()> &abrir,
    const std::function<void(QWidget *)> &fechar,
    const std::function<bool()> &pronto = [] { return true; })
{
    Medida medida;
    Vigia vigia;
    QElapsedTimer relogio;
    relogio.start();
    const PrimeiraPintura pintura(relogio);
    QPointer<QWidget> janela;
    bool achada = false;
    qint64 fechadaEm = -1;
    int etapa = 0;
    vigia.iniciar([&] {
        if (!achada) {
            janela = achar();
            achada = !janela.isNull();
            return;
        }
        const qint64 pintou = pintura.quando(janela);
        if (etapa == 0 && pintou >= 0)
            medida.primeiraPintura = pintou;
        if (etapa == 0 && pintou >= 0 && pronto()) {
            medida.completo = relogio.elapsed();
            for (auto *area : janela->findChildren<QAbstractScrollArea *>())
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            etapa = 1;
        } else if (etapa == 1) {
            etapa = 2;
            fechadaEm = relogio.elapsed();
            fechar(janela);
        } else if (etapa == 2 && (!janela || !janela->isVisible())
                   && (!janela || !janela->testAttribute(Qt::WA_DeleteOnClose))) {
            // This tick's gap is the closing's (and a copy's, made as the window closes, and
            // the deletion of a window that goes on closing): the watch ends only after it has
            // counted them.
            medida.fechamento = relogio.elapsed() - fechadaEm;
            etapa = 3;
        }
    });
    relogio.start();
    abrir();
    medida.fechada = esperar([&] { return etapa == 3; }, 600000);
    vigia.parar();
    medida.maiorBloqueio = vigia.maior();
    return medida;
}

QStringList lista(int n, const char *prefixo)
{
    QStringList textos;
    textos.reserve(n);
    for (int i = 0; i < n; ++i)
        textos.append(QStringLiteral("%1 %2 com algum texto").arg(QLatin1String(prefixo)).arg(i));
    return textos;
}

QStringList datas(int n)
{
    QStringList textos;
    textos.reserve(n);
    for (int i = 0; i < n; ++i)
        textos.append(QStringLiteral("02/01/2024 10:%1:%2")
                          .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(i % 60, 2, 10, QLatin1Char('0')));
    return textos;
}

QList<uint32_t> ids(int n)
{
    QList<uint32_t> lista;
    lista.reserve(n);
    for (int i = 0; i < n; ++i)
        lista.append(uint32_t(i + 1));
    return lista;
}

QWidget *dialogoRelatorio()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && janela->objectName() == QLatin1String("janelaRelatorio"))
            return janela;
    }
    return nullptr;
}

void fecharDialogo(QWidget *janela)
{
    if (auto *dialogo = qobject_cast<QDialog *>(janela))
        dialogo->accept();
}

void relatar(Metas &metas, const char *nome, int linhas, const Medida &medida)
{
    metas.exigir(medida.fechada,
                 (std::string(nome) + ": a janela nao chegou a ser fechada").c_str());
    // A window never painted counts as missing its first-paint goal.
    const double pintura = medida.primeiraPintura >= 0 ? double(medida.primeiraPintura) : 1e9;
    const std::string metaPintura
        = metas.ate((std::string(nome) + " first paint").c_str(), pintura, GOAL_SHOW, " ms");
    const std::string metaBloqueio = metas.ate((std::string(nome) + " longest stall").c_str(),
                                               medida.maiorBloqueio, GOAL_STALL, " ms");
    std::printf("%-18s %6d rows  first paint %6lld ms %s  every row %6lld ms  longest stall "
                "%6lld ms %s  closed in %6lld ms\n",
                nome, linhas, static_cast<long long>(medida.primeiraPintura), metaPintura.c_str(),
                static_cast<long long>(medida.completo),
                static_cast<long long>(medida.maiorBloqueio), metaBloqueio.c_str(),
                static_cast<long long>(medida.fechamento));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteJanela ambiente;
    Argumentos argumentos(argc, argv, "bench_relatorios [LINHAS]");
    // Two rows at least: the positions' trail is a line between two of them.
    const int n = argumentos.inteiro(1, int(tcpClient::MAX_ELEMENTOS_RESPOSTA), 2, "LINHAS");
    argumentos.semMaisQue(1);
    if (!argumentos.validos())
        return argumentos.uso();
    std::printf("goal: first paint within %lld ms, no stall over %lld ms\n",
                static_cast<long long>(GOAL_SHOW), static_cast<long long>(GOAL_STALL));

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return Metas::SAIDA_FALHA;
    std::unique_ptr<frmMain> janela;
    {
        SemLogin semLogin;
        janela = std::make_unique<frmMain>(&conf, qApp);
    }
    ObjetosJanela objetos(janela.get(), &conf);
    comandos *cmd = objetos.obj<comandos>();
    tabelaMonitor *grade = objetos.obj<tabelaMonitor>();
    const auto ticket
        = [&](uint16_t codigo) { return conf.novoComando(codigo, QVariant(), grade); };

    // The vehicles the reports name, in the store only (the grid has no rows for them).
    QSignalBlocker calado(&conf);
    conf.openSqliteTransaction();
    for (int i = 1; i <= n; ++i) {
        conf.insVeiculo(dadosVeiculo(
            uint32_t(i), 1, QStringLiteral("ABC-%1").arg(i, 5, 10, QLatin1Char('0')),
            QStringLiteral("Scania R450"), QStringLiteral("Branco"),
            QStringLiteral("Veiculo %1").arg(i), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 1, QString(), QString(), QString(), QString(), QString(),
            QString(), QString(), 0, 0, 0, 0, 0, QStringLiteral("2025-01-01 00:00:00"), 0, false));
    }
    conf.commitSqliteTransaction();
    calado.unblock();

    Metas metas;
    const QStringList textos = lista(n, "texto");
    const QStringList logins = lista(n, "login");
    const QStringList quando = datas(n);
    relatar(metas, "notes", n,
            medir(
                dialogoRelatorio,
                [&] { emit cmd->getNotasOk(ticket(Comando::GetNotas), textos, quando, logins); },
                fecharDialogo));
    relatar(metas, "terminal messages", n,
            medir(
                dialogoRelatorio,
                [&] {
                    emit cmd->relatorioMensagensOk(ticket(Comando::RelatorioMensagens), quando,
                                                   textos, logins);
                },
                fecharDialogo));
    // The operation report is opened twice: once as it comes, once to copy it whole.
    const auto abrirOperacao = [&] {
        emit cmd->relatorioOperacaoOk(ticket(Comando::RelatorioOperacao), ids(n), logins, quando,
                                      logins, quando, ids(n), textos);
    };
    relatar(metas, "operation", n, medir(dialogoRelatorio, abrirOperacao, fecharDialogo));
    qint64 copia = -1;
    int copiados = 0;
    relatar(metas, "operation, copied", n,
            medir(dialogoRelatorio, abrirOperacao, [&](QWidget *janela) {
                auto *tabela = janela->findChild<tabelaRelatorio *>();
                QElapsedTimer relogio;
                relogio.start();
                tabela->selectAll();
                tabela->copiar();
                copia = relogio.elapsed();
                copiados = QApplication::clipboard()->text().count(QLatin1Char('\n'));
                fecharDialogo(janela);
            }));
    std::printf("%-18s %6d rows copied in %lld ms\n", "operation, copied", copiados,
                static_cast<long long>(copia));
    // One line a row.
    metas.exigir(copiados == n, "operation, copied: rows missing from the copy");
    relatar(metas, "online logins", n,
            medir(
                dialogoRelatorio,
                [&] {
                    emit cmd->relatorioLoginOnlineOk(ticket(Comando::RelatorioLoginOnline), ids(n),
                                                     logins, textos, textos, quando);
                },
                fecharDialogo));

    conf.limparRelatorioPosicoes();
    conf.openSqliteTransaction();
    for (int i = 0; i < n; ++i) {
        conf.insRelatorioPosicoes(
            QString(quando.at(i)).replace(QLatin1Char('/'), QLatin1Char('-')), uint8_t(i % 120), 1,
            0, 12, -25.5 + i * 1e-5, -49.25, QStringLiteral("PR"), QStringLiteral("Curitiba"),
            QStringLiteral("Rua XV de Novembro"), QStringLiteral("Centro"), uint16_t(i % 2000),
            uint8_t(i % 3), 0, 1, 0, QStringLiteral("Base"), uint32_t(i), QStringLiteral("21"),
            QStringLiteral("22"), QStringLiteral("12.5"), QStringLiteral("1"),
            QStringLiteral("23"));
    }
    conf.commitSqliteTransaction();
    frmRelatorioPosicoes posicoes(nullptr, &conf);
    posicoes.resize(1024, 700);
    posicoes.iniciaRelatorioPosicoes(nullptr, 1, QString(), QString(), 0);
    relatar(metas, "positions", n,
            medir([&]() -> QWidget * { return posicoes.isVisible() ? &posicoes : nullptr; },
                  [&] {
                      posicoes.show();
                      posicoes.gerarRelatorioPosicoes();
                  },
                  [](QWidget *janela) { janela->hide(); },
                  [&] { return posicoes.relatorio() && posicoes.relatorio()->completo(); }));

    // The same positions drawn on a shown map as the trail of the report.
    sMapa mapa(nullptr, &conf);
    mapa.resize(900, 700);
    mapa.show();
    QCoreApplication::processEvents();
    const auto pontosTrilha = [&mapa] {
        int pontos = 0;
        for (graphicsPontoLinhas *p = mapa.ultimoPontoTrilha(); p;
             p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr)
            ++pontos;
        return pontos;
    };
    // The trail is whole when the map takes the report's zoom and asks for its picture.
    constexpr uint64_t ZOOM_RELATORIO = 625000;
    mapa.servidorAtual()->m_z = 1;
    relatar(metas, "positions on map", n,
            medir([&]() -> QWidget * { return &mapa; }, [&] { mapa.carregarRelatorioPosicoes(); },
                  [](QWidget *janela) { janela->hide(); },
                  [&] { return mapa.servidorAtual()->m_z == ZOOM_RELATORIO; }));
    const int pontos = pontosTrilha();
    std::printf("%-18s %6d points drawn\n", "positions on map", pontos);
    metas.exigir(pontos > 1, "positions on map: no trail drawn");
    return metas.concluir();
}
