/*
 * Builds the packets that list, save, delete and apply command groups, read and set the command
 * expiry, and list or cancel a vehicle's commands. Each method logs itself, turns away a missing
 * id where the request cannot do without one, then passes enviarRequisicao a format whose letters
 * match the numbered parameters in order. The group and expiry requests keep 0 in the pending
 * record, while the requests made for one vehicle keep the vehicle or the command.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/tcpclientlog.h"

// Requests of the command-group family, the command expiry, the pending commands and the
// inhibited devices.

void tcpClient::getGrupoComando(QObject *solicitante, uint32_t ultimoGrupo)
{
    TCP_LOG(SDebug::Rede, "%s\n", " > getGrupoComando()");
    enviarRequisicao(Comando::GetGrupoComando, 0, solicitante, "U", {{ultimoGrupo, 0}});
}

// The group id is not checked here, unlike in the delete and apply requests, so a group with id 0
// does go out.
void tcpClient::inserirGrupoComando(QObject *solicitante, uint32_t grcooid, const QString &nome,
                                    const QString &configuracao)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::InserirGrupoComando, 0, solicitante, "Uss",
                     {{grcooid, 0}, {nome, 1}, {configuracao, 2}});
}

void tcpClient::excluirGrupoComando(QObject *solicitante, uint32_t grcooid)
{
    logRequisicao(Q_FUNC_INFO);
    // Group 0 is a row the register has not saved yet: the server has nothing to delete.
    if (!idInformado(Q_FUNC_INFO, "grupo", grcooid))
        return;
    enviarRequisicao(Comando::ExcluirGrupoComando, 0, solicitante, "U", {{grcooid, 0}});
}

void tcpClient::aplicarGrupoComando(QObject *solicitante, uint32_t veioid, uint32_t grcooid)
{
    logRequisicao(Q_FUNC_INFO);
    // The vehicle is checked first: when both ids are missing, the group check does not run.
    // Either failure ends the method before anything is sent.
    if (!veiculoInformado(Q_FUNC_INFO, veioid) || !idInformado(Q_FUNC_INFO, "grupo", grcooid))
        return;
    enviarRequisicao(Comando::AplicarGrupoComando, 0, solicitante, "UU",
                     {{veioid, 0}, {grcooid, 1}});
}

void tcpClient::getConfTempoExp(QObject *solicitante)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::GetConfTempoExp, 0, solicitante, "0", {valorParametro::vazio(0)});
}

void tcpClient::setConfTempoExp(QObject *solicitante, uint32_t minutosCelular,
                                uint32_t minutosSatelite, uint8_t popUp)
{
    logRequisicao(Q_FUNC_INFO);
    // The two expiry times travel as 32-bit values and popUp as a single byte; changing an
    // argument's type means changing its letter in the format too.
    enviarRequisicao(Comando::SetConfTempoExp, 0, solicitante, "UUu",
                     {{minutosCelular, 0}, {minutosSatelite, 1}, {popUp, 2}});
}

void tcpClient::getComandosPendentes(QObject *solicitante, uint32_t veioid)
{
    // The vehicle is given twice: first as the value kept in the pending record, then as the
    // parameter sent.
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetComandosPendentes, veioid, solicitante, veioid);
}

void tcpClient::cancelarComando(QObject *solicitante, uint64_t comando, uint32_t logoid,
                                uint32_t veioid)
{
    logRequisicao(Q_FUNC_INFO);
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // The explicit qulonglong picks the QVariant type for the 64-bit command: where uint64_t is
    // unsigned long, a plain conversion would be ambiguous.
    enviarRequisicao(Comando::CancelarComando, QVariant::fromValue<qulonglong>(comando),
                     solicitante, "LUU", {{comando, 0}, {logoid, 1}, {veioid, 2}});
}

void tcpClient::getDispositivosInibidos(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetDispositivosInibidos, veioid, solicitante, veioid);
}
