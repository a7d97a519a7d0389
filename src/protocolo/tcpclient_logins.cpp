#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Operator logins, notes, special permission and IP-restriction requests.
//
// Not built yet: each request is logged and nothing is sent (no ticket is taken).

void tcpClient::alterarSenha(QObject *, QString, QString)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::associarLoginVeiculos(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::atualizarLogin(QObject *, uint32_t, QString, QString, QString, uint64_t, uint64_t,
                               uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirLogin(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getAssociacaoLoginVeiculo(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getIpsRestricao(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLogins(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getLoginsRestricao(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getNotas(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getPerfilRestricao(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirLogin(QObject *, QString, QString, QString, QString, uint64_t, uint64_t,
                             uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::insertUpdatePerfilRestracaoIP(QObject *, uint32_t, QString, QList<QString>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::removePerfilRestricao(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setLoginsRestricao(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setPermissaoEspecial(QObject *, uint64_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
