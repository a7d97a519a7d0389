/*
 * Sends report, group and embarked-action requests to the server, and gives three of them a second
 * entry with one common signature. The exec_ methods take the requester, a 16-bit number they
 * ignore and a 32-bit id, hand on what the request needs and return 0 at once. That 0 tells
 * nothing about the server's answer, nor whether the packet left.
 */
#include "tcpclient.h"

#include "tcpclientlog.h"

// Requests of the report, registration and command-group families that the executor
// table of the monitoring grid's report window and the post-login requests reach.

void tcpClient::relatorioLoginOnline(QObject *solicitante)
{
    TCP_LOG("tcpClient::relatorioLoginOnline", SDebug::Rede, "%s\n", " > relatorioLoginOnline()");
    enviarRequisicao(81, QVariant(), solicitante, "0", {valorParametro::vazio(0)});
}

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

void tcpClient::getGrupoComando(QObject *solicitante, uint32_t ultimoGrupo)
{
    TCP_LOG("tcpClient::getGrupoComando", SDebug::Rede, "%s\n", " > getGrupoComando()");
    // The pending record keeps a plain 0, so the last group is found in the packet alone, as
    // parameter 0.
    enviarRequisicao(129, 0, solicitante, "U", {{ultimoGrupo, 0}});
}

// The 32-bit id is left unnamed because this request carries no vehicle; it stays in the list to
// match the other exec_ signatures.
int32_t tcpClient::exec_relatorioLoginOnline(QObject *solicitante, uint16_t, uint32_t)
{
    relatorioLoginOnline(solicitante);
    return 0;
}

int32_t tcpClient::exec_getGrupoAtual(QObject *solicitante, uint16_t, uint32_t veioid)
{
    getGrupoAtual(solicitante, veioid);
    return 0;
}

int32_t tcpClient::exec_getAcaoEmbarcadaAtual(QObject *solicitante, uint16_t, uint32_t veioid)
{
    getAcaoEmbarcadaAtual(solicitante, veioid);
    return 0;
}
