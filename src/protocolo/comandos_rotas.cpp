/*
 * Turns the answers about routes, route points and embedded routes into signals of comandos. Each
 * element struct offers destinos(), which lists its fields in wire order, and the list readers
 * fill the struct through it, element after element. Results wait in local variables until the
 * list has been read, and respondePedido then decides whether they may be announced. Only the
 * route points pass through m_conf, inside a transacaoLoja. The four confirmations about embedded
 * routes share one reader and differ only in the signal they name.
 */
#include "protocolo/comandos.h"

#include "comum/dadosrotas.h"
#include "comum/limitesrequisicao.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/repasselista.h"
#include "protocolo/tcpclient.h"
#include "protocolo/transacaoloja.h"
#include "sessao/cliconf.h"

#include <QVector>

#include <array>
#include <cstring>
#include <limits>

// Answers of the routes and embedded routes family.

namespace {

struct elementoPontoRota
{
    uint16_t ponindice = 0;
    char ponnome[TAM_TEXTO] = {};
    uint32_t ponraio = 0;
    double ponlatitude = 0;
    double ponlongitude = 0;

    // The reader writes through these destinations into this object's own fields, so the array
    // must not outlive the element. Their order is the wire order: swapping two entries would put
    // values in the wrong fields without any error.
    std::array<destinoParametro, 5> destinos()
    {
        return {{ponindice, ponnome, ponraio, ponlatitude, ponlongitude}};
    }
};

// Takes MAX_PONTOS_ROTA - 1 as the highest index. The uint16_t field reaches 65535, so a limit of
// 65536 still compiles and 65537 stops the build.
static_assert(MAX_PONTOS_ROTA - 1
                  <= std::numeric_limits<decltype(elementoPontoRota::ponindice)>::max(),
              "a route holds no more points than their index orders");

// A point waiting for the end of the list. It holds the name as a QString, so the waiting points
// do not each carry a TAM_TEXTO buffer.
struct pontoRotaLido
{
    uint16_t ponindice;
    QString ponnome;
    uint32_t ponraio;
    double ponlatitude;
    double ponlongitude;
};

struct elementoRotaEmbarcada
{
    uint32_t idRota = 0;
    char rtenome[TAM_TEXTO] = {};
    uint32_t rtetolerancia = 0;
    uint8_t rtereacao = 0;
    uint8_t rtedisponivel = 0;
    uint32_t geroid = 0;
    uint32_t clioid = 0;

    // The risk manager comes before the client on the wire.
    std::array<destinoParametro, 7> destinos()
    {
        return {{idRota, rtenome, rtetolerancia, rtereacao, rtedisponivel, geroid, clioid}};
    }
    DadosRotas registro() const
    {
        DadosRotas r;
        r.idRota = idRota;
        // The copy length is the size of the target, so DadosRotas::rtenome must not be larger
        // than the TAM_TEXTO bytes of the source; otherwise the copy would read past it.
        std::memcpy(r.rtenome, rtenome, sizeof r.rtenome);
        // A name that fills the target is cut by the copy and would arrive without its terminator,
        // so the last byte is set by hand.
        r.rtenome[sizeof r.rtenome - 1] = '\0';
        r.rtetolerancia = rtetolerancia;
        r.rtereacao = rtereacao;
        r.rtedisponivel = rtedisponivel;
        r.clioid = clioid;
        r.geroid = geroid;
        return r;
    }
};

struct elementoConfirmacao
{
    uint32_t resultado = 0;

    std::array<destinoParametro, 1> destinos() { return {{resultado}}; }
};

} // namespace

int32_t comandos::ack_inserirRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirRota()");
    // The new id is not passed on: the register asks for the list again.
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO, [](uint32_t) {});
}

// Works in three steps: read the whole list, check the request, then store and announce. A list
// that fails halfway therefore leaves m_conf untouched, and an answer that respondePedido refuses
// ends with 0 after being read but not stored.
int32_t comandos::ack_getPontosRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPontosRota()");
    const char *metodo = Q_FUNC_INFO;
    leitorLista lista(origem, metodo);
    QVector<pontoRotaLido> pontos;
    if (!lista.lerTudo<elementoPontoRota>([&](const elementoPontoRota &e) {
            pontos.append({e.ponindice, QString::fromLatin1(e.ponnome), e.ponraio, e.ponlatitude,
                           e.ponlongitude});
        }))
        return falhaLista(origem, nrComando);
    if (!respondePedido(metodo, nrComando, nrTicket))
        return 0;

    // The route id is the first value its request kept.
    const QVariantList guardados = m_conf->getComando(nrTicket).parametros.toList();
    // first() may not be called on an empty list, so a request without kept parameters yields
    // route id 0.
    const uint32_t rotoid = guardados.isEmpty() ? 0 : guardados.first().toUInt();
    // The window empties the table before asking; the answer only appends.
    transacaoLoja transacao(m_conf);
    for (const pontoRotaLido &p : qAsConst(pontos))
        m_conf->insPontoRota(p.ponindice, p.ponnome, p.ponraio, p.ponlatitude, p.ponlongitude);
    // Confirmed after the last insertion and before the signals, so a directly connected slot that
    // reads the points runs after the whole set has gone in.
    transacao.confirmar();
    emit getPontosRotaOk(nrTicket, rotoid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// The list is not stored: the register copies what it shows while the signal is emitted.
int32_t comandos::ack_getRotasEmbarcadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRotasEmbarcadas()");
    // The signal carries the address of this local list, so slots must be connected directly: a
    // queued one would run after the handler has returned.
    QList<DadosRotas> rotas;
    return repassarLista<elementoRotaEmbarcada>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoRotaEmbarcada &e) { rotas.append(e.registro()); },
        [&] { emit getRotasEmbarcadasOk(&rotas); });
}

// Reads one result per chunk and announces the last one obtained. A list with no chunks still
// emits the signal, with 0. The caller supplies the signal as a member pointer and its own name in
// metodo.
int32_t comandos::lerConfirmacaoRotaEmbarcada(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket, const char *metodo,
                                              void (comandos::*sinal)(uint32_t &))
{
    leitorLista lista(origem, metodo);
    uint32_t resultado = 0;
    if (!lista.lerQuantidade())
        return falhaLista(origem, nrComando);
    for (uint32_t i = 0; i < lista.quantidade(); ++i) {
        if (!lista.lerChunk())
            return falhaLista(origem, nrComando);
        // Only the chunk's first element counts; the chunk was read whole already.
        elementoConfirmacao elemento;
        auto destinos = elemento.destinos();
        // A negative return leaves the earlier result in place. If three chunks give 5, a negative
        // return and 7, resultado goes 5, 5, 7, and 7 is announced.
        if (origem->get_next_element(destinos.data(), destinos.size()) >= 0)
            resultado = elemento.resultado;
    }
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(resultado);
    return 0;
}

// Q_FUNC_INFO is expanded here and not in the shared reader, so the name handed on is that of the
// handler; the three handlers below do the same.
int32_t comandos::ack_delRotasEmbarcadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_delRotasEmbarcadas()");
    return lerConfirmacaoRotaEmbarcada(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                       &comandos::delRotasEmbarcadasOk);
}

int32_t comandos::ack_setRotasEmbarcadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_setRotasEmbarcadas()");
    return lerConfirmacaoRotaEmbarcada(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                       &comandos::setRotasEmbarcadasOk);
}

int32_t comandos::ack_embarcarRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_embarcarRota()");
    return lerConfirmacaoRotaEmbarcada(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                       &comandos::embarcarRotaOk);
}

int32_t comandos::ack_desembarcarRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_desembarcarRota()");
    return lerConfirmacaoRotaEmbarcada(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                       &comandos::desembarcarRotaOk);
}
