/*
 * Decodes the server's answers about embedded actions and layouts and hands them on, either to the
 * session store through m_conf or straight to listeners as signals. List answers go through
 * element structs: destinos() tells the parser where each parameter lands, and registro() or
 * linha() turns the raw Latin-1 buffers into Qt values. The handlers that read their answer
 * themselves do so before they ask respondePedido(), so an answer to a ticket that is no longer
 * pending is still taken off the stream and the next packet starts where it should.
 */
#include "protocolo/comandos.h"

#include "comum/eventoservidor.h"
#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <array>

// Answers of the embedded actions family: the macro terminals' actions and the KRV410
// actions and layouts.

namespace {

// The page of a vehicle's current KRV410 action: 4095 bytes and the terminator.
constexpr size_t TAM_HTML = 4096;

struct acaoEmbarcada
{
    uint32_t acemoid;
    QString acemnome;
    QString acemlogin;
};

// The raw form of one listed action. Its buffers start zeroed, so registro() finds a terminated
// text even in a field the parser never filled.
struct elementoAcaoEmbarcada
{
    uint32_t acemoid = 0;
    char acemnome[TAM_TEXTO] = {};
    char acemlogin[TAM_TEXTO] = {};

    // The parser writes through these entries into this very object, so they are good only while
    // the element stays where it is. Their order is that of the parameters in the answer: swapping
    // the two texts would still compile and would exchange name and login.
    std::array<destinoParametro, 3> destinos() { return {{acemoid, acemnome, acemlogin}}; }
    // Each text is copied up to its first NUL, so the record no longer depends on the element's
    // buffers.
    acaoEmbarcada registro() const
    {
        return {acemoid, QString::fromLatin1(acemnome), QString::fromLatin1(acemlogin)};
    }
};

// A KRV410 action as the facade stores it, with the layout that links it (0: none).
struct acaoKRV410
{
    uint32_t laemoid;
    uint32_t aemoid;
    QString aemnome;
    uint16_t aemtempo;
    QString aemcondicao;
    QString aemacao;
};

// The action list carries ids and names only.
struct elementoAcaoKRV410
{
    uint32_t aemoid = 0;
    char aemnome[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{aemoid, aemnome}}; }
    acaoKRV410 registro() const
    {
        // What the list does not carry is filled with 0 and null strings, and so is the link:
        // action 7 named "X" becomes {0, 7, "X", 0, null, null}. The detail answer supplies the
        // rest later.
        return {0, aemoid, QString::fromLatin1(aemnome), 0, QString(), QString()};
    }
};

// A whole action, in the order of the insertion request; the reserved byte is dropped.
struct elementoDetalheAcaoKRV410
{
    uint32_t aemoid = 0;
    char aemnome[TAM_TEXTO] = {};
    // Nobody uses the value, but the parameter needs a destination of its own: without it the
    // condition would be filled from the reserved byte and every later field would shift by one.
    uint8_t reservado = 0;
    char aemcondicao[TAM_TEXTO] = {};
    char aemacao[TAM_TEXTO] = {};
    uint16_t aemtempo = 0;

    std::array<destinoParametro, 6> destinos()
    {
        return {{aemoid, aemnome, reservado, aemcondicao, aemacao, aemtempo}};
    }
    acaoKRV410 registro() const
    {
        // The record's order is not that of destinos(): aemtempo is read last but stands fourth
        // here, and the leading 0 says that no layout links the action.
        return {0,
                aemoid,
                QString::fromLatin1(aemnome),
                aemtempo,
                QString::fromLatin1(aemcondicao),
                QString::fromLatin1(aemacao)};
    }
};

// A whole action preceded by the layout it belongs to.
struct elementoAcaoDoLayoutKRV410
{
    uint32_t laemoid = 0;
    elementoDetalheAcaoKRV410 acao;

    std::array<destinoParametro, 7> destinos()
    {
        // Spells out the nested action's fields so that the parser sees seven parameters in a row.
        // The last six must keep the order of elementoDetalheAcaoKRV410::destinos(), so a change
        // there has to be repeated here.
        return {{laemoid, acao.aemoid, acao.aemnome, acao.reservado, acao.aemcondicao, acao.aemacao,
                 acao.aemtempo}};
    }
    acaoKRV410 registro() const
    {
        // The nested element knows no layout and yields laemoid 0, which is then replaced by the
        // one read in front of it.
        acaoKRV410 r = acao.registro();
        r.laemoid = laemoid;
        return r;
    }
};

// Shared by the list, detail and layout detail handlers. Whether the action is stored with a link
// depends only on a.laemoid, which the first two leave at 0.
void guardarAcao(cliConf *conf, const acaoKRV410 &a)
{
    conf->insAcaoEmbarcadaKRV410(a.laemoid, a.aemoid, a.aemnome, a.aemtempo, a.aemcondicao,
                                 a.aemacao);
}

struct layoutKRV410
{
    uint32_t laemoid;
    QString laemnome;
};

struct elementoLayoutKRV410
{
    uint32_t laemoid = 0;
    char laemnome[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{laemoid, laemnome}}; }
    layoutKRV410 registro() const { return {laemoid, QString::fromLatin1(laemnome)}; }
};

// The first element of the answer about a vehicle's layout: the last embark's status.
struct elementoStatusEmbarque
{
    uint8_t status = 0;
    char data[TAM_DATA_EMBARQUE] = {};

    // There is no registro() because the header is not stored: both values go directly into the
    // signal.
    std::array<destinoParametro, 2> destinos() { return {{status, data}}; }
};

struct elementoAcaoNoVeiculo
{
    char texto[TAM_TEXTO] = {};
    uint32_t aemoid = 0;
    char aemnome[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{texto, aemoid, aemnome}}; }
    // One row of three text columns, with the id written in decimal: "x", 12 and "y" give {"x",
    // "12", "y"}.
    QStringList linha() const
    {
        return {QString::fromLatin1(texto), QString::number(aemoid), QString::fromLatin1(aemnome)};
    }
};

} // namespace

// Reads the id that an insertion answer brings and fails if the parameter is missing or the stream
// was lost. It neither checks the ticket nor emits, so each caller still has to ask
// respondePedido() and chooses its own signals.
bool comandos::lerIdInserido(tcpClient *origem, uint16_t nrComando, const char *metodo,
                             uint32_t *id)
{
    const int32_t lidos = origem->parser({*id});
    if (lidos >= 1 && !origem->fluxoPerdido())
        return true;
    VELTO_LOG_EM(metodo, SDebug::Rede, " comando =%u ret =%d\n", unsigned(nrComando), lidos);
    return false;
}

// --- embedded actions of the macro terminals

int32_t comandos::ack_insAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_insAcaoEmbarcada()");
    uint32_t acemoid = 0;
    if (!lerIdInserido(origem, nrComando, Q_FUNC_INFO, &acemoid))
        return -1;
    // Asked once for both signals, so a slot that settles the ticket on the first one cannot
    // suppress the second.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket)) {
        emit insAcaoEmbarcadaOk(nrTicket, acemoid);
        emit comandoAceito(nrComando, nrTicket);
    }
    return 0;
}

int32_t comandos::ack_delAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_delAcaoEmbarcada()");
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return -1;
    // This answer brings no data the handler uses, so the ticket alone tells the listeners which
    // deletion succeeded.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket)) {
        emit comandoAceito(nrComando, nrTicket);
        emit excluirAcaoEmbarcadaOk(nrTicket);
    }
    return 0;
}

int32_t comandos::ack_getAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAcaoEmbarcada()");
    // The clearing method passed here is what makes the answer replace the stored list instead of
    // adding to it.
    return substituirTabela<elementoAcaoEmbarcada>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAcaoEmbarcada,
        [this](const acaoEmbarcada &a) {
            m_conf->insAcaoEmbarcada(a.acemoid, a.acemnome, a.acemlogin);
        },
        &comandos::getAcaoEmbarcadaOk);
}

int32_t comandos::ack_getAcaoEmbarcadaDetalhe(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAcaoEmbarcadaDetalhe()");
    constexpr int SLOTS = 4;
    char nome[TAM_TEXTO] = {};
    uint8_t tempo[SLOTS] = {};
    char condicao[SLOTS][TAM_TEXTO] = {};
    char acao[SLOTS][TAM_TEXTO] = {};
    // One name and then time, condition and action for each slot in turn, 1 + 3 * 4 = 13
    // destinations. The arrays are grouped by field but the answer by slot, hence the list written
    // out by hand; a change to SLOTS has to be followed here and in the signal below.
    const std::array<destinoParametro, 1 + 3 * SLOTS> destinos{
        {nome, tempo[0], condicao[0], acao[0], tempo[1], condicao[1], acao[1], tempo[2],
         condicao[2], acao[2], tempo[3], condicao[3], acao[3]}};
    const int32_t lidos = origem->parser(destinos.data(), destinos.size());
    if (origem->fluxoPerdido())
        return -1;
    // All 13 parameters are required: with 12 the last action text would be missing, and the
    // answer is given up instead of being announced with a hole in it.
    if (lidos < int32_t(destinos.size())) {
        VELTO_LOG(SDebug::Rede, " getAcaoEmbarcadaDetalhe erro ret = %d\n", lidos);
        return -1;
    }
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    const auto texto = [](const char *t) { return QString::fromLatin1(t); };
    emit getAcaoEmbarcadaDetalheOk(nrTicket, texto(nome), tempo[0], texto(condicao[0]),
                                   texto(acao[0]), tempo[1], texto(condicao[1]), texto(acao[1]),
                                   tempo[2], texto(condicao[2]), texto(acao[2]), tempo[3],
                                   texto(condicao[3]), texto(acao[3]));
    return 0;
}

int32_t comandos::ack_getAcaoEmbarcadaAtual(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAcaoEmbarcadaAtual()");
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};
    // The id is read only because it stands before the name; the popup shows the name alone.
    const int32_t lidos = origem->parser({id, nome});
    if (origem->fluxoPerdido())
        return -1;
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    // A vehicle without an action gets an answer without its name.
    const QString texto = lidos >= 2 ? QString::fromLatin1(nome) : tr("Nenhuma Ação Embarcada.");
    // The result takes the road of a server popup, as a title and a text, and has no signal of its
    // own.
    emit novoEvento(EventoServidor::Popup, {tr("Ação Embarcada Atual"), texto});
    return 0;
}

// --- KRV410 actions and layouts

int32_t comandos::ack_insAcaoEmbarcadaKRV410(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_insAcaoEmbarcadaKRV410()");
    uint32_t aemoid = 0;
    if (!lerIdInserido(origem, nrComando, Q_FUNC_INFO, &aemoid))
        return -1;
    // Only the new id is announced; unlike ack_insAcaoEmbarcada(), this handler does not emit
    // comandoAceito.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit insAcaoEmbarcadaKRV410Ok(nrTicket, aemoid);
    return 0;
}

int32_t comandos::ack_getAcaoEmbarcadaKRV410(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAcaoEmbarcadaKRV410()");
    // Each listed action is stored with laemoid 0 and without time, condition or text, because
    // elementoAcaoKRV410 has none to give.
    return substituirTabela<elementoAcaoKRV410>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAcaoEmbarcadaKRV410,
        [this](const acaoKRV410 &a) { guardarAcao(m_conf, a); },
        &comandos::getAcaoEmbarcadaKRV410Ok);
}

// Adds to the actions, or updates them, without emptying the table.
int32_t comandos::ack_getAcaoEmbarcadaDetalheKRV410(tcpClient *origem, uint16_t nrComando,
                                                    uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAcaoEmbarcadaDetalheKRV410()");
    // The nullptr stands where the other handlers pass their clearing method, so actions missing
    // from this answer stay in the store.
    return substituirTabela<elementoDetalheAcaoKRV410>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, nullptr,
        [this](const acaoKRV410 &a) { guardarAcao(m_conf, a); },
        &comandos::getAcaoEmbarcadaDetalheKRV410Ok);
}

int32_t comandos::ack_getAcaoEmbarcadaAtualKRV410(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    char html[TAM_HTML] = {};
    const int32_t lidos = origem->parser({html});
    if (origem->fluxoPerdido())
        return -1;
    // An answer without the page returns 1, which keeps it apart from the -1 of a lost stream.
    if (lidos < 1)
        return 1;
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getAcaoEmbarcadaAtualKRV410Ok(nrTicket, QString::fromLatin1(html));
    return 0;
}

// A new layout list makes every stored link stale: the facade empties the links too.
int32_t comandos::ack_getLayoutAcaoEmbarcadaKRV410(tcpClient *origem, uint16_t nrComando,
                                                   uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAcaoEmbarcadaKRV410()");
    return substituirTabela<elementoLayoutKRV410>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparLayoutAcaoEmbarcadaKRV410,
        [this](const layoutKRV410 &l) {
            m_conf->insLayoutAcaoEmbarcadaKRV410(l.laemoid, l.laemnome);
        },
        &comandos::getLayoutAcaoEmbarcadaKRV410Ok);
}

// The first chunk opens with the status of the last embark; every other element is a row.
int32_t comandos::ack_getLayoutAcaoEmbarcadaAtualKRV410(tcpClient *origem, uint16_t nrComando,
                                                        uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAcaoEmbarcadaAtualKRV410()");
    // The list is read here and not through substituirTabela() because its rows are not stored:
    // they are collected in memory and leave with the signal.
    leitorLista lista(origem, Q_FUNC_INFO);
    elementoStatusEmbarque status;
    QList<QStringList> linhas;
    // A list that breaks off halfway is dropped with the rows gathered so far, and falhaLista()
    // gives up the stream.
    if (!lista.lerTudoComCabecalho<elementoStatusEmbarque, elementoAcaoNoVeiculo>(
            status, [&](const elementoAcaoNoVeiculo &e) { linhas.append(e.linha()); }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutAcaoEmbarcadaAtualKRV410Ok(nrTicket, linhas, char(status.status),
                                                 QString::fromLatin1(status.data));
    return 0;
}

// After it the links hold the members of this one layout: every stored link goes first.
int32_t comandos::ack_getLayoutAcaoEmbarcadaDetalheKRV410(tcpClient *origem, uint16_t nrComando,
                                                          uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutAcaoEmbarcadaDetalheKRV410()");
    // The clearing method differs by one word from the one for the layout list. Exchanging them
    // would make a request for one layout's members empty the list of layouts.
    return substituirTabela<elementoAcaoDoLayoutKRV410>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparLayoutAcaoKRV410,
        [this](const acaoKRV410 &a) { guardarAcao(m_conf, a); },
        &comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok);
}
