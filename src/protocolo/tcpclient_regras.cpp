/*
 * Turns operations on alert rules (list, list links, insert, delete, update, link to vehicles)
 * into requests to the server. A public slot adds its own name as text and its Comando code, then
 * hands over to one shared builder, which logs, checks the ids where there are any, and calls
 * enviarRequisicao. That call gets two views of the same data: a QVariant recorded for when the
 * answer arrives, and a format string with positioned values that becomes the packet. The two need
 * not match, so a change to one has to be weighed against the other. inserirPontoRefEvento stands
 * apart and builds its own packet.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"

// Requests of the alert-rule family. Every device line has the same six operations under
// codes of its own; each slot below names its line's code and leaves the packet to the
// operation's builder.

void tcpClient::listarRegras(const char *requisicao, uint16_t nrComando, QObject *solicitante)
{
    // The name arrives from the slot because Q_FUNC_INFO here would give this shared builder, the
    // same for all device lines.
    logRequisicao(requisicao);
    // The server expects the value 1 here, whatever the line.
    enviarRequisicao(nrComando, QVariant(), solicitante, "U", {{uint32_t(1), 0}});
}

// Asks for the links between rules and vehicles. The caller gives no filter, so the code alone
// says which line's links are wanted.
void tcpClient::listarVinculosRegras(const char *requisicao, uint16_t nrComando,
                                     QObject *solicitante)
{
    // Logged under the slot's name, as in the other builders.
    logRequisicao(requisicao);
    // The format "0" is paired with an empty value at position 0, and the null QVariant means no
    // parameters are recorded for the answer.
    enviarRequisicao(nrComando, QVariant(), solicitante, "0", {valorParametro::vazio(0)});
}

// The session model stores the accepted rule from what the request recorded, with the login
// of the operator who wrote it.
void tcpClient::inserirRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                             const QString &condicao, const QString &acao)
{
    // There is no id to check, since the rule does not exist yet. The texts are not checked
    // either: an empty condition or action goes on to enviarRequisicao as it is.
    logRequisicao(requisicao);
    // Three values are recorded but two travel. With condition "A" and action "B" the packet holds
    // A at 0 and B at 1, while the record holds A, B and the login. The login must stay third in
    // the record and out of the "ss" format.
    enviarRequisicao(nrComando, QVariantList{condicao, acao, m_conf->getLoginSessao()}, solicitante,
                     "ss", {{condicao, 0}, {acao, 1}});
}

// Rule 0 is an editor row not saved yet: there is nothing on the server to change.
void tcpClient::excluirRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                             uint32_t eveoid)
{
    // Logging comes before the check, so a refused request is logged as well.
    logRequisicao(requisicao);
    // The builder makes this check itself, so the slots can pass on whatever id their caller
    // holds.
    if (!idInformado(requisicao, "alerta", eveoid))
        return;
    // The id goes into the record as well as the packet, as a list of one element.
    enviarRequisicao(nrComando, QVariantList{eveoid}, solicitante, "U", {{eveoid, 0}});
}

// Replaces the condition and the action together. Both texts go out on every update and no
// parameter marks one as unchanged, so a caller that edits one must still pass the current value
// of the other.
void tcpClient::atualizarRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                               uint32_t eveoid, const QString &condicao, const QString &acao)
{
    // As with deletion, the log line precedes the refusal.
    logRequisicao(requisicao);
    // A false result ends the request here, before anything is recorded or sent.
    if (!idInformado(requisicao, "alerta", eveoid))
        return;
    // The record follows the packet's order here, with the rule's id at 0. In an insertion index 0
    // is the condition instead, so a reader of the record has to know which operation it belongs
    // to.
    enviarRequisicao(nrComando, QVariantList{eveoid, condicao, acao}, solicitante, "Uss",
                     {{eveoid, 0}, {condicao, 1}, {acao, 2}});
}

// Links one rule to several vehicles in a single request. The packet's array and the recorded list
// grow in the same loop. For rule 7 and vehicles 12, 13, 15, if veiculoInformado refuses 13, the
// array gets 12 and 15 and the record becomes 7, 12, 15; the count given to listaCabe is 3 - 1 =
// 2, because the rule's own id is not a vehicle.
void tcpClient::associarRegra(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                              uint32_t eveoid, const QList<uint32_t> &veioids)
{
    logRequisicao(requisicao);
    // The rule is checked before the loop, so without a valid one no vehicle is looked at.
    if (!idInformado(requisicao, "alerta", eveoid))
        return;
    // The rule's id takes index 0 of the record, so the vehicles start at index 1.
    QVariantList parametros{eveoid};
    montadorArray array;
    for (const uint32_t veioid : veioids) {
        // A refused vehicle is skipped and the others still go; one bad id does not cancel the
        // request.
        if (!veiculoInformado(requisicao, veioid))
            continue;
        // These two lines must stay together after the check: adding to only one of the lists
        // would make the record differ from what the server was asked to link.
        array.adicionar_elemento("U", {{veioid, 0}});
        parametros.append(veioid);
    }
    // The recorded list is what the session model links once the server accepts, so it
    // holds exactly the vehicles that were sent. A list the packet cannot hold sends nothing,
    // and the operator is told.
    if (listaCabe(array, parametros.size() - 1, nrComando))
        enviarRequisicao(nrComando, parametros, solicitante, "Ux",
                         {{eveoid, 0}, array.comoParametro(1)});
}

// Sends a reference point tied to an occurrence id. It serves no particular device line, so it
// takes no code from a caller and logs its own Q_FUNC_INFO.
void tcpClient::inserirPontoRefEvento(QObject *solicitante, uint64_t ocooid, const QString &nome,
                                      uint32_t altura, uint32_t largura)
{
    logRequisicao(Q_FUNC_INFO);
    // The id travels unsigned in 64 bits but is recorded as qint64, so a value above the signed
    // range reads back negative and must be cast to uint64_t to compare. Height precedes width,
    // and as both are "U" the format would not reveal a swap.
    enviarRequisicao(Comando::InserirPontoRefEvento,
                     QVariant::fromValue<qint64>(static_cast<qint64>(ocooid)), solicitante, "LsUU",
                     {{ocooid, 0}, {nome, 1}, {altura, 2}, {largura, 3}});
}

// --- generic line

void tcpClient::getEventosEntidade(QObject *solicitante)
{
    listarRegras("getEventosEntidade", Comando::GetEventosEntidade, solicitante);
}

// The name passed on is a literal, so renaming the slot means editing the text too.
void tcpClient::getAssociacaoEventoVeiculo(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculo", Comando::GetAssociacaoEventoVeiculo,
                         solicitante);
}

// Condition and action have the same type, so only their order keeps them apart down to the
// packet.
void tcpClient::inserirEvento(QObject *solicitante, const QString &condicao, const QString &acao)
{
    inserirRegra("inserirEvento", Comando::InserirEvento, solicitante, condicao, acao);
}

// An id of 0 may reach this slot; excluirRegra is where it stops.
void tcpClient::excluirEvento(QObject *solicitante, uint32_t eveoid)
{
    excluirRegra("excluirEvento", Comando::ExcluirEvento, solicitante, eveoid);
}

void tcpClient::atualizarEvento(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                                const QString &acao)
{
    atualizarRegra("atualizarEvento", Comando::AtualizarEvento, solicitante, eveoid, condicao,
                   acao);
}

// The list is only read during the call, and its ids are copied into the array and the record.
void tcpClient::associarEventoVeiculos(QObject *solicitante, uint32_t eveoid,
                                       const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculos", Comando::AssociarEventoVeiculos, solicitante, eveoid,
                  veioids);
}

// --- KRV410

void tcpClient::getEventosEntidadeKRV410(QObject *solicitante)
{
    // The packet equals the generic line's, a "U" holding 1; the code alone selects the line.
    listarRegras("getEventosEntidadeKRV410", Comando::GetEventosEntidadeKRV410, solicitante);
}

void tcpClient::getAssociacaoEventoVeiculoKRV410(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculoKRV410",
                         Comando::GetAssociacaoEventoVeiculoKRV410, solicitante);
}

// The builder takes the code as a plain uint16_t, so passing another line's code here would
// compile and send the rule under that line.
void tcpClient::inserirEventoKRV410(QObject *solicitante, const QString &condicao,
                                    const QString &acao)
{
    inserirRegra("inserirEventoKRV410", Comando::InserirEventoKRV410, solicitante, condicao, acao);
}

void tcpClient::excluirEventoKRV410(QObject *solicitante, uint32_t eveoid)
{
    excluirRegra("excluirEventoKRV410", Comando::ExcluirEventoKRV410, solicitante, eveoid);
}

// For rule 9 the packet is 9, the condition, the action, in that order.
void tcpClient::atualizarEventoKRV410(QObject *solicitante, uint32_t eveoid,
                                      const QString &condicao, const QString &acao)
{
    atualizarRegra("atualizarEventoKRV410", Comando::AtualizarEventoKRV410, solicitante, eveoid,
                   condicao, acao);
}

void tcpClient::associarEventoVeiculosKRV410(QObject *solicitante, uint32_t eveoid,
                                             const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculosKRV410", Comando::AssociarEventoVeiculosKRV410,
                  solicitante, eveoid, veioids);
}

// --- Dlx

void tcpClient::getEventosEntidadeDlx(QObject *solicitante)
{
    listarRegras("getEventosEntidadeDlx", Comando::GetEventosEntidadeDlx, solicitante);
}

// Nothing limits the request to one rule or vehicle.
void tcpClient::getAssociacaoEventoVeiculoDlx(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculoDlx", Comando::GetAssociacaoEventoVeiculoDlx,
                         solicitante);
}

void tcpClient::inserirEventoDlx(QObject *solicitante, const QString &condicao, const QString &acao)
{
    inserirRegra("inserirEventoDlx", Comando::InserirEventoDlx, solicitante, condicao, acao);
}

void tcpClient::atualizarEventoDlx(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                                   const QString &acao)
{
    atualizarRegra("atualizarEventoDlx", Comando::AtualizarEventoDlx, solicitante, eveoid, condicao,
                   acao);
}

// Unusable vehicles need no filtering by the caller, as associarRegra drops them one by one.
void tcpClient::associarEventoVeiculosDlx(QObject *solicitante, uint32_t eveoid,
                                          const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculosDlx", Comando::AssociarEventoVeiculosDlx, solicitante,
                  eveoid, veioids);
}

// --- Motos

void tcpClient::getEventosEntidadeMotos(QObject *solicitante)
{
    listarRegras("getEventosEntidadeMotos", Comando::GetEventosEntidadeMotos, solicitante);
}

void tcpClient::getAssociacaoEventoVeiculoMotos(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculoMotos",
                         Comando::GetAssociacaoEventoVeiculoMotos, solicitante);
}

void tcpClient::inserirEventoMotos(QObject *solicitante, const QString &condicao,
                                   const QString &acao)
{
    inserirRegra("inserirEventoMotos", Comando::InserirEventoMotos, solicitante, condicao, acao);
}

// The id must be that of a saved rule, or atualizarRegra returns with nothing sent.
void tcpClient::atualizarEventoMotos(QObject *solicitante, uint32_t eveoid, const QString &condicao,
                                     const QString &acao)
{
    atualizarRegra("atualizarEventoMotos", Comando::AtualizarEventoMotos, solicitante, eveoid,
                   condicao, acao);
}

void tcpClient::associarEventoVeiculosMotos(QObject *solicitante, uint32_t eveoid,
                                            const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculosMotos", Comando::AssociarEventoVeiculosMotos, solicitante,
                  eveoid, veioids);
}

// --- Quirandela

void tcpClient::getEventosEntidadeQuirandela(QObject *solicitante)
{
    listarRegras("getEventosEntidadeQuirandela", Comando::GetEventosEntidadeQuirandela,
                 solicitante);
}

void tcpClient::getAssociacaoEventoVeiculoQuirandela(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculoQuirandela",
                         Comando::GetAssociacaoEventoVeiculoQuirandela, solicitante);
}

// The operator's login is not a parameter, since inserirRegra takes it from the session settings.
void tcpClient::inserirEventoQuirandela(QObject *solicitante, const QString &condicao,
                                        const QString &acao)
{
    inserirRegra("inserirEventoQuirandela", Comando::InserirEventoQuirandela, solicitante, condicao,
                 acao);
}

void tcpClient::atualizarEventoQuirandela(QObject *solicitante, uint32_t eveoid,
                                          const QString &condicao, const QString &acao)
{
    atualizarRegra("atualizarEventoQuirandela", Comando::AtualizarEventoQuirandela, solicitante,
                   eveoid, condicao, acao);
}

void tcpClient::associarEventoVeiculosQuirandela(QObject *solicitante, uint32_t eveoid,
                                                 const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculosQuirandela", Comando::AssociarEventoVeiculosQuirandela,
                  solicitante, eveoid, veioids);
}

// --- BramolixLight

void tcpClient::getEventosEntidadeBramolixLight(QObject *solicitante)
{
    listarRegras("getEventosEntidadeBramolixLight", Comando::GetEventosEntidadeBramolixLight,
                 solicitante);
}

void tcpClient::getAssociacaoEventoVeiculoBramolixLight(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculoBramolixLight",
                         Comando::GetAssociacaoEventoVeiculoBramolixLight, solicitante);
}

void tcpClient::inserirEventoBramolixLight(QObject *solicitante, const QString &condicao,
                                           const QString &acao)
{
    inserirRegra("inserirEventoBramolixLight", Comando::InserirEventoBramolixLight, solicitante,
                 condicao, acao);
}

void tcpClient::atualizarEventoBramolixLight(QObject *solicitante, uint32_t eveoid,
                                             const QString &condicao, const QString &acao)
{
    atualizarRegra("atualizarEventoBramolixLight", Comando::AtualizarEventoBramolixLight,
                   solicitante, eveoid, condicao, acao);
}

// When the list is too long for one packet nothing is sent, not even the vehicles that would fit.
void tcpClient::associarEventoVeiculosBramolixLight(QObject *solicitante, uint32_t eveoid,
                                                    const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculosBramolixLight",
                  Comando::AssociarEventoVeiculosBramolixLight, solicitante, eveoid, veioids);
}

// --- KorvanCaminhoneiro

void tcpClient::getEventosEntidadeKorvanCaminhoneiro(QObject *solicitante)
{
    listarRegras("getEventosEntidadeKorvanCaminhoneiro",
                 Comando::GetEventosEntidadeKorvanCaminhoneiro, solicitante);
}

void tcpClient::getAssociacaoEventoVeiculoKorvanCaminhoneiro(QObject *solicitante)
{
    listarVinculosRegras("getAssociacaoEventoVeiculoKorvanCaminhoneiro",
                         Comando::GetAssociacaoEventoVeiculoKorvanCaminhoneiro, solicitante);
}

void tcpClient::inserirEventoKorvanCaminhoneiro(QObject *solicitante, const QString &condicao,
                                                const QString &acao)
{
    inserirRegra("inserirEventoKorvanCaminhoneiro", Comando::InserirEventoKorvanCaminhoneiro,
                 solicitante, condicao, acao);
}

void tcpClient::atualizarEventoKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid,
                                                  const QString &condicao, const QString &acao)
{
    atualizarRegra("atualizarEventoKorvanCaminhoneiro", Comando::AtualizarEventoKorvanCaminhoneiro,
                   solicitante, eveoid, condicao, acao);
}

// Slot name, literal and code have to name the same line; the compiler checks none of this.
void tcpClient::associarEventoVeiculosKorvanCaminhoneiro(QObject *solicitante, uint32_t eveoid,
                                                         const QList<uint32_t> &veioids)
{
    associarRegra("associarEventoVeiculosKorvanCaminhoneiro",
                  Comando::AssociarEventoVeiculosKorvanCaminhoneiro, solicitante, eveoid, veioids);
}
