/*
 * Sends the requests that configure point groups and QZT area groups and that put their layouts on
 * vehicles. Both families have the same packet shapes, so the public methods mostly pick a command
 * number and pass their arguments to shared helpers, which log, check and send. Q_FUNC_INFO is
 * expanded in the public method, so a helper's log lines carry the name of the request that called
 * it. Requests with a list of rows fill a montadorArray, finish it, and only then hand it over as
 * the last parameter; a list that does not fit stops the request and warns the operator.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

// Requests of the point-group configuration and layouts, and of the QZT family: areas, area
// groups, their configuration and layouts, audio messages, embarked points, point sequences.

namespace {

// Flattens a leading id and a list into one record: 7 with {3, 5} becomes [7, 3, 5]. An empty list
// leaves just the leading id; order and duplicates are kept.
QVariantList idsGuardados(uint32_t primeiro, const QList<uint32_t> &ids)
{
    // The braces call the initializer-list constructor, so primeiro becomes the first element and
    // not the size of the list.
    QVariantList guardados{primeiro};
    for (const uint32_t id : ids)
        guardados.append(id);
    return guardados;
}

} // namespace

// --- shared by the point groups and their QZT area twins

// The rows travel as two lists walked together: lists of different lengths come from a caller
// that lost a row, and a layout saved from them would drop or misplace points without a word,
// so nothing is sent.
void tcpClient::enviarLayoutGrupo(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                                  uint32_t idLayout, const QString &nomeLayout,
                                  const QList<uint32_t> &ids, const QList<uint16_t> &grupos)
{
    logRequisicao(requisicao);
    // This must come before the loop, which indexes grupos by positions of ids and would run past
    // its end if grupos were shorter. Two empty lists count as equal and go on to the array.
    if (ids.size() != grupos.size()) {
        // A length mismatch is only logged, while a layout that is too big also warns the
        // operator.
        TCP_LOG_EM(requisicao, SDebug::Rede | SDebug::Erros,
                   " %d ids e %d grupos; layout não enviado.\n", int(ids.size()),
                   int(grupos.size()));
        return;
    }
    montadorArray array;
    // Row i joins the i-th id and the i-th group: ids {10, 11} with grupos {1, 2} give the rows
    // (10, 1) and (11, 2). The 16-bit group is widened because both columns are declared "U".
    for (int i = 0; i < ids.size(); ++i)
        array.adicionar_elemento("UU", {{ids.at(i), 0}, {uint32_t(grupos.at(i)), 1}});
    // The array has to be finished before comoParametro hands it over; a negative result means the
    // rows outgrew the packet, and the layout is then dropped whole, never sent in part.
    if (array.finalizar_array() < 0) {
        TCP_LOG_EM(requisicao, SDebug::Rede | SDebug::Erros,
                   " %d linhas não cabem em um pacote; nada enviado.\n", int(ids.size()));
        avisarNaoEnviado(
            tr("O layout tem %1 itens, mais do que cabe em um pacote: nada foi enviado.")
                .arg(ids.size()));
        return;
    }
    // The array goes last, as the "x" of the format, after the layout's id and name. Nothing is
    // kept in the record.
    enviarRequisicao(nrComando, QVariant(), solicitante, "Usx",
                     {{idLayout, 0}, {nomeLayout, 1}, array.comoParametro(2)});
}

// The block carries the layout before the vehicle, the reverse of the slot's order.
void tcpClient::embarcarLayoutGrupo(const char *requisicao, uint16_t nrComando,
                                    QObject *solicitante, uint32_t veioid, uint32_t idLayout)
{
    logRequisicao(requisicao);
    if (!veiculoInformado(requisicao, veioid))
        return;
    // The record keeps the layout, not the vehicle, so code that reads it back must not take it
    // for a vehicle id. With vehicle 5 and layout 9 the record is 9 and the block is (9, 5).
    enviarRequisicao(nrComando, idLayout, solicitante, "UU", {{idLayout, 0}, {veioid, 1}});
}

// Only the vehicle is sent, with no layout or group id, which is why the area groups can share
// this helper with the layouts.
void tcpClient::desembarcarLayoutGrupo(const char *requisicao, uint16_t nrComando,
                                       QObject *solicitante, uint32_t veioid)
{
    logRequisicao(requisicao);
    if (!veiculoInformado(requisicao, veioid))
        return;
    enviarRequisicao(nrComando, veioid, solicitante, "U", {{veioid, 0}});
}

// Serves both reading a layout's details and deleting a layout: the packets are alike and only the
// command number tells them apart, so passing the wrong constant would turn a read into a
// deletion.
void tcpClient::requisicaoLayoutGrupo(const char *requisicao, uint16_t nrComando,
                                      QObject *solicitante, uint32_t idLayout)
{
    logRequisicao(requisicao);
    enviarRequisicao(nrComando, idLayout, solicitante, "U", {{idLayout, 0}});
}

// The configuration text is passed on as received, with no check of its content or length here,
// and the record stays empty.
void tcpClient::enviarConfigGrupos(const char *requisicao, uint16_t nrComando, QObject *solicitante,
                                   const QString &strConfig)
{
    logRequisicao(requisicao);
    enviarRequisicao(nrComando, QVariant(), solicitante, "s", {{strConfig, 0}});
}

// --- point groups

void tcpClient::getConfigGrupoPonto(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetConfigGrupoPonto, solicitante);
}

void tcpClient::insConfigGrupoPonto(QObject *solicitante, QString strConfig)
{
    enviarConfigGrupos(Q_FUNC_INFO, Comando::InsConfigGrupoPonto, solicitante, strConfig);
}

void tcpClient::getLayoutsGrupoPonto(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutsGrupoPonto, solicitante);
}

void tcpClient::insLayoutGrupoPonto(QObject *solicitante, uint32_t idLayout, QString nomeLayout,
                                    QList<uint32_t> lstPontos, QList<uint16_t> lstGrupos)
{
    // lstPontos and lstGrupos are parallel lists, one group for each point; the helper refuses
    // them when their lengths differ.
    enviarLayoutGrupo(Q_FUNC_INFO, Comando::InsLayoutGrupoPonto, solicitante, idLayout, nomeLayout,
                      lstPontos, lstGrupos);
}

void tcpClient::getDetalheLayoutGrupoPonto(QObject *solicitante, uint32_t idLayout)
{
    requisicaoLayoutGrupo(Q_FUNC_INFO, Comando::GetDetalheLayoutGrupoPonto, solicitante, idLayout);
}

void tcpClient::embarcarLayoutGrupoPonto(QObject *solicitante, uint32_t veioid, uint32_t idLayout)
{
    // The arguments keep the slot's order, vehicle then layout; the helper swaps them for the
    // block, so swapping them here as well would undo that.
    embarcarLayoutGrupo(Q_FUNC_INFO, Comando::EmbarcarLayoutGrupoPonto, solicitante, veioid,
                        idLayout);
}

void tcpClient::desembarcarLayoutGrupoPonto(QObject *solicitante, uint32_t veioid)
{
    desembarcarLayoutGrupo(Q_FUNC_INFO, Comando::DesembarcarLayoutGrupoPonto, solicitante, veioid);
}

void tcpClient::excluirLayoutGrupoPonto(QObject *solicitante, uint32_t idLayout)
{
    requisicaoLayoutGrupo(Q_FUNC_INFO, Comando::ExcluirLayoutGrupoPonto, solicitante, idLayout);
}

void tcpClient::getLayoutGruposPontoAtual(QObject *solicitante, uint32_t veioid)
{
    // Goes straight to enviarRequisicao: no vehicle check runs here, and the record keeps no
    // vehicle.
    enviarRequisicao(Comando::GetLayoutGruposPontoAtual, QVariant(), solicitante, "U",
                     {{veioid, 0}});
}

// --- QZT areas and area groups

void tcpClient::getAreasQzt(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetAreasQzt, solicitante);
}

void tcpClient::inserirAtualizarAreaQzt(QObject *solicitante, uint32_t areqztoid,
                                        QString areqztnome, QString areqztdescricao,
                                        double areqztlatitude1, double areqztlongitude1,
                                        double areqztlatitude2, double areqztlongitude2,
                                        bool areqztregra, uint32_t areqztclasse)
{
    TCP_LOG(SDebug::Rede, " %s\n", "inserirAtualizarAreaQzt()");
    // The record holds the nine arguments in the same order as the packet, so a value has the same
    // index in both. The rule flag stays a bool here, while the packet carries it as a byte.
    const QVariantList guardados{areqztoid,        areqztnome,       areqztdescricao,
                                 areqztlatitude1,  areqztlongitude1, areqztlatitude2,
                                 areqztlongitude2, areqztregra,      areqztclasse};
    // The format needs one letter for each numbered parameter: an id, two texts, four doubles for
    // the two corners' coordinates, the flag as a byte and the class. The flag is turned into
    // exactly 1 or 0.
    enviarRequisicao(Comando::InserirAtualizarAreaQzt, guardados, solicitante, "UssdddduU",
                     {{areqztoid, 0},
                      {areqztnome, 1},
                      {areqztdescricao, 2},
                      {areqztlatitude1, 3},
                      {areqztlongitude1, 4},
                      {areqztlatitude2, 5},
                      {areqztlongitude2, 6},
                      {uint8_t(areqztregra ? 1 : 0), 7},
                      {areqztclasse, 8}});
}

void tcpClient::excluirAreaQzt(QObject *solicitante, uint32_t areqztoid)
{
    // The record is a list with one id, not a bare number, so whoever reads it back has to take
    // its first element. The other area and area-group requests that keep an id do the same.
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirAreaQzt, QVariantList{areqztoid}, solicitante,
                 areqztoid);
}

void tcpClient::getGrupoAreasQzt(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetGrupoAreasQzt, solicitante);
}

void tcpClient::inserirGrupoAreasQzt(QObject *solicitante, uint32_t gprareqztoid,
                                     QString gprareqztnome, QList<uint32_t> lstAreasQzt)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // qAsConst keeps the loop from detaching the implicitly shared list, which would copy it just
    // to read it.
    for (const uint32_t areqztoid : qAsConst(lstAreasQzt))
        array.adicionar_elemento("U", {{areqztoid, 0}});
    // Checked before anything is sent, so that a group is never saved with only part of its areas.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " %d áreas não cabem em um pacote; nada enviado.\n",
                int(lstAreasQzt.size()));
        avisarNaoEnviado(
            tr("O grupo tem %1 áreas, mais do que cabe em um pacote: nada foi enviado.")
                .arg(lstAreasQzt.size()));
        return;
    }
    // The record starts with the group's id and the areas follow: group 4 with areas 8 and 9 is
    // kept as [4, 8, 9]. The name travels in the packet but is not kept.
    enviarRequisicao(Comando::InserirGrupoAreasQzt, idsGuardados(gprareqztoid, lstAreasQzt),
                     solicitante, "Usx",
                     {{gprareqztoid, 0}, {gprareqztnome, 1}, array.comoParametro(2)});
}

void tcpClient::getAreasQztGrupo(QObject *solicitante, uint32_t gprareqztoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetAreasQztGrupo, QVariantList{gprareqztoid}, solicitante,
                 gprareqztoid);
}

void tcpClient::excluirGrupoAreasQzt(QObject *solicitante, uint32_t gprareqztoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirGrupoAreasQzt, QVariantList{gprareqztoid},
                 solicitante, gprareqztoid);
}

// Unlike the layouts, the group goes out in the slot's order: the vehicle first.
void tcpClient::embarcarGrupoAreasQzt(QObject *solicitante, uint32_t veioid, uint32_t gprareqztoid)
{
    // The helper gets the vehicle by itself and the group as parameter 1, which leaves index 0 to
    // the vehicle.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarGrupoAreasQzt, QVariant(), solicitante,
                           veioid, "UU", {gprareqztoid, 1});
}

void tcpClient::desembarcarGrupoAreasQZT(QObject *solicitante, uint32_t veioid)
{
    desembarcarLayoutGrupo(Q_FUNC_INFO, Comando::DesembarcarGrupoAreasQZT, solicitante, veioid);
}

// --- QZT audio messages, embarked points and point sequences

void tcpClient::getMensagemAudioQzt(QObject *solicitante)
{
    enviarVazia(Comando::GetMensagemAudioQzt, solicitante);
}

void tcpClient::disparoAudioQzt(QObject *solicitante, uint32_t veioid, uint16_t mesgoid)
{
    // Without a vehicle there is nowhere to play the message, so the request ends here.
    if (!veiculoInformado(Q_FUNC_INFO, veioid))
        return;
    // The message id is a 16-bit value and has its own letter, "h", while the vehicle uses the
    // 32-bit "U".
    enviarRequisicao(Comando::DisparoAudioQzt, QVariant(), solicitante, "Uh",
                     {{veioid, 0}, {mesgoid, 1}});
}

void tcpClient::getPontosReferenciaEmbarcadosQzt(QObject *solicitante)
{
    enviarVazia(Comando::GetPontosReferenciaEmbarcadosQzt, solicitante);
}

// Vehicle 0 is allowed: the operator then only uploads the file. The file's bytes follow the
// packet, exactly the length announced, and only if the packet went out.
void tcpClient::embarcarSequenciaPontosQzt(QObject *solicitante, uint32_t veioid,
                                           QByteArray byteArrayArquivo, uint32_t layoutPontos)
{
    // Parameter 1 is the length in bytes of the same array passed as the tail: a file of 1200
    // bytes announces 1200. Both must come from one array, or the server would misjudge where the
    // file ends.
    enviarRequisicaoComCauda(
        Comando::EmbarcarSequenciaPontosQzt, veioid, solicitante, "UUU",
        {{veioid, 0}, {uint32_t(byteArrayArquivo.size()), 1}, {layoutPontos, 2}}, byteArrayArquivo);
}

// --- QZT area-group configuration and layouts

void tcpClient::getConfigGrupoAreasQzt(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetConfigGrupoAreasQzt, solicitante);
}

void tcpClient::insConfigGrupoAreasQzt(QObject *solicitante, QString strConfig)
{
    enviarConfigGrupos(Q_FUNC_INFO, Comando::InsConfigGrupoAreasQzt, solicitante, strConfig);
}

void tcpClient::getLayoutsGrupoAreasQzt(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetLayoutsGrupoAreasQzt, solicitante);
}

void tcpClient::getDetalheLayoutGrupoAreasQzt(QObject *solicitante, uint32_t idLayout)
{
    // The layout id is both kept in the record and sent, as for the point groups.
    requisicaoLayoutGrupo(Q_FUNC_INFO, Comando::GetDetalheLayoutGrupoAreasQzt, solicitante,
                          idLayout);
}

void tcpClient::excluirLayoutGrupoAreasQzt(QObject *solicitante, uint32_t idLayout)
{
    requisicaoLayoutGrupo(Q_FUNC_INFO, Comando::ExcluirLayoutGrupoAreasQzt, solicitante, idLayout);
}

void tcpClient::insLayoutGrupoAreasQzt(QObject *solicitante, uint32_t idLayout, QString nomeLayout,
                                       QList<uint32_t> lstAreasQzt,
                                       QList<uint16_t> lstGruposAreasQzt)
{
    // Each area is matched by position with its group, and the length and packet-size checks of
    // the point layouts apply here too.
    enviarLayoutGrupo(Q_FUNC_INFO, Comando::InsLayoutGrupoAreasQzt, solicitante, idLayout,
                      nomeLayout, lstAreasQzt, lstGruposAreasQzt);
}

void tcpClient::embarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t veioid,
                                            uint32_t idLayout)
{
    // The block goes out with the layout first, unlike that of embarcarGrupoAreasQzt, which starts
    // with the vehicle.
    embarcarLayoutGrupo(Q_FUNC_INFO, Comando::EmbarcarLayoutGrupoAreasQzt, solicitante, veioid,
                        idLayout);
}

void tcpClient::desembarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t veioid)
{
    // The same helper serves desembarcarGrupoAreasQZT; the command number alone tells the server
    // whether a layout or an area group is to be removed.
    desembarcarLayoutGrupo(Q_FUNC_INFO, Comando::DesembarcarLayoutGrupoAreasQzt, solicitante,
                           veioid);
}
