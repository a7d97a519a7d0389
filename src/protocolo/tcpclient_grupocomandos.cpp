#include "tcpclient.h"

#include "tcpclientlog.h"

// Requests of the command-group family.

void tcpClient::getGrupoComando(QObject *solicitante, uint32_t ultimoGrupo)
{
    TCP_LOG("tcpClient::getGrupoComando", SDebug::Rede, "%s\n", " > getGrupoComando()");
    enviarRequisicao(129, 0, solicitante, "U", {{ultimoGrupo, 0}});
}
