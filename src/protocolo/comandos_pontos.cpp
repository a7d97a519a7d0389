/*
 * Handles the answers about reference points and their groups: ids of what was just saved, lists
 * of groups and of a group's points, a vehicle's current group, and result messages. Nothing is
 * stored here; what is read leaves in signals. Handlers of the same shape share a helper,
 * anunciarGrupoGravado() for saved groups and lerMensagemGrupoVeiculos() for messages, and pass in
 * their own Q_FUNC_INFO so that it names the handler and not the helper.
 */
#include "protocolo/comandos.h"

#include "comum/eventoservidor.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/tcpclient.h"

#include <array>
#include <functional>

// Answers of the reference points and point groups family. The reference-point list is
// stored with the other registration lists; groups travel in the answer signals only.

namespace {

// Bytes for a result message, terminating zero included, which leaves room for 4095 characters.
constexpr size_t TAM_MENSAGEM_GRUPO = 4096;

struct elementoGrupoPontos
{
    uint32_t grpooid = 0;
    char nome[TAM_TEXTO] = {};
    uint8_t alvo = 0;

    // Parameters 2 and 3 are the server's own: read and dropped.
    std::array<destinoParametro, 5> destinos()
    {
        // The two empty destinations keep the count right: without them alvo would take the third
        // value instead of the fifth.
        return {{grpooid, nome, destinoParametro(), destinoParametro(), alvo}};
    }
};

// ack_getPontosGrupo splits these four fields over four lists, so there is no record type to
// convert to.
struct elementoPontoGrupo
{
    uint32_t poreoid = 0;
    char nome[TAM_TEXTO] = {};
    char descricao[TAM_TEXTO] = {};
    char acao[TAM_TEXTO] = {};

    std::array<destinoParametro, 4> destinos() { return {{poreoid, nome, descricao, acao}}; }
};

} // namespace

int32_t comandos::ack_inserirPontoReferencia(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirPontoReferencia()");
    // The lambda is needed because the signal takes the id first and the ticket second, while
    // anunciarIdCriado() hands over the id alone.
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO, [&](uint32_t poreoid) {
        emit inserirPontoReferenciaOk(poreoid, nrTicket);
    });
}

// Serves both creating and changing a group: either answer ends in inserirGrupoOk, so a receiver
// cannot tell from the signal which of the two was done.
int32_t comandos::anunciarGrupoGravado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                       const char *metodo)
{
    return anunciarIdCriado(origem, nrComando, nrTicket, metodo, &comandos::inserirGrupoOk);
}

int32_t comandos::ack_inserirGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirGrupo()");
    return anunciarGrupoGravado(origem, nrComando, nrTicket, Q_FUNC_INFO);
}

int32_t comandos::ack_manipularGrupoPontoAlvo(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_manipularGrupoPontoAlvo()");
    return anunciarGrupoGravado(origem, nrComando, nrTicket, Q_FUNC_INFO);
}

// The three lists grow together, one entry per group, so the same index means the same group. A
// failed read goes to falhaLista() and no partial list is emitted.
int32_t comandos::ack_getGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getGrupo()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> grpooids;
    QStringList grponomes;
    QList<uint8_t> grpoalvos;
    if (!lista.lerTudo<elementoGrupoPontos>([&](const elementoGrupoPontos &e) {
            grpooids.append(e.grpooid);
            grponomes.append(QString::fromLatin1(e.nome));
            grpoalvos.append(e.alvo);
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getGrupoOk(nrTicket, grpooids, grponomes, grpoalvos);
    return 0;
}

int32_t comandos::ack_getPontosGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPontosGrupo()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> poreoids;
    QStringList porenomes;
    QStringList poredescricoes;
    QStringList poreacoes;
    if (!lista.lerTudo<elementoPontoGrupo>([&](const elementoPontoGrupo &e) {
            poreoids.append(e.poreoid);
            porenomes.append(QString::fromLatin1(e.nome));
            poredescricoes.append(QString::fromLatin1(e.descricao));
            poreacoes.append(QString::fromLatin1(e.acao));
        }))
        return falhaLista(origem, nrComando);
    // porenomes, poredescricoes and poreacoes share one type, so their order in the signal has to
    // be kept by hand.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getPontosGrupoOk(nrTicket, poreoids, porenomes, poredescricoes, poreacoes);
    return 0;
}

// Shows the group as a popup event, which carries no ticket. The id is read only because it
// precedes the name. With id and name lidos is 2 and the name is shown; with 1, or even 0, the
// text says that there is no group.
int32_t comandos::ack_getGrupoAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getGrupoAtual()");
    uint32_t grpooid = 0;
    char nome[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({grpooid, nome});
    if (origem->fluxoPerdido())
        return -1;
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    // A vehicle without a group answers with its id alone.
    const QString texto
        = lidos >= 2 ? QString::fromLatin1(nome) : tr("Nenhum grupo de pontos embarcado.");
    emit novoEvento(EventoServidor::Popup, {tr("Grupo Atual"), texto});
    return 0;
}

int32_t comandos::ack_getPontoReferencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getPontoReferencia()");
    // Zeroed at the start, so an answer without a name yields an empty string below instead of
    // undefined bytes.
    char nome[TAM_TEXTO] = {};
    const int32_t lidos = origem->parser({nome});
    if (origem->fluxoPerdido())
        return -1;
    // Without the name the requester still hears back, with an empty one.
    if (lidos < 1)
        VELTO_LOG(SDebug::Rede, " ack_getPontoReferencia ret = %d\n", lidos);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getPontoReferenciaOk(nrTicket, QString::fromLatin1(nome));
    return 0;
}

// Reads one text and emits it through the signal passed as a member pointer, which must have
// exactly the parameters ticket and text. Without the text it returns 1 and emits nothing, unlike
// ack_getPontoReferencia.
int32_t comandos::lerMensagemGrupoVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                           const char *metodo,
                                           void (comandos::*sinal)(uint16_t, QString))
{
    char mensagem[TAM_MENSAGEM_GRUPO] = {};
    const int32_t lidos = origem->parser({mensagem});
    if (origem->fluxoPerdido())
        return -1;
    if (lidos < 1)
        return 1;
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, QString::fromLatin1(mensagem));
    return 0;
}

// Differs from ack_desembarcarGrupoPontosMulti only in the signal handed over, so a change to how
// the message is read belongs in lerMensagemGrupoVeiculos() and reaches both.
int32_t comandos::ack_embarcarGrupoPontosMulti(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_embarcarGrupoPontosMulti()");
    return lerMensagemGrupoVeiculos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                    &comandos::embarcarGrupoPontosMultiOk);
}

int32_t comandos::ack_desembarcarGrupoPontosMulti(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_desembarcarGrupoPontosMulti()");
    return lerMensagemGrupoVeiculos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                    &comandos::desembarcarGrupoPontosMultiOk);
}
