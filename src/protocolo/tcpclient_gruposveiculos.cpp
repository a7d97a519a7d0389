#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Vehicle-group requests.
//
// Not built yet: each request is logged and nothing is sent (no ticket is taken).

void tcpClient::associarGruposVeiculosLogin(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarVeiculosGruposVeiculos(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarGrupoVeiculos(QObject *, QString, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarFilhosGruposVeiculos(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculos(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosLogin(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarGrupoVeiculosSelecionadosLogin(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarVeiculosGruposVeiculos(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::carregarVeiculosGruposVeiculosSelecionados(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::checkLoginsAntesDeExcluir(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoVeiculos(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirGrupoVeiculos(QObject *, QString, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
