/*
 * Decodes the answers about point groups, QZT areas, audio messages and embarked points. Point
 * groups and area groups share three readers, which receive the signal to emit as a member
 * pointer, so that a handler only picks the signal. In lists, an element type offers its own
 * members as destinations, and its values are copied into parallel lists or into a table of
 * m_conf. Where a handler or shared reader here calls respondePedido, it does so once the answer
 * has been read; a refusal suppresses the signals but is not an error.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/leitorlista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <array>
#include <utility>

// Answers of the point-group configuration and layouts, and of the QZT family.

namespace {

// One text carries the names of all the groups; with 15 of them, the 14 separators alone take 42
// bytes.
constexpr size_t TAM_CONFIG = 4096;
constexpr size_t TAM_NOME_LAYOUT = 1024;
// The windows show one name field per numbered group.
constexpr int QUANTIDADE_GRUPOS = 15;
// Three characters long, so a name may contain a single "|" or "@" without being split.
const QString SEPARADOR_GRUPOS = QStringLiteral("@|@");

// Empty names are kept in place, and a text short of separators still gives one entry per
// group, so that a window can address every group without a bounds check of its own.
QStringList nomesGrupos(const QString &texto)
{
    // "A@|@@|@C" gives "A", an empty name and "C", and the loop then adds 12 empty names. An empty
    // text gives one empty name and 14 more.
    QStringList nomes = texto.split(SEPARADOR_GRUPOS, Qt::KeepEmptyParts, Qt::CaseSensitive);
    // Only fills up: a text with more than 15 names keeps them all, so the result has at least 15
    // entries, not exactly 15.
    while (nomes.size() < QUANTIDADE_GRUPOS)
        nomes.append(QString());
    return nomes;
}

// As in the other element types here, destinos() refers to the members of this very object. A copy
// made after the call would not receive the parsed values.
struct elementoLayout
{
    uint32_t id = 0;
    char nome[TAM_NOME_LAYOUT] = {};

    std::array<destinoParametro, 2> destinos() { return {{id, nome}}; }
};

// One row of a layout's detail, tying an id and its name to a group number.
struct elementoDetalheLayout
{
    uint32_t id = 0;
    char nome[TAM_NOME_LAYOUT] = {};
    uint16_t grupo = 0;

    std::array<destinoParametro, 3> destinos() { return {{id, nome, grupo}}; }
};

// The first two fields belong to the layout and the other three to the row's own point.
struct elementoLayoutAtual
{
    uint32_t lgpoid = 0;
    char nomeLayout[TAM_TEXTO] = {};
    uint32_t poreoid = 0;
    char nomePonto[TAM_TEXTO] = {};
    char nomeGrupo[TAM_TEXTO] = {};

    std::array<destinoParametro, 5> destinos()
    {
        return {{lgpoid, nomeLayout, poreoid, nomePonto, nomeGrupo}};
    }
};

struct elementoAreaQzt
{
    uint32_t areqztoid = 0;
    char areqztnome[TAM_TEXTO] = {};
    char areqztdescricao[TAM_TEXTO] = {};
    double areqztlatitude1 = 0;
    double areqztlongitude1 = 0;
    double areqztlatitude2 = 0;
    double areqztlongitude2 = 0;
    char areqztlogin[TAM_TEXTO] = {};
    char areqztdt_alteracao[TAM_TEXTO] = {};
    uint32_t areqztregra = 0;
    uint32_t areqztclasse = 0;

    // The order is that of the parameters in the answer, with each latitude before its longitude.
    // Since the four are all doubles, exchanging two of them would compile without a warning.
    std::array<destinoParametro, 11> destinos()
    {
        return {{areqztoid, areqztnome, areqztdescricao, areqztlatitude1, areqztlongitude1,
                 areqztlatitude2, areqztlongitude2, areqztlogin, areqztdt_alteracao, areqztregra,
                 areqztclasse}};
    }
    // Turns the Latin-1 buffers into QString and reduces the rule to a flag: 0 is false, and any
    // other value, such as 2, is true.
    dadosAreaQzt registro() const
    {
        return dadosAreaQzt(areqztoid, QString::fromLatin1(areqztnome),
                            QString::fromLatin1(areqztdescricao), areqztlatitude1, areqztlongitude1,
                            areqztlatitude2, areqztlongitude2, QString::fromLatin1(areqztlogin),
                            QString::fromLatin1(areqztdt_alteracao), areqztregra != 0,
                            areqztclasse);
    }
};

// Parameters 2 and 3 are the server's own and are read past; any after them are skipped.
struct elementoGrupoAreasQzt
{
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};

    std::array<destinoParametro, 4> destinos() { return {{id, nome, {}, {}}}; }
};

struct elementoAreaDoGrupo
{
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};
    char descricao[TAM_TEXTO] = {};

    std::array<destinoParametro, 3> destinos() { return {{id, nome, descricao}}; }
};

// An audio message or an embarked point: the id travels in 32 bits, the device keeps 16.
struct elementoIdNomeQzt
{
    uint32_t id = 0;
    char nome[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{id, nome}}; }
    // Keeps the low 16 bits: 70000 becomes 4464, and 65537 becomes 1. Ids that differ by a
    // multiple of 65536 end up equal.
    std::pair<uint16_t, QString> registro() const
    {
        return {uint16_t(id & 0xFFFF), QString::fromLatin1(nome)};
    }
};

} // namespace

// --- shared by the point groups and their QZT area twins

int32_t comandos::lerConfigGrupos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                  const char *metodo,
                                  void (comandos::*sinal)(uint16_t, QStringList))
{
    char texto[TAM_CONFIG] = {};
    const int32_t lidos = origem->parser({texto});
    // Leaves before respondePedido is asked, so a lost stream produces no signal, not even the
    // empty answer.
    if (origem->fluxoPerdido())
        return -1;
    // Asked once and kept, since both the empty and the filled answer depend on it.
    const bool responde = respondePedido(metodo, nrComando, nrTicket);
    // Without the text the window still gets its answer, empty, and the reader reports it.
    if (lidos < 1) {
        if (responde)
            emit(this->*sinal)(nrTicket, QStringList());
        // Differs from the -1 of a lost stream: the connection is still in step, only the text was
        // missing.
        return 1;
    }
    if (responde)
        emit(this->*sinal)(nrTicket, nomesGrupos(QString::fromLatin1(texto)));
    return 0;
}

// Reads id and name pairs into two parallel lists and emits them together through the given
// signal. An answer without rows gives two empty lists, which are still announced.
int32_t comandos::lerLayoutsGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                  const char *metodo,
                                  void (comandos::*sinal)(uint16_t, QStringList, QList<uint32_t>))
{
    leitorLista lista(origem, metodo);
    QStringList nomes;
    QList<uint32_t> ids;
    // When lerTudo fails, the rows gathered so far are dropped with the local lists, and
    // falhaLista decides the return value.
    if (!lista.lerTudo<elementoLayout>([&](const elementoLayout &e) {
            nomes.append(QString::fromLatin1(e.nome));
            ids.append(e.id);
        }))
        return falhaLista(origem, nrComando);
    // Asked after the list, so its elements have left the stream even if nobody is waiting for
    // them any more.
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, nomes, ids);
    return 0;
}

// Like lerLayoutsGrupo with a group number per row. The three lists must grow together, because
// receivers can match name, id and group only by index.
int32_t comandos::lerDetalheLayoutGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                        const char *metodo,
                                        void (comandos::*sinal)(uint16_t, QStringList,
                                                                QList<uint32_t>, QList<uint16_t>))
{
    leitorLista lista(origem, metodo);
    QStringList nomes;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    if (!lista.lerTudo<elementoDetalheLayout>([&](const elementoDetalheLayout &e) {
            nomes.append(QString::fromLatin1(e.nome));
            ids.append(e.id);
            grupos.append(e.grupo);
        }))
        return falhaLista(origem, nrComando);
    // The signal takes the names before the ids, although an element brings its id first.
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket, nomes, ids, grupos);
    return 0;
}

// --- point groups

int32_t comandos::ack_getConfigGrupoPonto(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getConfigGrupoPonto()");
    // Q_FUNC_INFO is expanded here, so the shared reader is given the name of this handler and not
    // its own.
    return lerConfigGrupos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                           &comandos::getConfigGrupoPontoOk);
}

int32_t comandos::ack_getLayoutsGrupoPonto(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutsGrupoPonto()");
    // Differs from ack_getLayoutsGrupoAreasQzt only in the signal, so a change to the reader
    // affects both families.
    return lerLayoutsGrupo(origem, nrComando, nrTicket, Q_FUNC_INFO,
                           &comandos::getLayoutsGrupoPontoOk);
}

int32_t comandos::ack_getDetalheLayoutGrupoPonto(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalheLayoutGrupoPonto()");
    return lerDetalheLayoutGrupo(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                 &comandos::getDetalheLayoutGrupoPontoOk);
}

// Every element repeats the layout; the last one read names it (0 and no name without rows).
int32_t comandos::ack_getLayoutGruposPontoAtual(tcpClient *origem, uint16_t nrComando,
                                                uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutGruposPontoAtual()");
    leitorLista lista(origem, Q_FUNC_INFO);
    uint32_t lgpoid = 0;
    QString nomeLayout;
    QList<uint32_t> ids;
    QStringList nomesPontos;
    // Hides the function nomesGrupos above for the rest of this method.
    QStringList nomesGrupos;
    if (!lista.lerTudo<elementoLayoutAtual>([&](const elementoLayoutAtual &e) {
            lgpoid = e.lgpoid;
            nomeLayout = QString::fromLatin1(e.nomeLayout);
            ids.append(e.poreoid);
            nomesPontos.append(QString::fromLatin1(e.nomePonto));
            nomesGrupos.append(QString::fromLatin1(e.nomeGrupo));
        }))
        return falhaLista(origem, nrComando);
    // The layout's id and name are sent once, beside three lists that share one index per point.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getLayoutGruposPontoAtualOk(nrTicket, lgpoid, nomeLayout, ids, nomesPontos,
                                         nomesGrupos);
    return 0;
}

// --- QZT areas and area groups

int32_t comandos::ack_getAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAreasQzt()");
    // Takes the method that empties the table, the insertion for one record and the signal to
    // emit. The element type supplies the record through registro().
    return substituirTabela<elementoAreaQzt>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAreasQzt,
        [this](const dadosAreaQzt &a) {
            // The arguments are matched by position, with the two corners given as latitude and
            // longitude in turn.
            m_conf->inserirAreaQzt(a.getAreqztoid(), a.getNome(), a.getDescricao(),
                                   a.getLatitude1(), a.getLongitude1(), a.getLatitude2(),
                                   a.getLongitude2(), a.getLogin(), a.getDtAlteracao(),
                                   a.getRegra(), a.getClasse());
        },
        &comandos::getAreasQztOk);
}

// Only the flag 1 lets the map drop its drawing; the acceptance follows in every case.
int32_t comandos::ack_inserirAtualizarAreaQzt(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirAtualizarAreaQzt()");
    uint32_t areqztoid = 0;
    uint8_t flag = 0;
    const int32_t lidos = origem->parser({areqztoid, flag});
    // Only the id is required. An answer without the flag leaves it at 0, so the acceptance is
    // emitted but inserirAtualizarAreasQztOk is not.
    if (lidos < 1 || origem->fluxoPerdido()) {
        VELTO_LOG(SDebug::Rede, " erro retorno = %d\n", lidos);
        return -1;
    }
    // Returns 0 because the answer was read properly; neither of the two signals follows.
    if (!respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        return 0;
    // This signal takes the id first and the ticket second, the reverse of the other signals here.
    // Both are integers, so exchanging them would still compile.
    if (flag == 1)
        emit inserirAtualizarAreasQztOk(areqztoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// The groups are not stored in m_conf: the receiver of the signal gets ids and names as parallel
// lists.
int32_t comandos::ack_getGrupoAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getGrupoAreasQzt()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> ids;
    QStringList nomes;
    if (!lista.lerTudo<elementoGrupoAreasQzt>([&](const elementoGrupoAreasQzt &e) {
            ids.append(e.id);
            nomes.append(QString::fromLatin1(e.nome));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getGrupoAreasQztOk(nrTicket, ids, nomes);
    return 0;
}

int32_t comandos::ack_inserirGrupoAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirGrupoAreasQzt()");
    return anunciarIdCriado(origem, nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::inserirGrupoAreasQztOk);
}

// The signal does not say which group the areas belong to; a receiver has to know it from the
// ticket of its request.
int32_t comandos::ack_getAreasQztGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getAreasQztGrupo()");
    leitorLista lista(origem, Q_FUNC_INFO);
    QList<uint32_t> ids;
    QStringList nomes;
    QStringList descricoes;
    if (!lista.lerTudo<elementoAreaDoGrupo>([&](const elementoAreaDoGrupo &e) {
            ids.append(e.id);
            nomes.append(QString::fromLatin1(e.nome));
            descricoes.append(QString::fromLatin1(e.descricao));
        }))
        return falhaLista(origem, nrComando);
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit getAreasQztGrupoOk(nrTicket, ids, nomes, descricoes);
    return 0;
}

// --- QZT audio messages, embarked points and point sequences

// Stored only: the windows read the table when they need it.
int32_t comandos::ack_getMensagemAudioQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    // registro() has already cut the id to 16 bits when the record reaches the insertion. The
    // nullptr stands where ack_getAreasQzt passes its signal.
    return substituirTabela<elementoIdNomeQzt>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparAudioQzt,
        [this](const std::pair<uint16_t, QString> &m) { m_conf->insAudioQzt(m.first, m.second); },
        nullptr);
}

// Uses the same element type as the audio messages, and so the same 16-bit ids, but clears and
// fills a table of its own. It passes no signal either.
int32_t comandos::ack_getPontosReferenciaEmbarcadosQzt(tcpClient *origem, uint16_t nrComando,
                                                       uint16_t nrTicket)
{
    return substituirTabela<elementoIdNomeQzt>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, &cliConf::limparPontosReferenciaEmbarcadosQzt,
        [this](const std::pair<uint16_t, QString> &p) {
            m_conf->insPontoReferenciaEmbarcadoQzt(p.first, p.second);
        },
        nullptr);
}

int32_t comandos::ack_embarcarSequenciaPontosQzt(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_embarcarSequenciaPontosQzt()");
    // The answer's content is not used, but it still has to be taken off the stream; if that
    // fails, no signal is emitted.
    if (!descartarBloco(origem, Q_FUNC_INFO))
        return -1;
    // The ticket is all the signal carries, as the answer offers nothing else to report.
    if (respondePedido(Q_FUNC_INFO, nrComando, nrTicket))
        emit embarcarSequenciaPontosQztOk(nrTicket);
    return 0;
}

// --- QZT area-group configuration and layouts

int32_t comandos::ack_getConfigGrupoAreasQzt(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " ack_getConfigGrupoAreasQzt()");
    // Area groups get the same filling up as point groups: when the text is present, the list has
    // at least 15 names.
    return lerConfigGrupos(origem, nrComando, nrTicket, Q_FUNC_INFO,
                           &comandos::getConfigGrupoAreasQztOk);
}

// A failed read or a refused request is handled in the shared reader, so its result is returned
// unchanged.
int32_t comandos::ack_getLayoutsGrupoAreasQzt(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getLayoutsGrupoAreasQzt()");
    return lerLayoutsGrupo(origem, nrComando, nrTicket, Q_FUNC_INFO,
                           &comandos::getLayoutsGrupoAreasQztOk);
}

// Rows arrive as id, name and group, exactly as for point groups, which is why one element type
// serves both.
int32_t comandos::ack_getDetalheLayoutGrupoAreasQzt(tcpClient *origem, uint16_t nrComando,
                                                    uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getDetalheLayoutGrupoAreasQzt()");
    return lerDetalheLayoutGrupo(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                 &comandos::getDetalheLayoutGrupoAreasQztOk);
}
