/*
 * Sends commands for single points with typed fields, and for groups with a raw block of member
 * ids after the fields. Group saves run in a fixed order: membrosGrupoCabem checks the count,
 * idsBrutos packs the ids, and enviarRequisicaoComCauda sends the fields with the block's byte
 * length last among them. Requests about a vehicle or a list of vehicles go through helpers of
 * their own.
 */
#include "protocolo/tcpclient.h"

#include "comum/limitesrequisicao.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

#include <QtEndian>

// Requests of the reference points and point groups family.

namespace {

// Must equal the width of the quint32 written by idsBrutos, since it sets both the buffer size and
// the step.
constexpr int TAM_ID = 4;

// The members as the raw tail: each id, 4 bytes little-endian, in list order.
QByteArray idsBrutos(const QList<uint32_t> &ids)
{
    // Sized in full beforehand, so the loop writes within the buffer without growing it. The ids 1
    // and 258 give 01 00 00 00 02 01 00 00; an empty list gives an empty array.
    QByteArray bytes(ids.size() * TAM_ID, '\0');
    auto *destino = reinterpret_cast<uint8_t *>(bytes.data());
    for (const uint32_t id : ids) {
        // Fixes the byte order whatever the machine's own, and accepts a destination that is not
        // aligned.
        qToLittleEndian<quint32>(id, destino);
        destino += TAM_ID;
    }
    return bytes;
}

// What the request keeps: the group id, then the members in the order sent.
QVariantList grupoEMembros(uint32_t grpooid, const QList<uint32_t> &poreoids)
{
    QVariantList guardados{grpooid};
    for (const uint32_t poreoid : poreoids)
        guardados.append(poreoid);
    return guardados;
}

} // namespace

void tcpClient::inserirPontoReferencia(QObject *solicitante, QString porenome,
                                       QString poredescricao, double porelatitude1,
                                       double porelongitude1, double porelatitude2,
                                       double porelongitude2, QString poreacao,
                                       uint8_t poreembarcado)
{
    logRequisicao(Q_FUNC_INFO);
    // The values are kept in the order sent; int() stores the uint8_t as a plain number in its
    // QVariant.
    const QVariantList guardados{porenome,      poredescricao,  porelatitude1, porelongitude1,
                                 porelatitude2, porelongitude2, poreacao,      int(poreembarcado)};
    enviarRequisicao(Comando::InserirPontoReferencia, guardados, solicitante, "ssddddsu",
                     {{porenome, 0},
                      {poredescricao, 1},
                      {porelatitude1, 2},
                      {porelongitude1, 3},
                      {porelatitude2, 4},
                      {porelongitude2, 5},
                      {poreacao, 6},
                      {poreembarcado, 7}});
}

void tcpClient::atualizarPontoReferencia(QObject *solicitante, uint32_t poreoid, QString porenome,
                                         QString poredescricao, double porelatitude1,
                                         double porelongitude1, double porelatitude2,
                                         double porelongitude2, QString poreacao,
                                         uint8_t poreembarcado)
{
    logRequisicao(Q_FUNC_INFO);
    const QVariantList guardados{poreoid,        porenome,       poredescricao,
                                 porelatitude1,  porelongitude1, porelatitude2,
                                 porelongitude2, poreacao,       int(poreembarcado)};
    // The id takes position 0, which moves every field of inserirPontoReferencia one place on;
    // format and indexes have to shift together.
    enviarRequisicao(Comando::AtualizarPontoReferencia, guardados, solicitante, "Ussddddsu",
                     {{poreoid, 0},
                      {porenome, 1},
                      {poredescricao, 2},
                      {porelatitude1, 3},
                      {porelongitude1, 4},
                      {porelatitude2, 5},
                      {porelongitude2, 6},
                      {poreacao, 7},
                      {poreembarcado, 8}});
}

void tcpClient::excluirPontoReferencia(QObject *solicitante, uint32_t poreoid)
{
    // Kept as a one-element list, whereas getPontoReferencia keeps the bare id: code reading the
    // kept value must expect the right shape.
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirPontoReferencia, QVariantList{poreoid}, solicitante,
                 poreoid);
}

void tcpClient::getPontosReferencia(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetPontosReferencia, solicitante);
}

void tcpClient::getPontoReferencia(QObject *solicitante, uint32_t poreoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetPontoReferencia, poreoid, solicitante, poreoid);
}

// The caller passes its own Q_FUNC_INFO as requisicao, so the log names the request that was
// stopped and not this check.
bool tcpClient::membrosGrupoCabem(const char *requisicao, const QList<uint32_t> &poreoids)
{
    // A group of exactly MAX_PONTOS_GRUPO points passes, and so does an empty one.
    if (poreoids.size() <= MAX_PONTOS_GRUPO)
        return true;
    TCP_LOG_EM(requisicao, SDebug::Rede | SDebug::Erros, " %d pontos, acima de %d; nada enviado.\n",
               int(poreoids.size()), MAX_PONTOS_GRUPO);
    // Besides the log, the refusal raises a translated notice with the group's size and the limit.
    avisarNaoEnviado(tr("O grupo tem %1 pontos, acima de %2: nada foi enviado.")
                         .arg(poreoids.size())
                         .arg(MAX_PONTOS_GRUPO));
    return false;
}

void tcpClient::associarGrupoPontos(QObject *solicitante, uint32_t grpooid, QString nome,
                                    QList<uint32_t> poreoids)
{
    logRequisicao(Q_FUNC_INFO);
    if (!membrosGrupoCabem(Q_FUNC_INFO, poreoids))
        return;
    const QByteArray membros = idsBrutos(poreoids);
    // The last field counts bytes, not members: three points announce 12, followed by 12 bytes of
    // ids. Taking the size from membros itself keeps the two in agreement.
    enviarRequisicaoComCauda(Comando::AssociarGrupoPontos, grupoEMembros(grpooid, poreoids),
                             solicitante, "Usi",
                             {{grpooid, 0}, {nome, 1}, {int32_t(membros.size()), 2}}, membros);
}

void tcpClient::manipularGrupoPontoAlvo(QObject *solicitante, uint32_t grpooid, QString nome,
                                        QList<uint32_t> poreoids, uint8_t alvo)
{
    TCP_LOG(SDebug::Rede, " > manipularGrupoPontoAlvo() alvo =%d\n", int(alvo));
    if (!membrosGrupoCabem(Q_FUNC_INFO, poreoids))
        return;
    const QByteArray membros = idsBrutos(poreoids);
    // alvo sits between the name and the length, so the length moves to position 3 and the format
    // gains a u before the i.
    enviarRequisicaoComCauda(
        Comando::ManipularGrupoPontoAlvo, grupoEMembros(grpooid, poreoids), solicitante, "Usui",
        {{grpooid, 0}, {nome, 1}, {alvo, 2}, {int32_t(membros.size()), 3}}, membros);
}

void tcpClient::excluirGrupo(QObject *solicitante, uint32_t grpooid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirGrupo, QVariantList{grpooid}, solicitante, grpooid);
}

void tcpClient::getGrupo(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetGrupo, solicitante);
}

void tcpClient::getPontosGrupo(QObject *solicitante, uint32_t grpooid)
{
    requisicaoId(Q_FUNC_INFO, Comando::GetPontosGrupo, QVariantList{grpooid}, solicitante, grpooid);
}

void tcpClient::getGrupoAtual(QObject *solicitante, uint32_t veioid)
{
    // Nothing is kept with the request, although the vehicle id is sent; desembarcarGrupo does
    // keep it.
    requisicaoVeiculo(Q_FUNC_INFO, Comando::GetGrupoAtual, QVariant(), solicitante, veioid);
}

void tcpClient::embarcarGrupo(QObject *solicitante, uint32_t veioid, uint32_t grpooid)
{
    // The vehicle fills the first U, which is why grpooid carries index 1.
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::EmbarcarGrupo, QVariant(), solicitante, veioid,
                           "UU", {grpooid, 1});
}

void tcpClient::desembarcarGrupo(QObject *solicitante, uint32_t veioid)
{
    requisicaoVeiculo(Q_FUNC_INFO, Comando::DesembarcarGrupo, veioid, solicitante, veioid);
}

void tcpClient::embarcarGrupoPontosMulti(QObject *solicitante, uint32_t grpooid,
                                         QList<uint32_t> lstVeioid)
{
    logRequisicao(Q_FUNC_INFO);
    // grpooid is the single id sent ahead of the vehicles.
    enviarIdEVeiculos(Comando::EmbarcarGrupoPontosMulti, solicitante, grpooid, lstVeioid);
}

void tcpClient::desembarcarGrupoPontosMulti(QObject *solicitante, QList<uint32_t> lstVeioid)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // The array has to be filled before comoParametro describes it; when montarArrayVeiculos
    // returns false the method ends without sending. No group id goes out, only the vehicles.
    if (montarArrayVeiculos(array, lstVeioid, Comando::DesembarcarGrupoPontosMulti))
        enviarRequisicao(Comando::DesembarcarGrupoPontosMulti, QVariant(), solicitante, "x",
                         {array.comoParametro(0)});
}
