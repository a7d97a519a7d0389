#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Custom-phrase requests.
//
// Not built yet: each request is logged and nothing is sent (no ticket is taken).

void tcpClient::apagaFrases(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizaFrases(QObject *, int32_t, QString, QString, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregaFrases(QObject *, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
