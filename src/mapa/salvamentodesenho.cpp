#include "mapa/salvamentodesenho.h"

#include "comum/limitesrequisicao.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "sessao/ticketpedido.h"

SalvamentoDesenho::SalvamentoDesenho(cliConf *conf, QObject *solicitante)
    : QObject(solicitante)
    , m_conf(conf)
    , m_solicitante(solicitante)
{
    m_prazo.setSingleShot(true);
    m_prazo.setInterval(ESPERA_RESPOSTA_MS);
    connect(&m_prazo, &QTimer::timeout, this, &SalvamentoDesenho::expirar);
}

bool SalvamentoDesenho::enviar(int desenho, int32_t comando, Prova prova,
                               const std::function<void()> &emitir)
{
    if (m_aguardando)
        return false;
    // The request's ticket is the entry it adds to the session's table, if it adds one: a
    // request refused before it goes out (too large, or no ticket free) adds none.
    const qint64 antes = m_conf->quantidadeComandos();
    emitir();
    const std::optional<uint16_t> ticket = ticketDoPedido(m_conf, antes, comando, m_solicitante);
    if (!ticket)
        return false;
    // The save given up is still heard: its answer tells what became of it.
    m_anterior = m_atual.escutando ? m_atual : Pedido();
    m_anteriorGravado = false;
    m_aguardando = true;
    m_atual = Pedido{true, desenho, comando, *ticket, prova};
    m_prazo.start();
    VELTO_LOG(SDebug::Metodos, " ticket %u\n", unsigned(*ticket));
    return true;
}

// The table is emptied at a new login, and an answered ticket goes to a newer request: the
// ticket's record must still be this requester's.
bool SalvamentoDesenho::responde(const Pedido &pedido, uint16_t comando, uint16_t ticket) const
{
    return pedido.escutando && comando == pedido.comando && ticket == pedido.ticket
           && m_conf->getComando(ticket).solicitante == m_solicitante;
}

void SalvamentoDesenho::confirmar(uint16_t ticket)
{
    if (m_atual.prova == Prova::RespostaPropria
        && responde(m_atual, uint16_t(m_atual.comando), ticket))
        concluir(m_anteriorGravado ? Desfecho::SalvoComAnterior : Desfecho::Salvo);
    else if (m_anterior.prova == Prova::RespostaPropria
             && responde(m_anterior, uint16_t(m_anterior.comando), ticket))
        anteriorRespondido(true);
}

void SalvamentoDesenho::aceito(uint16_t comando, uint16_t ticket)
{
    if (responde(m_atual, comando, ticket)) {
        if (m_atual.prova != Prova::Aceite)
            concluir(Desfecho::NaoGravado);
        else
            concluir(m_anteriorGravado ? Desfecho::SalvoComAnterior : Desfecho::Salvo);
    } else if (responde(m_anterior, comando, ticket)) {
        anteriorRespondido(m_anterior.prova == Prova::Aceite);
    }
}

void SalvamentoDesenho::recusado(uint16_t comando, uint16_t ticket, const QString &texto)
{
    if (responde(m_atual, comando, ticket))
        concluir(m_anteriorGravado ? Desfecho::RecusadoAposAnterior : Desfecho::Recusado, texto);
    else if (responde(m_anterior, comando, ticket))
        anteriorRespondido(false);
}

bool SalvamentoDesenho::recusaExplicada(uint16_t comando, uint16_t ticket) const
{
    return m_anteriorGravado && comando == m_atual.comando && ticket == m_atual.ticket
           && m_conf->getComando(ticket).solicitante == m_solicitante;
}

bool SalvamentoDesenho::conexaoPerdida()
{
    const bool aguardava = m_aguardando;
    if (aguardava)
        concluir(Desfecho::ConexaoPerdida);
    esquecer();
    return aguardava;
}

void SalvamentoDesenho::esquecer()
{
    m_prazo.stop();
    m_aguardando = false;
    m_atual.escutando = false;
    m_anterior.escutando = false;
}

void SalvamentoDesenho::concluir(Desfecho desfecho, const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, " ticket %u: %d\n", unsigned(m_atual.ticket), int(desfecho));
    const int desenho = m_atual.desenho;
    esquecer();
    emit respondido(desenho, desfecho, texto);
}

// The answer to a save given up after its wait, come after a later save went out. A refusal,
// or an acceptance that stored nothing, changes nothing the operator was told.
void SalvamentoDesenho::anteriorRespondido(bool gravado)
{
    VELTO_LOG(SDebug::Metodos, " ticket anterior %u: %d\n", unsigned(m_anterior.ticket),
              int(gravado));
    m_anterior.escutando = false;
    if (!gravado)
        return;
    m_anteriorGravado = true;
    emit respondido(m_anterior.desenho, Desfecho::AnteriorSalvo, QString());
}

// "Salvar" is free again; the request's answer is still heard.
void SalvamentoDesenho::expirar()
{
    VELTO_LOG(SDebug::Metodos, " ticket %u sem resposta\n", unsigned(m_atual.ticket));
    m_aguardando = false;
    emit respondido(m_atual.desenho, Desfecho::SemResposta, QString());
}
