#include "mapa/salvamentodesenho.h"

#include "comum/limitesrequisicao.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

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
    m_escutando = true;
    m_desenho = desenho;
    m_comando = comando;
    m_ticket = ticket;
    m_prova = prova;
    m_prazo.start();
    VELTO_LOG(SDebug::Metodos, " ticket %u\n", unsigned(ticket));
    return true;
}

// The table is emptied at a new login and when its tickets run out: the ticket's record must
// still be this requester's.
bool SalvamentoDesenho::responde(uint16_t comando, uint16_t ticket) const
{
    return m_escutando && comando == m_comando && ticket == m_ticket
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
    m_escutando = false;
}

void SalvamentoDesenho::concluir(Desfecho desfecho, const QString &texto)
{
    VELTO_LOG(SDebug::Metodos, " ticket %u: %d\n", unsigned(m_ticket), int(desfecho));
    esquecer();
    emit respondido(m_desenho, desfecho, texto);
}

// "Salvar" is free again; the request's answer is still heard until another save goes out.
void SalvamentoDesenho::expirar()
{
    VELTO_LOG(SDebug::Metodos, " ticket %u sem resposta\n", unsigned(m_ticket));
    m_aguardando = false;
    emit respondido(m_desenho, Desfecho::SemResposta, QString());
}
