#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

// Requests of the registrations and on-board configuration family.

void tcpClient::getGrupoAtual(QObject *solicitante, uint32_t veioid)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getGrupoAtual()");
    enviarRequisicao(Comando::GetGrupoAtual, veioid, solicitante, "U", {{veioid, 0}});
}

void tcpClient::getRotas(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getRotas()");
    enviarVazia(Comando::GetRotas, solicitante);
}

void tcpClient::getAreas(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getAreas()");
    enviarVazia(Comando::GetAreas, solicitante);
}

void tcpClient::getMensagensKB60(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getMensagensKB60()");
    enviarVazia(Comando::GetMensagensKB60, solicitante);
}

void tcpClient::getMacroKb70(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getMacroKb70()");
    enviarVazia(Comando::GetMacroKb70, solicitante);
}
