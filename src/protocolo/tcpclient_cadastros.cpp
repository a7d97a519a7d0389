#include "tcpclient.h"

#include "tcpclientlog.h"

// Requests of the registrations and on-board configuration family.

void tcpClient::getGrupoAtual(QObject *solicitante, uint32_t veioid)
{
    TCP_LOG("tcpClient::getGrupoAtual", SDebug::Rede, "%s\n", " > getGrupoAtual()");
    enviarRequisicao(82, veioid, solicitante, "U", {{veioid, 0}});
}

void tcpClient::getAcaoEmbarcadaAtual(QObject *solicitante, uint32_t veioid)
{
    TCP_LOG("tcpClient::getAcaoEmbarcadaAtual", SDebug::Rede, "%s\n", " > getAcaoEmbarcadaAtual()");
    enviarRequisicao(90, veioid, solicitante, "U", {{veioid, 0}});
}
