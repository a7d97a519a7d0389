#include "principal/telax.h"

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

namespace {

// The output of an X tool, empty when it failed.
QString rodar(const QString &programa, const QStringList &argumentos, bool *ok = nullptr)
{
    QProcess processo;
    processo.start(programa, argumentos);
    const bool terminou = processo.waitForFinished(ESPERA_MS);
    const bool certo
        = terminou && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
    if (!terminou)
        processo.kill();
    if (!certo)
        qWarning("%s %s: %s", qPrintable(programa), qPrintable(argumentos.join(QLatin1Char(' '))),
                 terminou ? "failed" : "did not end");
    if (ok)
        *ok = certo;
    return certo ? QString::fromLocal8Bit(processo.readAllStandardOutput()) : QString();
}

bool xdotool(const QStringList &argumentos)
{
    bool ok = false;
    rodar(QStringLiteral("xdotool"), argumentos, &ok);
    return ok;
}

QList<WId> janelasDaRaiz(const char *propriedade)
{
    const QString saida
        = rodar(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(propriedade)});
    QList<WId> janelas;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    auto achados = id.globalMatch(saida.section(QLatin1Char('#'), 1));
    while (achados.hasNext())
        janelas.append(WId(achados.next().captured().toULongLong(nullptr, 16)));
    return janelas;
}

// The numbers of a window's CARDINAL property, as xprop prints them after its '='.
QList<int> numerosDa(WId janela, const char *propriedade)
{
    const QString saida
        = rodar(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(janela), QLatin1String(propriedade)});
    QList<int> numeros;
    if (!saida.contains(QLatin1Char('=')))
        return numeros;
    for (const QString &parte : saida.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        numeros.append(parte.trimmed().toInt());
    return numeros;
}

QString numero(int valor)
{
    return QString::number(valor);
}

} // namespace

bool telaX::disponivel()
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
           && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty();
}

QList<WId> telaX::pilha()
{
    return janelasDaRaiz("_NET_CLIENT_LIST_STACKING");
}

bool telaX::sobre(const QWidget *acima, const QWidget *abaixo)
{
    const QList<WId> janelas = pilha();
    const int emCima = janelas.indexOf(acima->winId());
    const int embaixo = janelas.indexOf(abaixo->winId());
    return emCima >= 0 && embaixo >= 0 && emCima > embaixo;
}

WId telaX::ativa()
{
    return janelasDaRaiz("_NET_ACTIVE_WINDOW").value(0);
}

QMargins telaX::moldura(const QWidget *janela)
{
    // Left, right, top and bottom, as the window manager announces them (EWMH).
    const QList<int> lados = numerosDa(janela->winId(), "_NET_FRAME_EXTENTS");
    if (lados.size() != 4)
        return {};
    return QMargins(lados.at(0), lados.at(2), lados.at(1), lados.at(3));
}

bool telaX::mover(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), numero(global.x()),
                    numero(global.y())});
}

bool telaX::clicar(const QPoint &global, Qt::MouseButton botao)
{
    const int numeroBotao = botao == Qt::RightButton ? 3 : botao == Qt::MiddleButton ? 2 : 1;
    return mover(global) && xdotool({QStringLiteral("click"), numero(numeroBotao)});
}

bool telaX::arrastar(const QPoint &de, const QPoint &para)
{
    // Half way first: a window manager starts a move once the pointer has gone some way with
    // the button down, and takes the move from the motions after that.
    const QPoint meio = (de + para) / 2;
    return mover(de) && xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}) && mover(meio)
           && mover(para) && xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool telaX::tecla(const QString &teclas)
{
    return xdotool({QStringLiteral("key"), teclas});
}

bool telaX::digitar(const QString &texto)
{
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), texto});
}

Roteiro::Roteiro(int esperaMs)
    : m_esperaMs(esperaMs)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &Roteiro::verificar);
}

void Roteiro::quando(const QString &descricao, std::function<bool()> condicao, Acao acao)
{
    m_passos.enqueue({descricao, std::move(condicao), std::move(acao)});
    // The scenario runs from its first step on: the box the test's input opens may come while
    // the test still waits for something else (a peer's answer), whose loop it then holds.
    if (!m_timer.isActive()) {
        m_relogio.start();
        m_timer.start();
    }
}

bool Roteiro::executar()
{
    // Each step has its own bound: the whole is bounded by all of them and a margin.
    const int limite = m_esperaMs * (m_passos.size() + 1);
    const bool terminou
        = QTest::qWaitFor([this] { return m_passos.isEmpty() || !m_falha.isEmpty(); }, limite);
    m_timer.stop();
    if (!terminou && m_falha.isEmpty())
        m_falha = QStringLiteral("the scenario did not end: ") + m_passos.head().descricao;
    return terminou && m_falha.isEmpty();
}

void Roteiro::verificar()
{
    // A step's input may run a loop (a box it opens), in which this timer fires again.
    if (m_ocupado || m_passos.isEmpty() || !m_falha.isEmpty())
        return;
    const Passo &passo = m_passos.head();
    if (!passo.condicao()) {
        if (m_relogio.elapsed() > m_esperaMs)
            falhar(QStringLiteral("waited in vain for: ") + passo.descricao);
        return;
    }
    const Passo feito = m_passos.dequeue();
    m_ocupado = true;
    const bool certo = feito.acao();
    m_ocupado = false;
    if (!certo)
        falhar(QStringLiteral("failed: ") + feito.descricao);
    m_relogio.restart();
}

void Roteiro::falhar(const QString &falha)
{
    m_falha = falha;
    // Bounded: a dialog that will not close is left to the test's own time limit.
    for (int i = 0; i < 16; ++i) {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        else if (auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialogo->done(QDialog::Rejected);
        else
            break;
    }
}
