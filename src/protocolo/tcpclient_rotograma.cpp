/*
 * Sends the requests that maintain the groups, layouts, actions, points, areas and arrows of the
 * route guide. Where one method both saves and deletes, or both loads and unloads, the caller
 * passes the command code and codigoRotogramaValido refuses any but the two expected. Requests
 * with lists of points or arrows fill a montadorArray and close it with finalizar_array; if that
 * fails they log, warn and send nothing, so the server never gets part of a list.
 */
#include "protocolo/tcpclient.h"

#include "comum/acoesembarcadas.h"
#include "comum/areaseta.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

// Requests of the spoken route guide.

namespace {

// The arrow's direction travels as a number: 0 entering ("E..."), 1 leaving.
uint8_t sentidoSeta(const areaSeta &seta)
{
    // Only the first character counts, and it must be a capital: any other, "e" included, gives 1.
    return seta.sentido[0] == 'E' ? 0 : 1;
}

} // namespace

// Keeps a method from sending its packet under a command that expects another layout. gravar and
// excluir are simply the two codes allowed, and the order they are given in does not matter.
bool tcpClient::codigoRotogramaValido(const char *requisicao, uint16_t nrComando, uint16_t gravar,
                                      uint16_t excluir)
{
    if (nrComando == gravar || nrComando == excluir)
        return true;
    // Logs under the calling method's name, taken from its Q_FUNC_INFO, so the message points to
    // the caller and not to this check.
    TCP_LOG_EM(SDebug::nomeMetodo(requisicao).constData(), SDebug::Rede | SDebug::Erros,
               " código %u não é %u nem %u; nada enviado.\n", unsigned(nrComando), unsigned(gravar),
               unsigned(excluir));
    return false;
}

// The code alone decides between saving and deleting. The packet keeps one shape, so the name and
// the rule travel in a deletion too.
void tcpClient::iuGrupoRotograma(QObject *solicitante, uint16_t comando, uint32_t id,
                                 uint32_t idLayout, QString nome, uint32_t regra)
{
    if (!codigoRotogramaValido(Q_FUNC_INFO, comando, Comando::IuGrupoRotograma,
                               Comando::ExcluirGrupoRotograma))
        return;
    enviarRequisicao(comando, QVariant(), solicitante, "UUsU",
                     {{id, 0}, {idLayout, 1}, {nome, 2}, {regra, 3}});
}

// Works like iuGrupoRotograma with a shorter packet: the id and the name go out for both codes.
void tcpClient::iuLayoutRotograma(QObject *solicitante, uint16_t comando, uint32_t id, QString nome)
{
    if (!codigoRotogramaValido(Q_FUNC_INFO, comando, Comando::IuLayoutRotograma,
                               Comando::ExcluirLayoutRotograma))
        return;
    enviarRequisicao(comando, QVariant(), solicitante, "Us", {{id, 0}, {nome, 1}});
}

void tcpClient::embarqueLayoutRotograma(QObject *solicitante, uint16_t comando, uint32_t layoutId,
                                        QList<uint32_t> veioids)
{
    logRequisicao(Q_FUNC_INFO);
    if (!codigoRotogramaValido(Q_FUNC_INFO, comando, Comando::EmbarqueLayoutRotograma,
                               Comando::DesembarqueLayoutRotograma))
        return;
    // The layout takes the place the route has in embarcarRota; an empty list is given explicitly
    // as the last argument.
    enviarIdEVeiculos(comando, solicitante, layoutId, veioids, QVariantList());
}

void tcpClient::setAcoesRotograma(QObject *solicitante, uint32_t idGrupo, acoesEmbarcadas &ae)
{
    // The group and ten settings fill positions 0 to 10, matching ten "U" and one "c". Most of
    // them share a type, so a setting added or moved needs its position, its letter and the
    // server's order checked by hand. ae is only read.
    enviarRequisicao(Comando::SetAcoesRotograma, QVariant(), solicitante, "UUUUUUUUUUc",
                     {{idGrupo, 0},
                      {ae.velEntradaSeco, 1},
                      {ae.velEntradaChuva, 2},
                      {ae.tempoAtivacao, 3},
                      {ae.audioEntrada, 4},
                      {ae.limiteEntradaLigado, 5},
                      {ae.velSaidaSeco, 6},
                      {ae.velSaidaChuva, 7},
                      {ae.audioSaida, 8},
                      {ae.limiteSaidaLigado, 9},
                      {ae.restaurarPadrao, 10}});
}

void tcpClient::associarPontoAreaGrupoRotograma(QObject *solicitante, uint32_t grupoid,
                                                QList<uint32_t> lstPontos,
                                                QList<uint32_t> lstAreasQzt,
                                                QList<uint32_t> lstAreas,
                                                QList<uint32_t> lstAreasCircular)
{
    logRequisicao(Q_FUNC_INFO);
    // One array for the four lists: the counts alone tell where each ends.
    montadorArray array;
    // The order of the lists here must match the order of the counts in the packet. With 2 points,
    // no lstAreasQzt, 3 lstAreas and 1 lstAreasCircular, the array has 6 elements and the counts
    // are 2, 0, 3, 1: elements 0 and 1 are points, 2 to 4 areas, 5 the circular one.
    for (const QList<uint32_t> *ids : {&lstPontos, &lstAreasQzt, &lstAreas, &lstAreasCircular})
        for (const uint32_t id : *ids)
            array.adicionar_elemento("U", {{id, 0}});
    // The array has to be closed before comoParametro uses it; a negative result means it does not
    // fit.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " %u itens não cabem em um pacote; nada enviado.\n",
                unsigned(lstPontos.size() + lstAreasQzt.size() + lstAreas.size()
                         + lstAreasCircular.size()));
        avisarRequisicaoGrande(Comando::AssociarPontoAreaGrupoRotograma);
        return;
    }
    // The counts come from the same unfiltered lists as the elements, so they add up to the
    // array's length. Dropping an id in the loop above would shift every list after it.
    enviarRequisicao(Comando::AssociarPontoAreaGrupoRotograma, QVariantList(), solicitante,
                     "UUUUUx",
                     {{grupoid, 0},
                      {uint32_t(lstPontos.size()), 1},
                      {uint32_t(lstAreasQzt.size()), 2},
                      {uint32_t(lstAreas.size()), 3},
                      {uint32_t(lstAreasCircular.size()), 4},
                      array.comoParametro(5)});
}

void tcpClient::getAreaSetas(QObject *solicitante, uint32_t areaiod, uint8_t areaType)
{
    logRequisicao(Q_FUNC_INFO);
    // The type travels in 8 bits but is recorded as int, after the area's id.
    enviarRequisicao(Comando::GetAreaSetas, QVariantList{areaiod, int(areaType)}, solicitante, "Uu",
                     {{areaiod, 0}, {areaType, 1}});
}

// Sends all the arrows of one area in one request. Each element has 14 values at positions 0 to
// 13, one per letter of its format. Only the low byte of numero travels, so 258 would go out as 2.
// The list is not changed, and qAsConst keeps the loop from detaching it.
void tcpClient::inserirAtualizarSeta(QObject *solicitante, uint32_t idArea, uint8_t tipoArea,
                                     QList<areaSeta> &setas)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // The angle, fourth in the record, travels last.
    for (const areaSeta &seta : qAsConst(setas))
        array.adicionar_elemento("UuuUUUUUuddddd", {{seta.id, 0},
                                                    {sentidoSeta(seta), 1},
                                                    {uint8_t(seta.numero & 0xFF), 2},
                                                    {seta.valores[0], 3},
                                                    {seta.valores[1], 4},
                                                    {seta.valores[2], 5},
                                                    {seta.valores[3], 6},
                                                    {seta.valores[4], 7},
                                                    {seta.opcao, 8},
                                                    {seta.reais[0], 9},
                                                    {seta.reais[1], 10},
                                                    {seta.reais[2], 11},
                                                    {seta.reais[3], 12},
                                                    {seta.angulo, 13}});
    // When the arrows do not fit, the log gets their number and the operator is warned through the
    // command's code.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros, " %d setas não cabem em um pacote; nada enviado.\n",
                int(setas.size()));
        avisarRequisicaoGrande(Comando::InserirAtualizarSeta);
        return;
    }
    // tipoArea is widened to 32 bits here, while getAreaSetas sends its type in 8; the two formats
    // must not be copied from each other.
    enviarRequisicao(Comando::InserirAtualizarSeta, QVariant(), solicitante, "UUUx",
                     {{idArea, 0},
                      {uint32_t(tipoArea), 1},
                      {uint32_t(setas.size()), 2},
                      array.comoParametro(3)});
}

void tcpClient::getRotogramaEmbarque(QObject *solicitante, uint32_t idLayout)
{
    // Unlike the route requests by id, this one records nothing, so the answer cannot take the
    // layout from the record.
    requisicaoId(Q_FUNC_INFO, Comando::GetRotogramaEmbarque, QVariant(), solicitante, idLayout);
}

void tcpClient::autenticacaoAreaSetas(QObject *solicitante)
{
    logRequisicao(Q_FUNC_INFO);
    // The request carries no parameters, and its record is an empty list.
    enviarVazia(Comando::AutenticacaoAreaSetas, solicitante, QVariantList());
}

void tcpClient::getLayoutRotograma(QObject *solicitante, int32_t idGerenciadora, int32_t idCliente)
{
    logRequisicao(Q_FUNC_INFO);
    // Both ids use the letter "U", so only the positions tell them apart: idGerenciadora at 0 and
    // idCliente at 1.
    enviarRequisicao(Comando::GetLayoutRotograma, QVariant(), solicitante, "UU",
                     {{idGerenciadora, 0}, {idCliente, 1}});
}
