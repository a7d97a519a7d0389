/*
 * Sends the driving-time requests: listings that carry no parameters, and saves that turn a
 * caller's record into a numbered parameter list. A routine is laid out by parametrosRotina, a
 * rule by enviarRegraTempoDirecao, and a holiday table by a montadorArray that becomes one
 * parameter. Records arrive as pointers and stay the caller's; registroInformado must accept them
 * before they are read. In the saves the operation code travels as parameter 0 and is also passed
 * as the value kept with the ticket, so that the answer can be matched to what was asked.
 */
#include "protocolo/tcpclient.h"

#include "protocolo/montadorarray.h"
#include "protocolo/opcoesjornada.h"
#include "protocolo/tcpclientlog.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"

#include <array>
#include <vector>

// Driving-time requests: event types, rules and their driver groups, holiday tables,
// scheduled routines and generated reports.

namespace {

// The routine's 79 parameters, ids 0 to 78 in letter order.
constexpr char FORMATO_ROTINA[]
    = "cUsUUUUUccccUUUUUUUcccccHcccUcccccccccccccccccccccccccccccccccccccccccccccUcccc";
// sizeof includes the closing zero of the text, so one is taken off to get the number of letters.
constexpr size_t PARAMETROS_ROTINA = sizeof FORMATO_ROTINA - 1;
// A letter added to or dropped from the format stops the build here, before the array in
// parametrosRotina can silently change size.
static_assert(PARAMETROS_ROTINA == 79, "the routine travels in 79 parameters");

// The two formats differ by one U: 19 letters with the active flag, 18 without it. Each must match
// the list that enviarRegraTempoDirecao builds for the same choice.
constexpr char FORMATO_REGRA_COM_ATIVA[] = "cUsUUUUUUUUUUUUUUUU";
constexpr char FORMATO_REGRA_SEM_ATIVA[] = "cUsUUUUUUUUUUUUUUU";

// The routine's parameters by id.
std::vector<valorParametro> parametrosRotina(int acao, const stRotinaAgendada &r, uint16_t idioma,
                                             uint8_t tipoAplicacao)
{
    // An array of ready slots, not a growing list, because the journey options do not have
    // consecutive ids and are written out of order. Each value is stored at the index equal to its
    // id, which keeps the order in step with the format letters.
    std::array<valorParametro, PARAMETROS_ROTINA> v;
    v[0] = {acao, 0};
    v[1] = {r.id, 1};
    v[2] = {r.nome, 2};
    v[3] = {r.grupoMotorista, 3};
    v[4] = {r.grupoFeriado, 4};
    v[5] = {r.diaProcessamento, 5};
    v[6] = {r.diaInicio, 6};
    v[7] = {r.diaFim, 7};
    v[8] = {r.analiticoCsv, 8};
    v[9] = {r.analiticoPdf, 9};
    v[10] = {r.consolidadoCsv, 10};
    v[11] = {r.consolidadoPdf, 11};
    // The journey days fill ids 12 to 18, the seven U letters after the four report flags. The
    // first day gets 12 and the seventh 18; an eighth would fall on 19, which the next assignment
    // overwrites.
    for (uint8_t dia = 0; dia < r.jornada.size(); ++dia)
        v[12 + dia] = {r.jornada[dia], uint8_t(12 + dia)};
    v[19] = {r.eventoCsv, 19};
    v[20] = {r.eventoPdf, 20};
    v[21] = {r.eventoPorMotorista, 21};
    v[22] = {r.detalhadoCsv, 22};
    v[23] = {r.detalhadoPdf, 23};
    v[24] = {idioma, 24};
    v[25] = {r.gerarComAjustes, 25};
    v[26] = {r.jornadaAnaliticoCsv, 26};
    v[27] = {r.jornadaAnaliticoPdf, 27};
    v[28] = {r.idRelatorioJornada, 28};
    // REQUISICAO gives the id of each option by the option's position, so the table and the record
    // must keep the same order. The fixed assignments leave ids 29 to 71 and 75 to 78 open, and
    // this loop has to fill them: an id missing from the table would leave its slot with a
    // default-built value.
    for (size_t p = 0; p < r.opcoesJornada.size(); ++p) {
        const uint8_t id = idsOpcoesJornada::REQUISICAO[p];
        v[id] = {r.opcoesJornada[p], id};
    }
    v[72] = {r.assinaturaObrigatoria, 72};
    v[73] = {tipoAplicacao, 73};
    v[74] = {r.cliente, 74};
    return {v.begin(), v.end()};
}

} // namespace

void tcpClient::getTiposTempoDirecao(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetTiposTempoDirecao, solicitante);
}

void tcpClient::setTipoTempoDirecaoMacroKb70(QObject *solicitante, int macroId, int tipo)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::SetTipoTempoDirecaoMacroKb70, QVariant(), solicitante, "UU",
                     {{macroId, 0}, {tipo, 1}});
}

// Turns the pointer into 1 or 0 so that idInformado can judge a record as it judges an id. Callers
// dereference the record only after a true result.
bool tcpClient::registroInformado(const char *requisicao, const void *registro)
{
    return idInformado(requisicao, "registro", registro ? 1u : 0u);
}

// --- scheduled routines and generated reports

void tcpClient::inserirAtualizaRotinaAgendada(QObject *solicitante, int acao,
                                              stRotinaAgendada *rotina)
{
    logRequisicao(Q_FUNC_INFO);
    if (!registroInformado(Q_FUNC_INFO, rotina))
        return;
    const uint16_t idioma = UserConfigs::instancia().getIdioma().getIdServidor();
    const QByteArray tipo = m_conf->tipoAplicacao().toLatin1();
    // Only the first character of the application type is sent, as its Latin-1 code: a type
    // starting with W gives 87. The empty case is tested first because at(0) needs at least one
    // byte.
    const uint8_t letra = tipo.isEmpty() ? 0 : uint8_t(tipo.at(0));
    // The operation stays with the ticket: the routine list tells by it what was saved.
    enviarRequisicao(Comando::InserirAtualizaRotinaAgendada, acao, solicitante, FORMATO_ROTINA,
                     parametrosRotina(acao, *rotina, idioma, letra));
}

void tcpClient::getRotinasAgendadas(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetRotinasAgendadas, solicitante);
}

void tcpClient::getRelatoriosTDgerados(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetRelatoriosTDgerados, solicitante);
}

// --- holiday tables

void tcpClient::getGruposFeriados(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetGruposFeriados, solicitante);
}

void tcpClient::getFeriados(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetFeriados, solicitante);
}

// The table travels whole, its holidays in an array; without a list the array is empty.
void tcpClient::insereAtualizaGrupoFeriado(QObject *solicitante, int acao, int id, QString nome,
                                           QList<stFeriado> *feriados)
{
    logRequisicao(Q_FUNC_INFO);
    montadorArray array;
    // A null list is accepted and simply adds no elements. Parameter ids start again at 0 inside
    // each element, and the date is zero-padded, so 7 September 2024 becomes 2024-09-07.
    if (feriados) {
        for (const stFeriado &f : qAsConst(*feriados))
            array.adicionar_elemento(
                "Uss",
                {{f.id, 0}, {f.nome, 1}, {f.data.toString(QStringLiteral("yyyy-MM-dd")), 2}});
    }
    // The array must be closed after its last element and before comoParametro uses it. A negative
    // result means the holidays do not fit, and the whole table is given up: sending part of it
    // would pass for the complete table.
    if (array.finalizar_array() < 0) {
        TCP_LOG(SDebug::Rede | SDebug::Erros,
                " %d feriados não cabem em um pacote; nada enviado.\n",
                feriados ? int(feriados->size()) : 0);
        avisarRequisicaoGrande(Comando::InsereAtualizaGrupoFeriado);
        return;
    }
    // The closed array is a single parameter, letter x with id 3, however many holidays it holds.
    enviarRequisicao(Comando::InsereAtualizaGrupoFeriado, acao, solicitante, "cUsx",
                     {{acao, 0}, {id, 1}, {nome, 2}, array.comoParametro(3)});
}

// --- rules

void tcpClient::getTempoDirecaoRegras(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetTempoDirecaoRegras, solicitante);
}

void tcpClient::getTDRegras(QObject *solicitante)
{
    requisicaoVazia(Q_FUNC_INFO, Comando::GetTDRegras, solicitante);
}

// Builds the parameters shared by the insert and the update of a rule. The caller chooses the
// command and, through comAtiva, whether the active flag is part of the list; the format is chosen
// by the same flag so that both agree.
void tcpClient::enviarRegraTempoDirecao(uint16_t nrComando, QObject *solicitante, int acao,
                                        const stTempoDirecaoRegra &regra, bool comAtiva)
{
    std::vector<valorParametro> v{{acao, 0},
                                  {regra.id, 1},
                                  {regra.nome, 2},
                                  {regra.jornada, 3},
                                  {regra.conducaoDiaria, 4},
                                  {regra.conducaoContinua, 5},
                                  {regra.descansoAnterior, 6},
                                  {regra.paradas, 7},
                                  {regra.jornadasSemana, 8},
                                  {regra.descansoSemana, 9},
                                  {regra.trocaJornada, 10},
                                  {regra.almoco, 11}};
    // Ids 0 to 11 are already in place, so the flag can only go here. With it the six values below
    // take 13 to 18; without it they take 12 to 17, each id being read from the size before the
    // insertion.
    if (comAtiva)
        v.push_back({uint32_t(regra.ativa), 12});
    // Without the flag every later value takes the id one lower.
    for (const int32_t valor : {regra.hrsTrabSemana, regra.hrsDirSemana, regra.limJornada,
                                regra.trocaTurno, regra.hrExPermTbt, regra.habTempoEspera})
        v.push_back({valor, uint8_t(v.size())});
    // Both the insert-or-delete and the update keep their operation with the ticket.
    enviarRequisicao(nrComando, QVariant(acao), solicitante,
                     comAtiva ? FORMATO_REGRA_COM_ATIVA : FORMATO_REGRA_SEM_ATIVA, v);
}

void tcpClient::insereRegraTempoDirecao(QObject *solicitante, int acao, stTempoDirecaoRegra *regra)
{
    logRequisicao(Q_FUNC_INFO);
    if (registroInformado(Q_FUNC_INFO, regra))
        enviarRegraTempoDirecao(Comando::InsereRegraTempoDirecao, solicitante, acao, *regra, true);
}

void tcpClient::alteraRegraTempoDirecao(QObject *solicitante, int acao, stTempoDirecaoRegra *regra)
{
    logRequisicao(Q_FUNC_INFO);
    // The update leaves the active flag out; alteraRegraTempoDirecaoAtiva is the separate request
    // for that.
    if (registroInformado(Q_FUNC_INFO, regra))
        enviarRegraTempoDirecao(Comando::AlteraRegraTempoDirecao, solicitante, acao, *regra, false);
}

// The server takes the journey of a deleted rule in one byte: its low 8 bits go.
void tcpClient::excluirRegraTempoDirecao(QObject *solicitante, int acao, stTempoDirecaoRegra *regra)
{
    logRequisicao(Q_FUNC_INFO);
    if (!registroInformado(Q_FUNC_INFO, regra))
        return;
    // A journey of 480 would go out as 224, that is 480 minus 256, since only the low byte is
    // kept.
    enviarRequisicao(Comando::ExcluirRegraTempoDirecao, acao, solicitante, "cUsc",
                     {{acao, 0}, {regra->id, 1}, {regra->nome, 2}, {uint8_t(regra->jornada), 3}});
}

void tcpClient::alteraRegraTempoDirecaoAtiva(QObject *solicitante, stTempoDirecaoRegra *regra)
{
    logRequisicao(Q_FUNC_INFO);
    // Only the rule's id is sent; the record's own ativa field is not read here.
    if (registroInformado(Q_FUNC_INFO, regra))
        enviarRequisicao(Comando::AlteraRegraTempoDirecaoAtiva, QVariant(), solicitante, "U",
                         {{regra->id, 0}});
}

// --- rules and driver groups

void tcpClient::carregarGrupoVeiculosRegra1(QObject *solicitante, int32_t regraid)
{
    // This request and carregarGrupoVeiculosRegra2 carry the same signed rule id and differ only
    // in the command. The id is also kept, so the answer can be tied to its rule.
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::CarregarGrupoVeiculosRegra1, QVariantList{regraid}, solicitante, "i",
                     {{regraid, 0}});
}

void tcpClient::carregarGrupoVeiculosRegra2(QObject *solicitante, int32_t regraid)
{
    logRequisicao(Q_FUNC_INFO);
    enviarRequisicao(Comando::CarregarGrupoVeiculosRegra2, QVariantList{regraid}, solicitante, "i",
                     {{regraid, 0}});
}

void tcpClient::insertGrupoRegra(QObject *solicitante, int32_t regraid, int32_t idmoto)
{
    logRequisicao(Q_FUNC_INFO);
    // The rule and the driver group stay with the ticket.
    enviarRequisicao(Comando::InsertGrupoRegra, QVariantList{regraid, idmoto}, solicitante, "ii",
                     {{regraid, 0}, {idmoto, 1}});
}
