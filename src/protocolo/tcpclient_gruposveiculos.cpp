/*
 * Sends the requests that create, list, rename and delete vehicle groups and that tie vehicles to
 * groups and groups to logins. Requests with a single 32-bit id go through requisicaoId, those
 * with an id and a list through enviarIdEVeiculos, and the others build their parameters in place.
 * The pending record is a QVariantList even for one value, so its readers find each argument by
 * position.
 */
#include "protocolo/tcpclient.h"

#include <QVariantList>

// Requests of the vehicle-group family.
//
// Each keeps its arguments in its pending record, the ids as 32-bit values; names go out as
// Latin-1. The group key and the 64-bit ids travel as their eight little-endian bytes,
// never as floating-point numbers.

namespace {

// Turns the ids into one list value that can sit inside another record. Order and duplicates are
// kept, and an empty list gives an empty list.
QVariantList comoVariantes(const QList<uint32_t> &ids)
{
    QVariantList lista;
    lista.reserve(ids.size());
    for (const uint32_t id : ids)
        lista.append(id);
    return lista;
}

} // namespace

void tcpClient::inserirGrupoVeiculos(QObject *solicitante, QString nome, uint64_t chave)
{
    logRequisicao(Q_FUNC_INFO);
    // The cast gives QVariant a type it accepts without ambiguity, and the key keeps its 64 bits
    // in the record too.
    enviarRequisicao(Comando::InserirGrupoVeiculos, QVariantList{nome, quint64(chave)}, solicitante,
                     "sL", {{nome, 0}, {chave, 1}});
}

void tcpClient::carregarGrupoVeiculos(QObject *solicitante, uint64_t chave)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::CarregarGrupoVeiculos, QVariantList{quint64(chave)}, solicitante, "L",
                     {{chave, 0}});
}

void tcpClient::carregarVeiculosGruposVeiculos(QObject *solicitante, uint32_t grupo)
{
    requisicaoId(Q_FUNC_INFO, Comando::CarregarVeiculosGruposVeiculos, QVariantList{grupo},
                 solicitante, grupo);
}

void tcpClient::associarVeiculosGruposVeiculos(QObject *solicitante, uint32_t grupo,
                                               QList<uint32_t> veioids)
{
    logRequisicao(Q_FUNC_INFO);
    // The ids form a nested list in the record: group 4 with vehicles 10 and 11 is kept as [4,
    // [10, 11]], so element 1 is the whole list and not the first vehicle.
    enviarIdEVeiculos(Comando::AssociarVeiculosGruposVeiculos, solicitante, grupo, veioids,
                      QVariantList{grupo, comoVariantes(veioids)});
}

void tcpClient::carregarVeiculosGruposVeiculosSelecionados(QObject *solicitante, uint32_t grupo)
{
    requisicaoId(Q_FUNC_INFO, Comando::CarregarVeiculosGruposVeiculosSelecionados,
                 QVariantList{grupo}, solicitante, grupo);
}

void tcpClient::excluirGrupoVeiculos(QObject *solicitante, uint32_t grupo)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirGrupoVeiculos, QVariantList{grupo}, solicitante,
                 grupo);
}

void tcpClient::checkLoginsAntesDeExcluir(QObject *solicitante, uint32_t grupo)
{
    requisicaoId(Q_FUNC_INFO, Comando::CheckLoginsAntesDeExcluir, QVariantList{grupo}, solicitante,
                 grupo);
}

void tcpClient::atualizarGrupoVeiculos(QObject *solicitante, QString nome, uint64_t grupo)
{
    logRequisicao(Q_FUNC_INFO);
    // The packet carries the group in 64 bits, the record just its low 32: the two agree as long
    // as the id is below 4294967296.
    enviarRequisicao(Comando::AtualizarGrupoVeiculos, QVariantList{nome, uint32_t(grupo)},
                     solicitante, "sL", {{nome, 0}, {grupo, 1}});
}

void tcpClient::carregarGrupoVeiculosLogin(QObject *solicitante, uint64_t login)
{
    logRequisicao(Q_FUNC_INFO);
    // As with the group's id, the login is sent in 64 bits and kept in 32.
    enviarRequisicao(Comando::CarregarGrupoVeiculosLogin, QVariantList{uint32_t(login)},
                     solicitante, "L", {{login, 0}});
}

void tcpClient::carregarGrupoVeiculosSelecionadosLogin(QObject *solicitante, uint64_t login)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::CarregarGrupoVeiculosSelecionadosLogin, QVariantList{uint32_t(login)},
                     solicitante, "L", {{login, 0}});
}

void tcpClient::associarGruposVeiculosLogin(QObject *solicitante, uint32_t login,
                                            QList<uint32_t> grupos)
{
    logRequisicao(Q_FUNC_INFO);
    // The list holds groups here, not vehicles: the helper is reused because the packet has the
    // same shape, one id followed by a list of ids.
    enviarIdEVeiculos(Comando::AssociarGruposVeiculosLogin, solicitante, login, grupos,
                      QVariantList{login, comoVariantes(grupos)});
}

void tcpClient::carregarFilhosGruposVeiculos(QObject *solicitante, uint32_t grupo, uint32_t linha,
                                             uint32_t arvore)
{
    logRequisicao(Q_FUNC_INFO);
    // The row and tree numbers are both sent and kept, after the group: group 6, row 2 and tree 1
    // give the record [6, 2, 1].
    enviarRequisicao(Comando::CarregarFilhosGruposVeiculos, QVariantList{grupo, linha, arvore},
                     solicitante, "UUU", {{grupo, 0}, {linha, 1}, {arvore, 2}});
}
