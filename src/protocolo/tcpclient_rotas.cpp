/*
 * Sends the requests that create, change, delete and read routes, and those that put routes on
 * vehicles or take them off. Route points have two encodings: the older requests send them as
 * elements of a montadorArray, the ones ending in 2 as fixed-size raw records appended after the
 * parameters. Each encoding has its own size check, which must pass before the request is sent.
 * Coordinate order differs between the two, so their code cannot be swapped.
 */
#include "protocolo/tcpclient.h"

#include "comum/limitesrequisicao.h"

#include "protocolo/codecparametros.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

#include <QtEndian>

#include <cstring>

// Requests of the routes and embedded routes family.

namespace {

// A route point as a raw record: the name field, the radius, the longitude, the latitude.
constexpr uint32_t TAM_NOME_PONTO = 512;
// 512 + 4 + 8 + 8 = 532 bytes, with the radius at offset 512, the longitude at 516 and the
// latitude at 524.
constexpr uint32_t TAM_REGISTRO_PONTO = TAM_NOME_PONTO + 4 + 8 + 8;
// The records' length travels in 32 bits; a route is kept far below that.
// An embedded route's name is a field of 512 bytes ended by a zero.
constexpr size_t TAM_NOME_ROTA_EMBARCADA = 512;

// The raw records of the points, in list order.
QByteArray registrosPontos(const QList<ponto> &pontos)
{
    // Two points take 1064 bytes. The zero fill pads names shorter than their field. The callers
    // limit the number of points first, which keeps this product small.
    QByteArray registros(pontos.size() * int(TAM_REGISTRO_PONTO), '\0');
    auto *r = reinterpret_cast<uint8_t *>(registros.data());
    for (const ponto &p : pontos) {
        // The cut comes after the conversion, so it counts bytes and the copy below cannot run
        // into the radius. A name of 512 bytes or more fills the field and leaves no ending zero.
        const QByteArray nome = p.getNome().toLatin1().left(int(TAM_NOME_PONTO));
        std::memcpy(r, nome.constData(), size_t(nome.size()));
        // The byte order is fixed here, whatever the machine's own.
        qToLittleEndian<quint32>(p.getRaio(), r + TAM_NOME_PONTO);
        // Longitude goes first here, while the array elements put latitude first.
        codecParametros::escreverReal(r + TAM_NOME_PONTO + 4, p.getLongitude());
        codecParametros::escreverReal(r + TAM_NOME_PONTO + 12, p.getLatitude());
        r += TAM_REGISTRO_PONTO;
    }
    return registros;
}

// One element "sUdd" per point, in list order: the name, the radius, the latitude, the
// longitude. False when the points do not fit one array.
bool montarPontosArray(montadorArray &array, const QList<ponto> &pontos)
{
    // Positions restart at 0 in each element, as they count inside the element and not the packet.
    for (const ponto &p : pontos)
        array.adicionar_elemento(
            "sUdd",
            {{p.getNome(), 0}, {p.getRaio(), 1}, {p.getLatitude(), 2}, {p.getLongitude(), 3}});
    // This also closes the array, so callers can use comoParametro right after a true result.
    return array.finalizar_array() >= 0;
}

} // namespace

// Fills the caller's array as well as testing it, so it must be given a new one. A failure is only
// logged; pontosRotaCabem also warns the operator.
bool tcpClient::pontosArrayCabem(montadorArray &array, const QList<ponto> &pontos)
{
    if (montarPontosArray(array, pontos))
        return true;
    TCP_LOG(SDebug::Rede | SDebug::Erros, " %d pontos não cabem em um pacote; nada enviado.\n",
            int(pontos.size()));
    return false;
}

// The older route requests carry their points as array elements; no window sends them.
void tcpClient::inserirRota(QObject *solicitante, QString rotnome, uint32_t rotraio,
                            QList<ponto> lstPontos)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    if (!pontosArrayCabem(array, lstPontos))
        return;
    enviarRequisicao(Comando::InserirRota, QVariant(), solicitante, "sUx",
                     {{rotnome, 0}, {rotraio, 1}, array.comoParametro(2)});
}

// Differs from the overload above by its code and by the flag, sent as 1 or 0 at position 2, which
// moves the array to position 3.
void tcpClient::inserirRota(QObject *solicitante, QString rotnome, uint32_t rotraio,
                            QList<ponto> lstPontos, bool forcar)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    if (!pontosArrayCabem(array, lstPontos))
        return;
    enviarRequisicao(
        Comando::InserirRotaForcar, QVariant(), solicitante, "sUux",
        {{rotnome, 0}, {rotraio, 1}, {uint8_t(forcar ? 1 : 0), 2}, array.comoParametro(3)});
}

void tcpClient::atualizarRota(QObject *solicitante, uint32_t rotoid, QString rotnome,
                              uint32_t rotraio, QList<ponto> lstPontos)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    if (!pontosArrayCabem(array, lstPontos))
        return;
    enviarRequisicao(Comando::AtualizarRota, QVariant(), solicitante, "UsUx",
                     {{rotoid, 0}, {rotnome, 1}, {rotraio, 2}, array.comoParametro(3)});
}

void tcpClient::excluirRota(QObject *solicitante, uint32_t rotoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirRota, QVariantList{rotoid}, solicitante, rotoid);
}

void tcpClient::getPontosRota(QObject *solicitante, uint32_t rotoid, bool editar)
{
    logRequisicao(Q_FUNC_INFO);
    // editar stays in the pending record for the answer's reader.
    enviarRequisicao(Comando::GetPontosRota, QVariantList{rotoid, editar}, solicitante, "U",
                     {{rotoid, 0}});
}

// The route takes position 1 of "UU"; position 0 belongs to the vehicle.
void tcpClient::trocarRotaVeiculoOperacao(QObject *solicitante, uint32_t veioid, uint32_t rotoid)
{
    requisicaoVeiculoValor(Q_FUNC_INFO, Comando::TrocarRotaVeiculoOperacao, veioid, solicitante,
                           veioid, "UU", {rotoid, 1});
}

// The limit is inclusive: exactly MAX_PONTOS_ROTA points pass, and so does an empty list.
bool tcpClient::pontosRotaCabem(const QList<ponto> &pontos)
{
    if (pontos.size() <= MAX_PONTOS_ROTA)
        return true;
    TCP_LOG(SDebug::Rede | SDebug::Erros, " %d pontos, acima de %d; nada enviado.\n",
            int(pontos.size()), MAX_PONTOS_ROTA);
    avisarNaoEnviado(tr("A rota tem %1 pontos, acima de %2: nada foi enviado.")
                         .arg(pontos.size())
                         .arg(MAX_PONTOS_ROTA));
    return false;
}

void tcpClient::atualizarRota2(QObject *solicitante, uint32_t rotoid, QString rotnome,
                               uint32_t rotraio, QList<ponto> lstPontos)
{
    logRequisicao(Q_FUNC_INFO);
    if (!pontosRotaCabem(lstPontos))
        return;
    const QByteArray registros = registrosPontos(lstPontos);
    // Position 3 is the length of the tail in bytes, not the number of points: 3 points give 1596.
    // It must come from the same buffer that is appended.
    enviarRequisicaoComCauda(
        Comando::AtualizarRota2, QVariant(), solicitante, "UsUU",
        {{rotoid, 0}, {rotnome, 1}, {rotraio, 2}, {uint32_t(registros.size()), 3}}, registros);
}

void tcpClient::inserirRota2(QObject *solicitante, QString rotnome, uint32_t rotraio,
                             QList<ponto> lstPontos, bool forcar)
{
    logRequisicao(Q_FUNC_INFO);
    if (!pontosRotaCabem(lstPontos))
        return;
    // Built only after the limit check, since registrosPontos has none of its own.
    const QByteArray registros = registrosPontos(lstPontos);
    enviarRequisicaoComCauda(
        Comando::InserirRota2, QVariant(), solicitante, "sUuU",
        {{rotnome, 0}, {rotraio, 1}, {uint8_t(forcar ? 1 : 0), 2}, {uint32_t(registros.size()), 3}},
        registros);
}

// --- embedded routes

void tcpClient::getRotasEmbarcadas(QObject *solicitante, uint32_t idRota)
{
    // The id is recorded as a bare value, whereas excluirRota records a list of one, so the record
    // must be read in the matching form.
    requisicaoId(Q_FUNC_INFO, Comando::GetRotasEmbarcadas, idRota, solicitante, idRota);
}

void tcpClient::delRotasEmbarcadas(QObject *solicitante, uint32_t idRota)
{
    requisicaoId(Q_FUNC_INFO, Comando::DelRotasEmbarcadas, idRota, solicitante, idRota);
}

void tcpClient::setRotasEmbarcadas(QObject *solicitante, uint32_t idRota, char *rtenome,
                                   uint32_t rtetolerancia, uint8_t rtereacao, uint8_t rtedisponivel)
{
    logRequisicao(Q_FUNC_INFO);
    // The window's bytes go out as they are, never read past their field.
    const QByteArray nome
        = rtenome ? QByteArray(rtenome, int(qstrnlen(rtenome, TAM_NOME_ROTA_EMBARCADA)))
                  : QByteArray();
    // The QByteArray holds its own copy of the name, and a null pointer became an empty name, so
    // the request is sent either way.
    enviarRequisicao(
        Comando::SetRotasEmbarcadas, idRota, solicitante, "UsUuu",
        {{idRota, 0}, {nome, 1}, {rtetolerancia, 2}, {rtereacao, 3}, {rtedisponivel, 4}});
}

// Boarding and removal build the same packet from the route and the vehicles; only the code
// separates them.
void tcpClient::embarcarRota(QObject *solicitante, uint32_t rtoid, const QList<uint32_t> &lstVeioid)
{
    logRequisicao(Q_FUNC_INFO);
    enviarIdEVeiculos(Comando::EmbarcarRota, solicitante, rtoid, lstVeioid);
}

void tcpClient::desembarcarRota(QObject *solicitante, uint32_t rtoid,
                                const QList<uint32_t> &lstVeioid)
{
    logRequisicao(Q_FUNC_INFO);
    enviarIdEVeiculos(Comando::DesembarcarRota, solicitante, rtoid, lstVeioid);
}
