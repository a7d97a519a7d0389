#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

// Report requests.

void tcpClient::relatorioLoginOnline(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > relatorioLoginOnline()");
    enviarRequisicao(Comando::RelatorioLoginOnline, QVariant(), solicitante, "0",
                     {valorParametro::vazio(0)});
}

void tcpClient::relatorioOperacao(QObject *, uint32_t, QString, QString, uint16_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
