/*
 * Fills the session store with routes and reference points, and holds the helpers that other
 * answer handlers share. respondePedido() decides whether an answer may be announced,
 * anunciarIdCriado() deals with answers that bring a new id, and falhaLista() gives up a list that
 * cannot be read. Raw text blocks pass through lerBlocoBruto() and lerBruto() into the
 * connection's receive buffer, where textosDoBloco() splits them; they have to be split before
 * anything else is read from that connection.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <array>
#include <memory>
#include <utility>

// Answers of the registrations and on-board configuration family: the lists the session
// keeps in the store (routes, reference points) and
// the canned messages of the driver terminals and the raw blocks of texts they come in.

namespace {

struct rota
{
    uint32_t rotoid;
    QString rotnome;
    uint32_t rotraio;
    uint16_t rotquantveiculos;
    uint16_t rotquantpontos;
    QString rotlogin;
};

// The raw form of one route; destinos() follows the order of the answer.
struct elementoRota
{
    uint32_t rotoid = 0;
    char rotnome[TAM_TEXTO] = {};
    uint32_t rotraio = 0;
    uint16_t rotquantveiculos = 0;
    uint16_t rotquantpontos = 0;
    char rotlogin[TAM_TEXTO] = {};

    std::array<destinoParametro, 6> destinos()
    {
        return {{rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin}};
    }
    rota registro() const
    {
        return {rotoid,         QString::fromLatin1(rotnome), rotraio, rotquantveiculos,
                rotquantpontos, QString::fromLatin1(rotlogin)};
    }
};

struct elementoPontoReferencia
{
    uint32_t poreoid = 0;
    uint32_t poreid_embarcado = 0;
    char porenome[TAM_TEXTO] = {};
    char poredescricao[TAM_TEXTO] = {};
    double porelatitude1 = 0;
    double porelongitude1 = 0;
    double porelatitude2 = 0;
    double porelongitude2 = 0;
    char poreacao[TAM_TEXTO] = {};
    uint8_t poreembarcado = 0;
    char porelogin[TAM_TEXTO] = {};
    uint8_t porejafoiembarcado = 0;

    std::array<destinoParametro, 12> destinos()
    {
        return {{poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1,
                 porelatitude2, porelongitude2, poreacao, poreembarcado, porelogin,
                 porejafoiembarcado}};
    }
    dadosPontoReferencia registro() const
    {
        // The constructor takes its arguments by position, and the four coordinates are all
        // doubles: swapping two of them would compile and silently move the point.
        return dadosPontoReferencia(poreoid, poreid_embarcado, QString::fromLatin1(porenome),
                                    QString::fromLatin1(poredescricao), porelatitude1,
                                    porelongitude1, porelatitude2, porelongitude2,
                                    QString::fromLatin1(poreacao), poreembarcado,
                                    QString::fromLatin1(porelogin), porejafoiembarcado);
    }
};

// The NUL-ended texts of a raw block; bytes after the last NUL belong to no text.
QStringList textosDoBloco(const uint8_t *bytes, uint32_t tamanho)
{
    QStringList textos;
    uint32_t inicio = 0;
    // Each NUL closes a text, so two in a row give an empty one. The seven bytes A, 0, 0, B, C, 0,
    // D give "A", "" and "BC", and the D is left out.
    for (uint32_t i = 0; i < tamanho; ++i) {
        if (bytes[i] != 0)
            continue;
        textos.append(
            QString::fromLatin1(reinterpret_cast<const char *>(bytes + inicio), int(i - inicio)));
        inicio = i + 1;
    }
    return textos;
}

} // namespace

// True only while the ticket is pending for this very command. A false is no read error: the body
// has already been consumed, so callers stay silent and return 0.
bool comandos::respondePedido(const char *metodo, uint16_t nrComando, uint16_t nrTicket) const
{
    if (m_conf->comandoPendente(nrTicket, nrComando))
        return true;
    // Looked up only to word the log: the same command means that the ticket was already answered,
    // another one that it belongs to a different request.
    const stComando pedido = m_conf->getComando(nrTicket);
    if (pedido.nrComando == nrComando)
        VELTO_LOG_EM(metodo, SDebug::Rede, " ticket %u já respondido; resposta ignorada\n",
                     unsigned(nrTicket));
    else
        VELTO_LOG_EM(metodo, SDebug::Rede, " ticket %u registrou o comando %d; resposta ignorada\n",
                     unsigned(nrTicket), pedido.nrComando);
    return false;
}

// Reads the one id of a creation answer, passes it to the callback and then emits comandoAceito,
// so listeners learn the id before the general acceptance. A missing id is a failure and announces
// nothing.
int32_t comandos::anunciarIdCriado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                   const char *metodo,
                                   const std::function<void(uint32_t)> &anunciar)
{
    uint32_t id = 0;
    const int32_t lidos = origem->parser({id});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1) {
        VELTO_LOG_EM(metodo, SDebug::Rede, " erro ret = %d\n", lidos);
        return -1;
    }
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;
    anunciar(id);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Adapter for signals that take the ticket and then the id; others go through the callback
// version.
int32_t comandos::anunciarIdCriado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                   const char *metodo, void (comandos::*sinal)(uint16_t, uint32_t))
{
    return anunciarIdCriado(origem, nrComando, nrTicket, metodo,
                            [&](uint32_t id) { emit(this->*sinal)(nrTicket, id); });
}

// The 1 is meant to be returned by the handler as its own result. After this call nothing more may
// be read from origem.
int32_t comandos::falhaLista(tcpClient *origem, uint16_t nrComando)
{
    // The list is told apart from the next packet only by reading it whole: what is left of
    // it cannot be skipped.
    origem->erroComando(nrComando);
    origem->perderFluxo("lista ilegível");
    return 1;
}

// Leaves the block in the connection's receive buffer. A size of exactly TAM_BUFFER still fits; a
// larger one would run past the end, so the stream is given up before a byte is read. A short read
// fails too.
bool comandos::lerBruto(tcpClient *origem, const char *metodo, uint32_t tamanho)
{
    if (tamanho > tcpClient::TAM_BUFFER) {
        VELTO_LOG_EM(metodo, SDebug::Rede | SDebug::Erros, " bloco de %u bytes recusado\n",
                     tamanho);
        origem->perderFluxo("bloco bruto acima do limite");
        return false;
    }
    return origem->leia(origem->bufferRecepcao(), tamanho) == tamanho;
}

// For blocks whose size the caller already knows. On failure textos keeps its previous content.
bool comandos::lerTextosBrutos(tcpClient *origem, const char *metodo, uint32_t tamanho,
                               QStringList &textos)
{
    if (!lerBruto(origem, metodo, tamanho))
        return false;
    textos = textosDoBloco(origem->bufferRecepcao(), tamanho);
    return true;
}

// Reads the byte count and then the block. The result has three values: 1 with the block in the
// receive buffer, 0 when the count is missing, and -1 when the stream was lost or the block could
// not be read whole.
int32_t comandos::lerBlocoBruto(tcpClient *origem, const char *metodo, uint32_t *tamanho)
{
    *tamanho = 0;
    const int32_t lidos = origem->parser({*tamanho});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1) {
        VELTO_LOG_EM(metodo, SDebug::Rede, "%s\n", " sem a quantidade de bytes");
        return 0;
    }
    return lerBruto(origem, metodo, *tamanho) ? 1 : -1;
}

// Both 0 and -1 from lerBlocoBruto() are returned as they are. The texts are split only if the
// ticket is still pending, and comandoAceito is not emitted.
int32_t comandos::anunciarTextosBrutos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                       const char *metodo,
                                       void (comandos::*sinal)(uint16_t, QStringList))
{
    uint32_t tamanho = 0;
    const int32_t lido = lerBlocoBruto(origem, metodo, &tamanho);
    // Without its byte count the answer carries nothing, and nothing is said.
    if (lido <= 0)
        return lido;
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, textosDoBloco(origem->bufferRecepcao(), tamanho));
    return 0;
}

int32_t comandos::ack_getRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRota()");
    // The stored routes are replaced as a whole: the clearing method and the insertion must refer
    // to the same table.
    return substituirTabela<elementoRota>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparRotas,
        [this](const rota &r) {
            m_conf->insRota(r.rotoid, r.rotnome, r.rotraio, r.rotquantveiculos, r.rotquantpontos,
                            r.rotlogin);
        },
        &comandos::getRotasOk);
}

int32_t comandos::ack_getPontosReferencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPontosReferencia()");
    // Here the element already builds the type that the store takes, so the record is passed on in
    // one piece.
    return substituirTabela<elementoPontoReferencia>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparPontosReferencia,
        [this](const dadosPontoReferencia &ponto) { m_conf->insPontoReferencia(ponto); },
        &comandos::getPontosReferenciaOk);
}
