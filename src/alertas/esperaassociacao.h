#pragma once

#include "comum/limitesrequisicao.h"
#include "widgets/embarqueaguarde.h"

#include <QTimer>

#include <functional>

// The wait dialog of a register while the server applies a rule to its vehicles: marked before
// the requests go, run modally until the register's links answer (or a refusal, a lost
// connection or the time limit) ends it.
class EsperaAssociacao
{
public:
    // How long the dialog waits for the end before it gives up.
    static constexpr int TEMPO_LIMITE_MS = ESPERA_RESPOSTA_MS;

    // `aoExpirar` is called when the time limit ends the wait.
    explicit EsperaAssociacao(std::function<void()> aoExpirar);

    bool isAguardando() const { return m_janela.isAguardando(); }
    // Tests shorten the wait.
    void setTempoLimite(int ms) { m_tempoLimite.setInterval(ms); }

    // Marks the wait before anything is sent, so an answer that comes before the dialog runs
    // finds it to end; false when a wait was already on.
    bool iniciar();
    // Runs the dialog while the wait is on.
    void abrir();
    // Ends the wait and closes the dialog; nothing when no wait is on.
    void encerrar();

private:
    EmbarqueAguarde m_janela;
    QTimer m_tempoLimite;
};
