/*
 * Decodes the answers about layouts, groups, messages, relations, areaSeta records and embarked
 * guides. Most handlers give repassarLista two callbacks: one turns an element struct into an
 * entry of a local container, the other emits the signal with that container. ack_iuGrupoRotograma
 * walks the chunks itself because it takes one element from each, and ack_iuLayoutRotograma parses
 * a single block with no list around it. Where an answer is announced here, respondePedido or the
 * shared reader stands between the reading and the signal.
 */
#include "protocolo/comandos.h"

#include "comum/areaseta.h"
#include "comum/gruporotograma.h"
#include "comum/relacaogrupopontoarea.h"
#include "comum/rotogramaembarque.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/repasselista.h"
#include "protocolo/tcpclient.h"

#include <QVector>

#include <array>
#include <cstring>

// Answers of the spoken route guide. Nothing is stored: each answer is read whole and handed
// to the windows in its signal, whose containers live until the handler returns.

namespace {

// The kind text of a link holds at most 49 bytes.
constexpr size_t TAM_TIPO_ITEM = 50;
// A group element: id, layout, name, the ten actions in the order of the actions request,
// and the eleventh field.
constexpr int32_t CAMPOS_GRUPO = 14;

// Serves both the layout lists and the single block of ack_iuLayoutRotograma, so changing its
// fields changes how both answers are read.
struct elementoIdNome
{
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{id, nome}}; }
};

struct elementoGrupo
{
    uint32_t id = 0;
    uint32_t idLayout = 0;
    char nome[TAM_TEXTO] = {};
    acoesEmbarcadas a;

    // CAMPOS_GRUPO sizes this array and is also the count ack_iuGrupoRotograma demands, so a new
    // field needs both changed together. One entry too many does not compile, but one too few
    // does: the last destination is then default-made and tied to no field.
    std::array<destinoParametro, CAMPOS_GRUPO> destinos()
    {
        return {{id, idLayout, nome, a.velEntradaSeco, a.velEntradaChuva, a.tempoAtivacao,
                 a.audioEntrada, a.limiteEntradaLigado, a.velSaidaSeco, a.velSaidaChuva,
                 a.audioSaida, a.limiteSaidaLigado, a.restaurarPadrao, a.complemento}};
    }
    grupoRotograma registro() const
    {
        grupoRotograma g;
        // Names are decoded as UTF-8 here, while ack_getMensagensRotogramas decodes its texts as
        // Latin-1. Swapping the two would garble accented letters.
        g.nome = QString::fromUtf8(nome);
        g.idLayout = idLayout;
        g.id = id;
        g.acoes = a;
        return g;
    }
};

struct elementoMensagem
{
    uint32_t id = 0;
    uint8_t tipo = 0;
    char texto[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{id, tipo, texto}}; }
};

struct elementoRelacao
{
    uint32_t grupoId = 0;
    uint32_t itemId = 0;
    uint8_t tipoItem = 0;
    char tipo[TAM_TIPO_ITEM] = {};

    std::array<destinoParametro, 4> destinos() { return {{grupoId, itemId, tipoItem, tipo}}; }
    RelacaoGrupoPontoArea registro() const
    {
        // The braces fill the record by position, and its order is not the wire order. An element
        // read as group 3, item 7, tipoItem 1 and text "x" becomes {3, 1, "x", 7}.
        return {grupoId, tipoItem, QString::fromUtf8(tipo), itemId};
    }
};

// Reads straight into an areaSeta, so no registro() is needed: the handler copies s as it stands.
// The fourteen destinations are four leading fields, five valores, opcao and four reais.
struct elementoSeta
{
    areaSeta s;

    std::array<destinoParametro, 14> destinos()
    {
        return {{s.id, s.sentido, s.numero, s.angulo, s.valores[0], s.valores[1], s.valores[2],
                 s.valores[3], s.valores[4], s.opcao, s.reais[0], s.reais[1], s.reais[2],
                 s.reais[3]}};
    }
};

struct elementoEmbarque
{
    uint32_t chave = 0;
    char primeiro[TAM_TEXTO] = {};
    char segundo[TAM_TEXTO] = {};
    uint32_t valores[4] = {};

    std::array<destinoParametro, 7> destinos()
    {
        return {{chave, primeiro, segundo, valores[0], valores[1], valores[2], valores[3]}};
    }
    // Leaves chave out of the record. The handler uses it as the map key, which is the only place
    // a slot can find it.
    rotogramaEmbarque registro() const
    {
        rotogramaEmbarque r;
        r.primeiroTexto = QString::fromUtf8(primeiro);
        r.segundoTexto = QString::fromUtf8(segundo);
        // Copies as many bytes as the target array has, so rotogramaEmbarque::valores must hold no
        // more than the four uint32_t values of this element.
        std::memcpy(r.valores, valores, sizeof r.valores);
        return r;
    }
};

} // namespace

// Shared by the two layout lists, which have the same elements and differ only in the signal. The
// signal takes the map by reference, so slots work on this local and may not keep a reference to
// it after they return.
int32_t comandos::lerLayoutsRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                      const char *metodo, void (comandos::*sinal)(MapIntStr &))
{
    MapIntStr layouts;
    // Both callbacks capture locals by reference, so they have to run before repassarLista
    // returns. The same holds for the other handlers that use it.
    return repassarLista<elementoIdNome>(
        origem, nrComando, nrTicket, metodo,
        [&](const elementoIdNome &e) { layouts.insert(e.id, QString::fromUtf8(e.nome)); },
        [&] { emit(this->*sinal)(layouts); });
}

int32_t comandos::ack_getRotogramas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getRotogramas()");
    return lerLayoutsRotograma(origem, nrComando, nrTicket, Q_FUNC_INFO,
                               &comandos::getRotogramasOk);
}

int32_t comandos::ack_getLayoutRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getLayoutRotograma()");
    return lerLayoutsRotograma(origem, nrComando, nrTicket, Q_FUNC_INFO,
                               &comandos::getLayoutRotogramaOK);
}

// Announces one layout from a single block. A lost stream gives -1, while a short block gives 0
// without a signal.
int32_t comandos::ack_iuLayoutRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_iuLayoutRotograma()");
    elementoIdNome layout;
    auto destinos = layout.destinos();
    const int32_t lidos = origem->parser(destinos.data(), destinos.size());
    // Tested before the count, so a lost stream is reported as a failure even when both values had
    // arrived.
    if (origem->fluxoPerdido())
        return -1;
    // A block without the id or the name says nothing, and nothing is announced.
    if (lidos >= 2 && respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit iuLayoutRotogramaOk(layout.id, QString::fromUtf8(layout.nome));
    return 0;
}

// Collects at most one group per chunk, then emits one signal per group, not one for the whole
// list. An answer with no whole group emits nothing and still returns 0.
int32_t comandos::ack_iuGrupoRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_iuGrupoRotograma()");
    leitorLista lista(origem, Q_FUNC_INFO);
    if (!lista.lerQuantidade())
        return falhaLista(origem, nrComando);
    // Only the first element of each chunk counts, and only when it is whole; the groups are
    // announced once the whole answer has been read.
    QVector<grupoRotograma> grupos;
    for (uint32_t i = 0; i < lista.quantidade(); ++i) {
        if (!lista.lerChunk())
            return falhaLista(origem, nrComando);
        // Made anew for each chunk, so that fields a short element does not reach cannot show the
        // values of the chunk before.
        elementoGrupo elemento;
        auto destinos = elemento.destinos();
        // The count must be exact: 14 fields make a group and 13 drop it without failing the
        // answer. With three chunks whose second is short, two signals follow.
        if (origem->get_next_element(destinos.data(), destinos.size()) == CAMPOS_GRUPO)
            grupos.append(elemento.registro());
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    // The loop variable is a non-const reference into grupos, so a slot that takes its argument by
    // reference works on the stored group itself.
    for (grupoRotograma &grupo : grupos)
        emit iuGrupoRotogramaOk(grupo);
    return 0;
}

int32_t comandos::ack_getGruposRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getGruposRotograma()");
    GruposRotograma grupos;
    // The id is used as the key and is also kept inside the record, so a group taken out of the
    // container still knows its id.
    return repassarLista<elementoGrupo>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoGrupo &e) { grupos.insert(e.id, e.registro()); },
        [&] { emit getGruposRotogramaOk(grupos); });
}

int32_t comandos::ack_getMensagensRotogramas(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getMensagensRotogramas()");
    MapIntStr entrada;
    MapIntStr saida;
    // 'R' is spoken on entering, 'r' on leaving, 'C' on both; other kinds are not spoken.
    return repassarLista<elementoMensagem>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoMensagem &e) {
            const QString texto = QString::fromLatin1(e.texto);
            // The two tests are independent, not an if and else, because 'C' has to pass both.
            // Elements 1 'R', 2 'r' and 3 'C' leave ids 1 and 3 in entrada and 2 and 3 in saida. A
            // message of another kind is read and dropped.
            if (e.tipo == 'R' || e.tipo == 'C')
                entrada.insert(e.id, texto);
            if (e.tipo == 'r' || e.tipo == 'C')
                saida.insert(e.id, texto);
        },
        [&] { emit getMensagensRotogramasOk(entrada, saida); });
}

int32_t comandos::ack_getPontosAreasRotograma(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getPontosAreasRotograma()");
    // Appending keeps several relations of the same group, in arrival order; a map keyed by
    // grupoId would hold just one of them.
    QList<RelacaoGrupoPontoArea> relacoes;
    return repassarLista<elementoRelacao>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoRelacao &e) { relacoes.append(e.registro()); },
        [&] { emit getPontosAreasRotogramaOk(relacoes); });
}

int32_t comandos::ack_getAreaSetas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAreaSetas()");
    QList<areaSeta> setas;
    return repassarLista<elementoSeta>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, [&](const elementoSeta &e) { setas.append(e.s); },
        [&] { emit getAreaSetasOK(setas); });
}

int32_t comandos::ack_getLayoutRotogramaEmbarcado(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getLayoutRotogramaEmbarcado()");
    // A later element with the same key replaces the earlier one.
    QMap<uint32_t, rotogramaEmbarque> embarques;
    return repassarLista<elementoEmbarque>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [&](const elementoEmbarque &e) { embarques.insert(e.chave, e.registro()); },
        [&] { emit getRotogramaEmbarqueOk(embarques); });
}

// Only chooses the signal and passes its own name: lerAutenticacaoArea does the reading, and its
// return value becomes that of the handler.
int32_t comandos::ack_autenticacaoAreaSetas(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_autenticacaoAreaSetas()");
    return lerAutenticacaoArea(origem, nrComando, nrTicket, Q_FUNC_INFO,
                               &comandos::autenticacaoAreaSetasOk);
}
