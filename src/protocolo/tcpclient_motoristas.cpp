#include "protocolo/tcpclient.h"

#include "comum/sdebug.h"

// Driver requests.
//
// Not built yet: each request is logged and nothing is sent (no ticket is taken).

void tcpClient::associarMotoristasVeiculo(QObject *, uint32_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::desassociarMotoristasVeiculo(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirCadastroMotorista(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::excluirGrupoMotorista(QObject *, int32_t, int32_t, QDateTime)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::exibirSenhaMotorista(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDadosMotoristas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getDetalheMotorista(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getFiliais(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getGrupoMotoristas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getListaMotoristas(QObject *)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotorista(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotoristaGrupo(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getMotoristasEmbarcados(QObject *, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::getSenhaMotoPadrao(QObject *, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::inserirAtualizarMotorista(QObject *, uint32_t, QString, uint8_t, QString, uint8_t,
                                          QString, QString, QString, QString, QString, uint32_t,
                                          uint32_t, uint64_t, uint32_t, uint32_t, uint32_t,
                                          QByteArray, uint8_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::salvarEditarGrupoMotorista(QObject *, int32_t, int32_t, QString, QDateTime)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}

void tcpClient::setGrupoMotorista(QObject *, uint32_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Rede, " indisponivel: nada enviado\n");
}
