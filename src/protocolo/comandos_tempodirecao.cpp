/*
 * Converts the answers about driving-time rules, holidays, routines and reports into records for
 * the rest of the program. An element struct offers destinos(), where the received values land,
 * and registro(), which copies them into a record that owns its texts and no longer depends on the
 * element's buffers. Handlers choose among three paths: substituirTabela() with a callback that
 * writes the records to m_conf, repassarRegistros() with a signal for the list, and
 * anunciarSemCorpo() for answers that bring nothing but their ticket. New answers mostly need an
 * element struct and a choice of path.
 */
#include "protocolo/comandos.h"

#include "comum/sdebug.h"
#include "protocolo/destinoparametro.h"
#include "protocolo/opcoesjornada.h"
#include "protocolo/repasselista.h"
#include "protocolo/substituirtabela.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <array>
#include <cstddef>

// Answers of the driving-time family.
//
// Every element is read into destinations cleared for it alone: a value that an element
// lacks reads as zero or empty, never as the previous element's.

namespace {

constexpr uint32_t TAM_NOME_CURTO = 256;
constexpr uint32_t TAM_CODIGO = 32;
constexpr uint32_t TAM_NOME_GRUPO = 4096;

// --- event types and holiday tables

struct idTexto
{
    QString id;
    QString texto;
};

// The id is text in this answer, while elementoGrupoFeriado receives a number. Both end as an
// idTexto, so their storing callbacks look alike.
struct elementoTipoTempoDirecao
{
    char id[TAM_CODIGO] = {};
    char descricao[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{id, descricao}}; }
    // Builds QStrings from the buffers, so the record stays valid after the element is gone.
    idTexto registro() const { return {QString::fromLatin1(id), QString::fromLatin1(descricao)}; }
};

struct elementoGrupoFeriado
{
    uint32_t fegoid = 0;
    char fegdescricao[TAM_TEXTO] = {};

    std::array<destinoParametro, 2> destinos() { return {{fegoid, fegdescricao}}; }
    idTexto registro() const
    {
        // The number is written in decimal, so 7 becomes "7", the text form in which
        // insGrupoFeriado() is given the id.
        return {QString::number(fegoid), QString::fromLatin1(fegdescricao)};
    }
};

struct feriadoLido
{
    QString feroid;
    QString ferfegoid;
    QString fernome;
    QString ferdt_feriado;
};

// The answer brings the name before the group id, while feriadoLido holds the group id before the
// name. destinos() follows the first order and registro() the second.
struct elementoFeriado
{
    uint32_t feroid = 0;
    char fernome[TAM_TEXTO] = {};
    uint32_t ferfegoid = 0;
    char ferdt_feriado[TAM_CODIGO] = {};

    std::array<destinoParametro, 4> destinos()
    {
        return {{feroid, fernome, ferfegoid, ferdt_feriado}};
    }
    // The date is kept as the server wrote it.
    feriadoLido registro() const
    {
        // These values fill feriadoLido by position. All four are QStrings, so two of them swapped
        // would still compile and would store a name as a group id.
        return {QString::number(feroid), QString::number(ferfegoid), QString::fromLatin1(fernome),
                QString::fromLatin1(ferdt_feriado)};
    }
};

// --- scheduled routines and generated reports

// Parameters of a routine element: ids 0 to 75; later ones are not the routine's.
constexpr size_t IDS_ROTINA = 76;

struct elementoRotina
{
    stRotinaAgendada rotina;
    // The received text needs a plain character buffer, while the name in the record is a QString.
    // It is therefore read here and moved over in registro().
    char nome[TAM_NOME_CURTO] = {};

    std::array<destinoParametro, IDS_ROTINA> destinos()
    {
        stRotinaAgendada &r = rotina;
        // The index in this array is the parameter's id. Ids without a member keep a default
        // entry, since leaving one out would move every later value into the wrong member.
        std::array<destinoParametro, IDS_ROTINA> d{};
        d[0] = r.id;
        d[1] = nome;
        d[2] = r.grupoMotorista;
        d[3] = r.grupoFeriado;
        d[4] = r.diaProcessamento;
        d[5] = r.diaInicio;
        d[6] = r.diaFim;
        d[7] = r.analiticoCsv;
        d[8] = r.analiticoPdf;
        d[9] = r.consolidadoCsv;
        d[10] = r.consolidadoPdf;
        // The days take the ids from 11 on: index 0 goes to 11 and index 6 to 17. A jornada of
        // more than seven entries would run into id 18, which the lines below assign anew.
        for (size_t dia = 0; dia < r.jornada.size(); ++dia)
            d[11 + dia] = r.jornada[dia];
        d[18] = r.eventoCsv;
        d[19] = r.eventoPdf;
        d[20] = r.eventoPorMotorista;
        d[21] = r.detalhadoCsv;
        d[22] = r.detalhadoPdf;
        d[23] = r.gerarComAjustes;
        // The list names the analytic journey files PDF first, the request CSV first.
        d[24] = r.jornadaAnaliticoPdf;
        d[25] = r.jornadaAnaliticoCsv;
        d[26] = r.idRelatorioJornada;
        // LISTA and opcoesJornada are paired by index, so a new option needs an entry at the same
        // place in both. LISTA may not be the shorter one, and its ids must stay below IDS_ROTINA.
        for (size_t p = 0; p < r.opcoesJornada.size(); ++p)
            d[idsOpcoesJornada::LISTA[p]] = r.opcoesJornada[p];
        d[66] = r.assinaturaObrigatoria;
        d[71] = r.cliente;
        return d;
    }
    // Works on a copy, so the element itself stays unchanged and the name is filled in only in the
    // record.
    stRotinaAgendada registro() const
    {
        stRotinaAgendada r = rotina;
        r.nome = QString::fromLatin1(nome);
        return r;
    }
};

// The report's dates come as "dd/MM/yyyy"; any other text gives an invalid date.
QDate dataRelatorio(const char *texto)
{
    // An empty text, or a day that the month does not have, also gives an invalid QDate. Receivers
    // can tell with isValid().
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

struct elementoRelatorioGerado
{
    uint32_t id = 0;
    char nome[TAM_NOME_CURTO] = {};
    uint32_t grupoMotorista = 0;
    // A single character, not a text: it has no terminator and is copied as it is.
    char status = 0;
    char dataInicial[TAM_CODIGO] = {};
    char dataFinal[TAM_CODIGO] = {};
    char dataProcessamento[TAM_CODIGO] = {};
    char url[TAM_TEXTO] = {};
    uint32_t cliente = 0;

    std::array<destinoParametro, 9> destinos()
    {
        return {{id, nome, grupoMotorista, status, dataInicial, dataFinal, dataProcessamento, url,
                 cliente}};
    }
    stRelatoriosGerados registro() const
    {
        stRelatoriosGerados r;
        // The ids are received unsigned and become signed only here, to fit the members of
        // stRelatoriosGerados.
        r.id = int32_t(id);
        r.nome = QString::fromLatin1(nome);
        r.url = QString::fromLatin1(url);
        r.grupoMotorista = int32_t(grupoMotorista);
        r.status = status;
        r.dataInicial = dataRelatorio(dataInicial);
        r.dataFinal = dataRelatorio(dataFinal);
        r.dataProcessamento = dataRelatorio(dataProcessamento);
        r.cliente = int32_t(cliente);
        return r;
    }
};

// --- rules

// The full list carries 19 parameters; the list of the rule-link windows 16, without the
// shift-change limit, the linked drivers and the waiting-time flag, which stay 0.
template <bool Completa>
struct elementoRegra
{
    stTempoDirecaoRegra regra;
    char nome[TAM_TEXTO] = {};

    // The two lists return arrays of different size, so the return type is deduced. This needs if
    // constexpr: it discards the branch not chosen, whereas a plain if would leave two conflicting
    // return types.
    auto destinos()
    {
        stTempoDirecaoRegra &r = regra;
        // Positions 0 to 14 are the same in both lists. After them hrExPermTbt stands at 17 in the
        // full list but at 15 in the short one, so the wrong value of Completa would put it into
        // trocaTurno.
        if constexpr (Completa)
            return std::array<destinoParametro, 19>{
                {r.id, nome, r.jornada, r.conducaoDiaria, r.conducaoContinua, r.descansoAnterior,
                 r.paradas, r.jornadasSemana, r.descansoSemana, r.trocaJornada, r.almoco, r.ativa,
                 r.hrsTrabSemana, r.hrsDirSemana, r.limJornada, r.trocaTurno, r.qtdMotoristas,
                 r.hrExPermTbt, r.habTempoEspera}};
        else
            return std::array<destinoParametro, 16>{
                {r.id, nome, r.jornada, r.conducaoDiaria, r.conducaoContinua, r.descansoAnterior,
                 r.paradas, r.jornadasSemana, r.descansoSemana, r.trocaJornada, r.almoco, r.ativa,
                 r.hrsTrabSemana, r.hrsDirSemana, r.limJornada, r.hrExPermTbt}};
    }
    // The name was read into the element's own buffer, so the rule lacks it until this copy is
    // made.
    stTempoDirecaoRegra registro() const
    {
        stTempoDirecaoRegra r = regra;
        r.nome = QString::fromLatin1(nome);
        return r;
    }
};

struct elementoGrupoRegra
{
    uint32_t mogroid = 0;
    char mogrnome[TAM_NOME_GRUPO] = {};

    std::array<destinoParametro, 2> destinos() { return {{mogroid, mogrnome}}; }
    // The record is a plain list of two texts: the id at 0, the name at 1. Receivers depend on
    // that order, as the type does not name its fields.
    QStringList registro() const
    {
        return {QString::number(mogroid), QString::fromLatin1(mogrnome)};
    }
};

} // namespace

// Takes no connection, because these answers have nothing to read. The caller gives its own name
// and the signal to send; any signal of this class whose single argument is the ticket will do.
int32_t comandos::anunciarSemCorpo(uint16_t nrComando, uint16_t nrTicket, const char *metodo,
                                   void (comandos::*sinal)(uint16_t))
{
    // An answer that matches no request is dropped silently, and the result is still 0.
    if (respondePedido(metodo, nrComando, nrTicket))
        emit(this->*sinal)(nrTicket);
    return 0;
}

// Each type replaces the stored one of its id; types the server no longer sends stay.
int32_t comandos::ack_getTiposTempoDirecao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getTiposTempoDirecao()");
    // The nullptr stands where the holiday handlers pass their clearing step, so here the insert
    // callback works on a table that keeps its rows.
    return substituirTabela<elementoTipoTempoDirecao>(
        origem, nrComando, nrTicket, Q_FUNC_INFO, nullptr,
        [this](const idTexto &t) { m_conf->insTipoTempoDirecao(t.id, t.texto); },
        &comandos::getTiposTempoDirecaoOk);
}

// --- scheduled routines and generated reports

int32_t comandos::ack_inserirAtualizarRotinaAgendada(tcpClient *, uint16_t nrComando,
                                                     uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirAtualizarRotinaAgendada()");
    // The answer only confirms the change. The routine itself is not in it, so the list has to be
    // asked for again to see the stored state.
    return anunciarSemCorpo(nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::inserirAtualizarRotinaAgendadaOK);
}

int32_t comandos::ack_getRotinasAgendadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRotinasAgendadas()");
    // The template argument settles both how the stream is read and what type of record the signal
    // carries, so the element's registro() has to match the signal's list.
    return repassarRegistros<elementoRotina>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                             &comandos::getRotinasAgendadasOK);
}

int32_t comandos::ack_getRelatoriosTDgerados(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRelatoriosTDgerados()");
    return repassarRegistros<elementoRelatorioGerado>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                      &comandos::getRelatoriosTDgeradosOK);
}

// --- holiday tables

int32_t comandos::ack_getGrupoFeriados(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getGrupoFeriados()");
    // The list is complete, so the old groups are cleared before the received ones are written; a
    // group deleted on the server would otherwise stay here.
    return substituirTabela<elementoGrupoFeriado>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [](cliConf *conf) { conf->limparTabela(QStringLiteral("feriado_grupo")); },
        [this](const idTexto &g) { m_conf->insGrupoFeriado(g.id, g.texto); },
        &comandos::getGrupoFeriadosOk);
}

int32_t comandos::ack_getFeriados(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getFeriados()");
    // Only the holidays are replaced. The groups live in a table of their own, filled by
    // ack_getGrupoFeriados(), and are not touched by this answer.
    return substituirTabela<elementoFeriado>(
        origem, nrComando, nrTicket, Q_FUNC_INFO,
        [](cliConf *conf) { conf->limparTabela(QStringLiteral("feriado")); },
        [this](const feriadoLido &f) {
            m_conf->insFeriado(f.feroid, f.ferfegoid, f.fernome, f.ferdt_feriado);
        },
        &comandos::getFeriadosOk);
}

int32_t comandos::ack_insereAtualizaGrupoFeriado(tcpClient *, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_insereAtualizaGrupoFeriado()");
    // Leaves m_conf alone: the stored groups change when ack_getGrupoFeriados() handles a fresh
    // list, not on this confirmation.
    return anunciarSemCorpo(nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::insereAtualizaGrupoFeriadoOK);
}

// --- rules

int32_t comandos::ack_getRegrasTempoDirecao(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRegrasTempoDirecao()");
    // The template argument has to agree with the list the server sends for this command: true
    // reads 19 parameters for each rule.
    return repassarRegistros<elementoRegra<true>>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                  &comandos::getRegrasTempoDirecaoOk);
}

int32_t comandos::ack_getRegrasTD(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_getRegrasTD()");
    // Reads the 16-parameter form, yet delivers the same record type as the full list. A 0 in the
    // linked drivers therefore means not sent, not that the rule has none.
    return repassarRegistros<elementoRegra<false>>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                   &comandos::getRegrasTDOk);
}

int32_t comandos::ack_inserirAtualizarRegraTempoDirecao(tcpClient *, uint16_t nrComando,
                                                        uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_inserirAtualizarRegraTempoDirecao()");
    return anunciarSemCorpo(nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::inserirAtualizarRegraTempoDirecaoOK);
}

int32_t comandos::ack_atualizarRegraTempoDirecao(tcpClient *, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_atualizarRegraTempoDirecao()");
    return anunciarSemCorpo(nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::atualizarRegraTempoDirecaoOK);
}

int32_t comandos::ack_alterarRegraTempoDirecaoAtiva(tcpClient *, uint16_t nrComando,
                                                    uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_alterarRegraTempoDirecaoAtiva()");
    // The answer does not say which rule was switched; the receiver gets the ticket and must match
    // it to its own request.
    return anunciarSemCorpo(nrComando, nrTicket, Q_FUNC_INFO,
                            &comandos::alterarRegraTempoDirecaoAtivaOK);
}

// --- rules and driver groups

int32_t comandos::ack_carregarGrupoVeiculosRegra1(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarGrupoVeiculosRegra1()");
    return repassarRegistros<elementoGrupoRegra>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                 &comandos::carregarGrupoVeiculosRegra1Ok);
}

int32_t comandos::ack_carregarGrupoVeiculosRegra2(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_carregarGrupoVeiculosRegra2()");
    // Reads the same element as ack_carregarGrupoVeiculosRegra1(). Only the signal differs, and it
    // is what keeps the two lists apart for the receivers.
    return repassarRegistros<elementoGrupoRegra>(origem, nrComando, nrTicket, Q_FUNC_INFO,
                                                 &comandos::carregarGrupoVeiculosRegra2Ok);
}

int32_t comandos::ack_insertGrupoRegraOk(tcpClient *, uint16_t nrComando, uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Rede, "%s\n", " > ack_insertGrupoRegraOk()");
    // The signal has the handler's name without the "ack_" prefix. Like the other confirmations it
    // carries the ticket alone, so neither group list is updated here.
    return anunciarSemCorpo(nrComando, nrTicket, Q_FUNC_INFO, &comandos::insertGrupoRegraOk);
}
