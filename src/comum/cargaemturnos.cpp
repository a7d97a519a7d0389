#include "comum/cargaemturnos.h"

#include <limits>
#include <utility>

namespace {

std::function<void(const CargaEmTurnos::Turno &)> &observadorTurno()
{
    static std::function<void(const CargaEmTurnos::Turno &)> observador;
    return observador;
}

// The items the turn under way on this thread has laid in so far.
thread_local int itensDoTurno = 0;

} // namespace

void CargaEmTurnos::setObservadorTurno(std::function<void(const Turno &)> observador)
{
    observadorTurno() = std::move(observador);
}

void CargaEmTurnos::contarItens(int quantidade)
{
    itensDoTurno += quantidade;
}

CargaEmTurnos::CargaEmTurnos(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("cargaEmTurnos"));
    m_proximoTurno.setSingleShot(true);
    m_proximoTurno.setInterval(0);
    connect(&m_proximoTurno, &QTimer::timeout, this, &CargaEmTurnos::turno);
}

void CargaEmTurnos::iniciar(QVector<Passo> trechos)
{
    cancelar();
    m_trechos = std::move(trechos);
    m_ativa = true;
    QElapsedTimer relogio;
    relogio.start();
    Turno feito{this};
    const bool propria = trabalhar(relogio, ORCAMENTO_MS, true, feito);
    if (propria)
        relatar(feito);
    if (propria && descartando())
        m_proximoTurno.start();
}

void CargaEmTurnos::cancelar()
{
    ++m_geracao;
    if (!descartando())
        m_proximoTurno.stop();
    m_trechos.clear();
    m_trecho = 0;
    m_ativa = false;
}

void CargaEmTurnos::descartar(Passo passo)
{
    m_descartes.append(std::move(passo));
    if (!m_proximoTurno.isActive())
        m_proximoTurno.start();
}

// The load first; what it leaves of the budget lets go of old rows, in a turn of its own: the
// turn that starts a load already holds the caller's work.
void CargaEmTurnos::turno()
{
    QElapsedTimer relogio;
    relogio.start();
    Turno feito{this};
    if (!trabalhar(relogio, ORCAMENTO_MS, true, feito))
        return;
    while (descartando() && relogio.elapsed() < ORCAMENTO_MS) {
        ++feito.descartes;
        if (m_descartes.first()())
            m_descartes.removeFirst();
    }
    relatar(feito);
    if (emAndamento() || descartando())
        m_proximoTurno.start();
}

void CargaEmTurnos::concluir()
{
    if (!emAndamento())
        return;
    QElapsedTimer relogio;
    relogio.start();
    Turno feito{this};
    feito.apressado = true;
    const bool propria = trabalhar(relogio, std::numeric_limits<qint64>::max(), false, feito);
    if (propria)
        relatar(feito);
    if (propria && descartando())
        m_proximoTurno.start();
}

void CargaEmTurnos::relatar(const Turno &turno) const
{
    if (observadorTurno())
        observadorTurno()(turno);
}

// A new stretch waits for the next turn once half the budget is spent: a stretch's first
// step may be the one-go sort, and so a turn never holds both a full page run and the sort. A
// turn ends before a step could take its items past a block.
bool CargaEmTurnos::trabalhar(const QElapsedTimer &relogio, qint64 orcamentoMs, bool limitada,
                              Turno &feito)
{
    m_proximoTurno.stop();
    const quint64 geracao = m_geracao;
    // A load a step starts counts in the turn of the step that started it.
    const int antes = itensDoTurno;
    itensDoTurno = 0;
    const auto cheio
        = [limitada] { return limitada && itensDoTurno + ITENS_POR_PASSO > LINHAS_POR_BLOCO; };
    while (emAndamento() && !cheio()) {
        // Held outside the list while it runs: a step may start another load.
        Passo passo = std::move(m_trechos[m_trecho]);
        ++feito.passos;
        const bool fimDoTrecho = passo();
        feito.itens = itensDoTurno;
        if (geracao != m_geracao) {
            itensDoTurno += antes;
            return false;
        }
        m_trechos[m_trecho] = std::move(passo);
        if (fimDoTrecho) {
            ++m_trecho;
            if (relogio.elapsed() >= orcamentoMs / 2)
                break;
        } else if (relogio.elapsed() >= orcamentoMs) {
            break;
        }
    }
    itensDoTurno += antes;
    if (emAndamento()) {
        m_proximoTurno.start();
        return true;
    }
    m_trechos.clear();
    m_trecho = 0;
    if (m_ativa) {
        m_ativa = false;
        emit concluida();
    }
    return true;
}

CargaEmTurnos::Passo CargaEmTurnos::porItens(int quantidade, std::function<void(int)> item)
{
    return porItens([quantidade] { return quantidade; }, std::move(item));
}

CargaEmTurnos::Passo CargaEmTurnos::porItens(std::function<int()> quantidade,
                                             std::function<void(int)> item)
{
    return [quantidade = std::move(quantidade), item = std::move(item), proximo = 0]() mutable {
        const int total = quantidade();
        const int fim = qMin(total, proximo + ITENS_POR_PASSO);
        contarItens(fim - proximo);
        for (; proximo < fim; ++proximo)
            item(proximo);
        return proximo >= total;
    };
}

CargaEmTurnos::Passo CargaEmTurnos::deUmaVez(std::function<void()> trabalho)
{
    return [trabalho = std::move(trabalho)] {
        trabalho();
        return true;
    };
}

#include "moc_cargaemturnos.cpp"
