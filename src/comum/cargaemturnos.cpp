#include "comum/cargaemturnos.h"

#include <limits>
#include <utility>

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
    turno();
}

void CargaEmTurnos::cancelar()
{
    ++m_geracao;
    m_proximoTurno.stop();
    m_trechos.clear();
    m_trecho = 0;
}

void CargaEmTurnos::turno()
{
    trabalhar(ORCAMENTO_MS);
}

void CargaEmTurnos::concluir()
{
    if (emAndamento())
        trabalhar(std::numeric_limits<qint64>::max());
}

// A new stretch waits for the next turn once half the budget is spent: a stretch's first
// step may be the one-go sort, and so a turn never holds both a full page run and the sort.
void CargaEmTurnos::trabalhar(qint64 orcamentoMs)
{
    m_proximoTurno.stop();
    const quint64 geracao = m_geracao;
    QElapsedTimer relogio;
    relogio.start();
    while (emAndamento()) {
        // Held outside the list while it runs: a step may start another load.
        Passo passo = std::move(m_trechos[m_trecho]);
        const bool fimDoTrecho = passo();
        if (geracao != m_geracao)
            return;
        m_trechos[m_trecho] = std::move(passo);
        if (fimDoTrecho) {
            ++m_trecho;
            if (relogio.elapsed() >= orcamentoMs / 2)
                break;
        } else if (relogio.elapsed() >= orcamentoMs) {
            break;
        }
    }
    if (emAndamento()) {
        m_proximoTurno.start();
        return;
    }
    m_trechos.clear();
    m_trecho = 0;
    emit concluida();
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
