#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

// Report requests.

void tcpClient::relatorioLoginOnline(QObject *solicitante)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > relatorioLoginOnline()");
    enviarRequisicao(Comando::RelatorioLoginOnline, QVariant(), solicitante, "0",
                     {valorParametro::vazio(0)});
}
