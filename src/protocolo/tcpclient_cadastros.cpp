/*
 * Asks the server for lists with requests that carry no values: each method logs a fixed text with
 * its own name and hands its command to enviarVazia, the same two steps that requisicaoVazia takes
 * for other families.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

// Requests of the registrations and on-board configuration family.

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
