/*
 * Sends the requests that list, save and delete areas, and settles how a polygon's vertices
 * travel. A new area sends them as raw bytes behind the packet, through enviarRequisicaoComCauda;
 * an update, or an area with a description, packs them into a montadorArray that is one parameter
 * of the packet. Each way has its own size limit, and verticesCabem turns a list above it into a
 * log line and a message before anything is sent. An array that passes may still overflow the
 * packet together with the texts; montarRequisicao then refuses the whole request.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/codecparametros.h"
#include "protocolo/montadorarray.h"
#include "protocolo/tcpclientlog.h"

// Requests of the polygon, circular and online areas family.

namespace {

// The server hands an area's vertices back in one 64 KiB block: an area it could not hand
// back is not sent.
constexpr int MAX_VERTICES_AREA = 65536 / int(tcpClient::TAM_VERTICE_BRUTO);

// Longitude comes first here, in bytes 0 to 7, and latitude in 8 to 15, the reverse of
// adicionarVertices, so the two layouts are not interchangeable. An empty list gives an empty
// result.
QByteArray verticesBrutos(const QList<ponto> &pontos)
{
    QByteArray vertices(pontos.size() * int(tcpClient::TAM_VERTICE_BRUTO), '\0');
    auto *v = reinterpret_cast<uint8_t *>(vertices.data());
    for (const ponto &p : pontos) {
        codecParametros::escreverReal(v, p.getLongitude());
        codecParametros::escreverReal(v + 8, p.getLatitude());
        v += tcpClient::TAM_VERTICE_BRUTO;
    }
    return vertices;
}

// One element "dd" per vertex: the latitude under id 0, the longitude under id 1.
void adicionarVertices(montadorArray &array, const QList<ponto> &pontos)
{
    for (const ponto &p : pontos)
        array.adicionar_elemento("dd", {{p.getLatitude(), 0}, {p.getLongitude(), 1}});
}

} // namespace

// Each caller measures in its own way and passes the verdict in cabem; this only reports a false
// one and hands it back, so the caller must return on false.
bool tcpClient::verticesCabem(const char *requisicao, int quantidade, bool cabem)
{
    if (cabem)
        return true;
    TCP_LOG_EM(requisicao, SDebug::Rede | SDebug::Erros,
               " %d vértices não cabem em um pacote; nada enviado.\n", quantidade);
    avisarNaoEnviado(tr("A área tem %1 vértices, mais do que cabe em um pacote: nada foi enviado.")
                         .arg(quantidade));
    return false;
}

void tcpClient::inserirArea(QObject *solicitante, QString arenome, QList<ponto> lstPontos,
                            bool areregra, uint32_t areclasse)
{
    logRequisicao(Q_FUNC_INFO);
    // Tested before verticesBrutos, so an oversized list never gets a buffer. At 16 bytes a vertex
    // the limit is 65536 / 16 = 4096 vertices.
    if (!verticesCabem(Q_FUNC_INFO, lstPontos.size(), lstPontos.size() <= MAX_VERTICES_AREA))
        return;
    const QByteArray vertices = verticesBrutos(lstPontos);
    // The tail is not a parameter, so id 3 announces its length in bytes: a triangle gives 48, and
    // 48 raw bytes follow the packet. Count and tail must come from the same buffer.
    enviarRequisicaoComCauda(Comando::InserirArea, QVariant(), solicitante, "suUU",
                             {{arenome, 0},
                              {uint8_t(areregra ? 1 : 0), 1},
                              {areclasse, 2},
                              {uint32_t(vertices.size()), 3}},
                             vertices);
}

void tcpClient::atualizarArea(QObject *solicitante, uint32_t areoid, QString arenome,
                              QList<ponto> lstPontos, bool areregra, uint32_t areclasse)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    adicionarVertices(array, lstPontos);
    // finalizar_array closes the array before comoParametro hands it to the packet; a negative
    // result means the vertices do not fit.
    if (!verticesCabem(Q_FUNC_INFO, lstPontos.size(), array.finalizar_array() >= 0))
        return;
    enviarRequisicao(Comando::AtualizarArea, QVariant(), solicitante, "UsuUx",
                     {{areoid, 0},
                      {arenome, 1},
                      {uint8_t(areregra ? 1 : 0), 2},
                      {areclasse, 3},
                      array.comoParametro(4)});
}

void tcpClient::excluirArea(QObject *solicitante, uint32_t areoid)
{
    // Files the id as a one-element list, where the embedded actions file a bare value.
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirArea, QVariantList{areoid}, solicitante, areoid);
}

void tcpClient::getPontosArea(QObject *solicitante, uint32_t areoid)
{
    logRequisicao(Q_FUNC_INFO);
    // The answer takes the area's id back from the pending record.
    enviarRequisicao(Comando::GetPontosArea, QVariantList{areoid}, solicitante, "U", {{areoid, 0}});
}

void tcpClient::getAreaCircular(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetAreaCircular, solicitante);
}

void tcpClient::excluirAreaCircular(QObject *solicitante, uint32_t areqztoid)
{
    requisicaoId(Q_FUNC_INFO, Comando::ExcluirAreaCircular, QVariantList{areqztoid}, solicitante,
                 areqztoid);
}

void tcpClient::autenticacaoAreaOnline(QObject *solicitante)
{
    logRequisicao(Q_FUNC_INFO);
    enviarVazia(Comando::AutenticacaoAreaOnline, solicitante, QVariantList());
}

void tcpClient::inserirAtualizarAreaComDescricao(QObject *solicitante, uint32_t id, QString arenome,
                                                 QString aredescricao, QList<ponto> lstPontos,
                                                 bool areregra, uint32_t areclasse)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    adicionarVertices(array, lstPontos);
    if (!verticesCabem(Q_FUNC_INFO, lstPontos.size(), array.finalizar_array() >= 0))
        return;
    // The array sits under id 3, between the texts and the flag, not last as in atualizarArea;
    // format letters, ids and values must move together.
    enviarRequisicao(Comando::InserirAtualizarAreaComDescricao, QVariant(), solicitante, "UssxuU",
                     {{id, 0},
                      {arenome, 1},
                      {aredescricao, 2},
                      array.comoParametro(3),
                      {uint8_t(areregra ? 1 : 0), 4},
                      {areclasse, 5}});
}

void tcpClient::inserirAtualizarAreaCircular(QObject *solicitante, uint32_t arecoid,
                                             QString arecnome, QString arecdescricao,
                                             double areclatitude, double areclongitude,
                                             uint32_t raio, bool arecregra, uint32_t arecclasse)
{
    logRequisicao(Q_FUNC_INFO);
    // Files all eight values in the order they are sent, so index 3 is the latitude and 4 the
    // longitude; the flag is filed as a bool but goes out as 0 or 1.
    const QVariantList guardados{arecoid,       arecnome, arecdescricao, areclatitude,
                                 areclongitude, raio,     arecregra,     arecclasse};
    enviarRequisicao(Comando::InserirAtualizarAreaCircular, guardados, solicitante, "UssddUuU",
                     {{arecoid, 0},
                      {arecnome, 1},
                      {arecdescricao, 2},
                      {areclatitude, 3},
                      {areclongitude, 4},
                      {raio, 5},
                      {uint8_t(arecregra ? 1 : 0), 6},
                      {arecclasse, 7}});
}

void tcpClient::getAreaMinima(QObject *solicitante)
{
    logRequisicao(Q_FUNC_INFO);
    enviarVazia(Comando::GetAreaMinima, solicitante, QVariantList());
}
