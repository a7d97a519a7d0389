#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Justification, time-clock and absence requests.
//
// Not built yet: each request is logged and nothing is sent (no ticket is taken).

void tcpClient::apagaJustificativas(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizaJustificativas(QObject *, int32_t, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizaMacroAjuste(QObject *, int32_t, int32_t, QDateTime, int32_t, int32_t,
                                    int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::buscaMacroAjusteTempoDirecao(QObject *, int32_t, QDateTime, QDateTime)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarJustificativas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirMacroAjuste(QObject *, int32_t, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAusencias(QObject *, int32_t, QDate, QDate)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getJustificativasAusencia(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insereMacroAjuste(QObject *, QDateTime, int32_t, int32_t, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::salvarEditarExcluirAusencia(QObject *, int32_t, int32_t, int32_t, int32_t, QDate,
                                            QDate)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
