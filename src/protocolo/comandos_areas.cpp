/*
 * Decodes the answers about areas: lists go to the session store through substituirTabela(), while
 * ids, vertices, access data and the minimum area go out as signals. Polygon and circular areas
 * differ in form, since the circular ones send their coordinates and radius as text, which is
 * checked for length and then converted to double. The vertices of a polygon come apart from the
 * list, as a raw block behind its byte count, and are decoded in place in the connection's receive
 * buffer.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <array>

// Answers of the polygon, circular and online areas family.

namespace {

// The circular areas' numbers and date travel as texts of at most 31 bytes. The field keeps
// one byte more, so that a longer text shows and is refused instead of read cut.
constexpr size_t MAX_TEXTO_NUMERO = 31;
// 31 bytes of text, one that gives away a longer text, and the terminator make 33. A text of 31
// characters passes cabeNoCampoNumerico(); one that fills 32 does not.
constexpr size_t TAM_TEXTO_NUMERO = MAX_TEXTO_NUMERO + 2;

struct area
{
    uint32_t areoid;
    QString arenome;
    uint16_t arequantpontos;
    QString arelogin;
    QString aredt_alteracao;
    bool areregra;
    uint32_t areclasse;
};

// The raw form of one polygon area, with its fields in the order of the answer.
struct elementoArea
{
    uint32_t areoid = 0;
    char arenome[TAM_TEXTO] = {};
    uint16_t arequantpontos = 0;
    char arelogin[TAM_TEXTO] = {};
    char aredt_alteracao[TAM_TEXTO] = {};
    uint32_t areregra = 0;
    uint32_t areclasse = 0;

    std::array<destinoParametro, 7> destinos()
    {
        return {{areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, areclasse}};
    }
    // areregra arrives as a 32-bit number and is reduced to yes or no: both 1 and 5 give true,
    // which ack_getArea() stores as 1.
    area registro() const
    {
        return {areoid,
                QString::fromLatin1(arenome),
                arequantpontos,
                QString::fromLatin1(arelogin),
                QString::fromLatin1(aredt_alteracao),
                areregra != 0,
                areclasse};
    }
};

// Coordinates and radius are already numbers here, and regra keeps the value received, unlike
// areregra in area.
struct areaCircular
{
    uint32_t id_area;
    QString nome;
    QString descricao;
    double latitude;
    double longitude;
    double raio;
    QString login;
    QString data_alteracao;
    uint32_t regra;
    uint32_t classe;
};

// The parameter is a reference to an array of exactly this size, so a buffer of another width does
// not compile. The search for the terminator stops at the end of the field even if there is none.
bool cabeNoCampoNumerico(const char (&texto)[TAM_TEXTO_NUMERO])
{
    return qstrnlen(texto, TAM_TEXTO_NUMERO) <= MAX_TEXTO_NUMERO;
}

// A text that is no number reads as 0, the empty one too.
double numeroDoTexto(const char *texto)
{
    // The conversion follows the C locale whatever the user's settings: "-23.5" gives -23.5, while
    // "-23,5" is no number and gives 0.
    return QString::fromLatin1(texto).toDouble();
}

struct elementoAreaCircular
{
    uint32_t id_area = 0;
    char nome[TAM_TEXTO] = {};
    char descricao[TAM_TEXTO] = {};
    char latitude[TAM_TEXTO_NUMERO] = {};
    char longitude[TAM_TEXTO_NUMERO] = {};
    char raio[TAM_TEXTO_NUMERO] = {};
    char login[TAM_TEXTO] = {};
    char data_alteracao[TAM_TEXTO_NUMERO] = {};
    uint32_t regra = 0;
    uint32_t classe = 0;

    std::array<destinoParametro, 10> destinos()
    {
        return {{id_area, nome, descricao, latitude, longitude, raio, login, data_alteracao, regra,
                 classe}};
    }
    // One overlong field is enough to refuse the element. The date is checked as well because it
    // shares the narrow buffers; nome, descricao and login are not checked.
    bool valido() const
    {
        return cabeNoCampoNumerico(latitude) && cabeNoCampoNumerico(longitude)
               && cabeNoCampoNumerico(raio) && cabeNoCampoNumerico(data_alteracao);
    }
    // Names the element in readable form, such as: área circular 12 "Base". The id goes in first,
    // since its digits cannot bring in a marker that the second arg() would replace.
    QString identificacao() const
    {
        return QStringLiteral("área circular %1 \"%2\"")
            .arg(id_area)
            .arg(QString::fromLatin1(nome));
    }
    areaCircular registro() const
    {
        return {id_area,
                QString::fromLatin1(nome),
                QString::fromLatin1(descricao),
                numeroDoTexto(latitude),
                numeroDoTexto(longitude),
                numeroDoTexto(raio),
                QString::fromLatin1(login),
                QString::fromLatin1(data_alteracao),
                regra,
                classe};
    }
};

} // namespace

int32_t comandos::ack_inserirArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirArea()");
    // This signal takes the id before the ticket, so it does not fit the overload that accepts a
    // signal pointer and needs a lambda. The captured references hold because the lambda runs
    // before the call returns.
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO,
                            [&](uint32_t areoid) { emit inserirAreaOk(areoid, nrTicket); });
}

int32_t comandos::ack_getPontosArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPontosArea()");
    // The only parameter is the length in bytes of the raw block that follows it.
    uint32_t tamanho = 0;
    const int32_t lidos = origem->parser({tamanho});
    if (lidos < 1 || origem->fluxoPerdido())
        return -1;
    // The vertices are read into the receive buffer: a longer block is not this answer.
    if (tamanho > tcpClient::TAM_BUFFER) {
        VELTO_LOG(SDebug::Rede | SDebug::Erros, " bloco de %u bytes recusado\n", tamanho);
        origem->perderFluxo("vértices acima do limite");
        return -1;
    }
    uint8_t *bytes = origem->bufferRecepcao();
    if (origem->leia(bytes, tamanho) != tamanho)
        return -1;
    // Asked only after the block was read: leaving earlier would leave the vertices in the stream,
    // to be taken for the next packet.
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;

    // Bytes after the last whole vertex belong to none.
    QList<double> latitudes;
    QList<double> longitudes;
    // The integer division drops an incomplete tail, so two whole vertices and 3 stray bytes count
    // as 2.
    const uint32_t vertices = tamanho / tcpClient::TAM_VERTICE_BRUTO;
    latitudes.reserve(int(vertices));
    longitudes.reserve(int(vertices));
    for (uint32_t i = 0; i < vertices; ++i) {
        const uint8_t *vertice = bytes + i * tcpClient::TAM_VERTICE_BRUTO;
        // Each vertex holds the longitude first and the latitude 8 bytes later, the reverse of the
        // order in which the signal passes the two lists.
        longitudes.append(codecParametros::lerReal(vertice));
        latitudes.append(codecParametros::lerReal(vertice + 8));
    }
    // The answer does not say which area the vertices belong to: the id is the first parameter
    // kept with the request, or 0 if none was kept.
    const QVariantList guardados = m_conf->getComando(nrTicket).parametros.toList();
    const uint32_t areoid = guardados.isEmpty() ? 0 : guardados.first().toUInt();
    emit getPontosAreaOk(nrTicket, areoid, latitudes, longitudes);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int32_t comandos::ack_getArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getArea()");
    return substituirTabela<elementoArea>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAreas,
        [this](const area &a) {
            m_conf->insArea(a.areoid, a.arenome, a.arequantpontos, a.arelogin, a.aredt_alteracao,
                            a.areregra ? 1 : 0, a.areclasse);
        },
        &comandos::getAreasOk);
}

int32_t comandos::ack_getAreaCircular(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAreaCircular()");
    return substituirTabela<elementoAreaCircular>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAreasCircular,
        [this](const areaCircular &a) {
            m_conf->inserirAreaCircular(a.id_area, a.nome, a.descricao, a.latitude, a.longitude,
                                        a.raio, a.login, a.data_alteracao, a.regra, a.classe);
        },
        &comandos::getAreaCircularOk);
}

int32_t comandos::ack_autenticacaoAreaOnline(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_autenticacaoAreaOnline()");
    return lerAutenticacaoArea(origem, nrComando, nrTicket, Q_FUNC_INFO,
                               &comandos::autenticacaoAreaOnlineOk);
}

// Common body of the area authentication answers. The caller passes its own name for the log and
// the signal to emit; all three parameters must arrive, and a shorter answer returns 1 without a
// signal.
int32_t comandos::lerAutenticacaoArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                      const char *metodo,
                                      void (comandos::*sinal)(uint16_t, uint32_t, QString, QString))
{
    uint32_t login = 0;
    char chave[TAM_TEXTO] = {};
    char url[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({login, chave, url});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 3)
        return 1;
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, login, QString::fromLatin1(chave), QString::fromLatin1(url));
    return 0;
}

int32_t comandos::ack_getAreaMinima(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAreaMinima()");
    // Parameter 0 comes first and says nothing the windows use.
    uint32_t ignorado = 0;
    uint32_t valorAreaMinima = 0;
    const int32_t lidos = origem->parser({ignorado, valorAreaMinima});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 2)
        return 1;
    // The signal carries no ticket, so listeners cannot tell requests apart: this check alone
    // holds back an answer nobody is waiting for.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getAreaMinimaOk(valorAreaMinima);
    return 0;
}
