#include "mapa/salvamentodesenho.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

SalvamentoDesenho::SalvamentoDesenho(cliConf *conf, QObject *solicitante)
    : QObject(solicitante)
    , m_conf(conf)
    , m_solicitante(solicitante)
{}

bool SalvamentoDesenho::enviar(int desenho, int32_t comando, Prova prova,
                               const std::function<void()> &emitir)
{
    if (m_aguardando)
        return false;
    // The request's ticket is the entry it adds to the session's table, if it adds one: a
    // request refused before it goes out (too large) adds none.
    const int antes = m_conf->quantidadeComandos();
    emitir();
    const int depois = m_conf->quantidadeComandos();
    if (depois == antes || depois == 0)
        return false;
    const auto ticket = static_cast<uint16_t>(depois - 1);
    const stComando pedido = m_conf->getComando(ticket);
    if (pedido.nrComando != comando || pedido.solicitante != m_solicitante)
        return false;
    m_aguardando = true;
    m_desenho = desenho;
    m_comando = comando;
    m_ticket = ticket;
    m_prova = prova;
    VELTO_LOG(SDebug::Metodos, " ticket %u\n", unsigned(ticket));
    return true;
}

// The table is emptied at a new login and when its tickets run out: the ticket's record must
// still be this requester's.
bool SalvamentoDesenho::responde(uint16_t comando, uint16_t ticket) const
{
    return m_aguardando && comando == m_comando && ticket == m_ticket
           && m_conf->getComando(ticket).solicitante == m_solicitante;
}

void SalvamentoDesenho::confirmar(uint16_t ticket)
{
    if (m_prova == Prova::RespostaPropria && responde(uint16_t(m_comando), ticket))
        concluir(Desfecho::Salvo);
}

void SalvamentoDesenho::aceito(uint16_t comando, uint16_t ticket)
{
    if (responde(comando, ticket))
        concluir(m_prova == Prova::Aceite ? Desfecho::Salvo : Desfecho::NaoGravado);
}

void SalvamentoDesenho::recusado(uint16_t comando, uint16_t ticket, const QString &texto)
{
    if (responde(comando, ticket))
        concluir(Desfecho::Recusado, texto);
}

void SalvamentoDesenho::conexaoPerdida()
{
    if (m_aguardando)
        concluir(Desfecho::ConexaoPerdida);
}

void SalvamentoDesenho::concluir(Desfecho desfecho, const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, " ticket %u: %d\n", unsigned(m_ticket), int(desfecho));
    m_aguardando = false;
    emit respondido(m_desenho, desfecho, texto);
}
