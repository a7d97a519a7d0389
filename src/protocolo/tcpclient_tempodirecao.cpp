#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Driving-time requests: rules, holiday tables, scheduled routines and generated reports.
//
// Not built yet: each request is logged and nothing is sent (no ticket is taken).

void tcpClient::alteraRegraTempoDirecao(QObject *, int, stTempoDirecaoRegra *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::alteraRegraTempoDirecaoAtiva(QObject *, stTempoDirecaoRegra *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosRegra1(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosRegra2(QObject *, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getFeriados(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGruposFeriados(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRelatoriosTDgerados(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getRotinasAgendadas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTDRegras(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTempoDirecaoRegras(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getTiposTempoDirecao(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insereAtualizaGrupoFeriado(QObject *, int, int, QString, QList<stFeriado> *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insereRegraTempoDirecao(QObject *, int, stTempoDirecaoRegra *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizaRotinaAgendada(QObject *, int, stRotinaAgendada *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insertGrupoRegra(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setTipoTempoDirecaoMacroKb70(QObject *, int, int)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
