// tcpClient: requests refused for their size.
#include "protocolo/tcpclient.h"

#include "comum/notificador.h"

void tcpClient::avisarNaoEnviado(const QString &motivo)
{
    Notificador::aviso(tr("Requisição não enviada"), motivo);
}
