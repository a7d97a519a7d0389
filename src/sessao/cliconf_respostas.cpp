/*
 * Applies accepted requests to the session's local records. An answer brings a ticket and little
 * else, so most changes are rebuilt from the parameters recorded with the request, once their
 * command code, count and types have been checked. The event slots are thin: they name the codes
 * they accept and hand over to one helper for inserting, updating, deleting or linking. Message
 * and driver lists travel in the answer itself and are written through naLoja().
 */
#include "sessao/cliconf.h"

#include "comum/comando.h"
#include "comum/sdebug.h"
#include "dados/dados.h"

#include <algorithm>
#include <limits>

namespace {
// Alert-rule device types.
constexpr uint8_t TIPO_GERAL = 1;
constexpr uint8_t TIPO_KRV410 = 2;
constexpr uint8_t TIPO_DLX = 4;
constexpr uint8_t TIPO_MOTOS = 7;
constexpr uint8_t TIPO_QUIRANDELA = 8;
constexpr uint8_t TIPO_BRAMOLIX_LIGHT = 9;
constexpr uint8_t TIPO_KORVAN_CAMINHONEIRO = 10;

const QString ZONA_SERVIDOR = QStringLiteral("America/Sao_Paulo");

constexpr int COLUNAS_MOTORISTA = 13;

// Reads an unsigned number no greater than maximo. On failure saida keeps its old value, so
// callers must test the result first. With a maximum of 0xFFFF, 70000 is refused, where a plain
// cast to 16 bits would give 4464.
bool numero(const QVariant &valor, uint32_t maximo, uint32_t &saida)
{
    bool ok = false;
    const qulonglong lido = valor.toULongLong(&ok);
    if (!ok || lido > maximo)
        return false;
    saida = static_cast<uint32_t>(lido);
    return true;
}

bool numero(const QVariant &valor, uint32_t &saida)
{
    return numero(valor, std::numeric_limits<uint32_t>::max(), saida);
}

// Asks whether the type can become a string, not what the string holds, so an empty text passes.
bool texto(const QVariant &valor)
{
    return valor.isValid() && valor.canConvert<QString>();
}

// Answers of several lines share a slot: a Motos answer reaches the Dlx slot and a KRV410 update
// the generic one. The device type follows the request, not the slot, so that the rule stays
// in its own line's list.
uint8_t tipoDoComando(int32_t nrComando, uint8_t tipoDoSlot)
{
    switch (nrComando) {
    case Comando::InserirEventoMotos:
    case Comando::AtualizarEventoMotos:
        return TIPO_MOTOS;
    case Comando::AtualizarEventoKRV410:
        return TIPO_KRV410;
    // A further line that shares another's slot needs its own case above, or its rules are stored
    // under the slot's type. AtualizarEventoMotos answered in the Dlx slot gives 7, while
    // AtualizarEventoDlx falls through to the 4 passed in.
    default:
        return tipoDoSlot;
    }
}
} // namespace

// A ticket is an index into a table that wraps: a late answer can meet a later request under
// the same ticket. The answer is only taken when the recorded request is one it can answer,
// and has not been answered already.
bool cliConf::parametrosDaResposta(const char *slot, uint16_t ticket,
                                   std::initializer_list<int32_t> codigos, int minimo,
                                   QVariantList &parametros) const
{
    const stComando comando = getComando(ticket);
    if (comando.respondido) {
        VELTO_LOG_EM(slot, SDebug::Testes, " ticket %u já respondido: ignorado\n",
                     unsigned(ticket));
        return false;
    }
    if (std::find(codigos.begin(), codigos.end(), comando.nrComando) == codigos.end()) {
        VELTO_LOG_EM(slot, SDebug::Testes, " ticket %u do comando %d ignorado\n", unsigned(ticket),
                     comando.nrComando);
        return false;
    }
    // A recorded value that cannot become a list gives an empty one, which fails a minimum of 1 or
    // more but passes the 0 of getMotoristasOk().
    parametros = comando.parametros.toList();
    // Callers rely on this to index parametros up to minimo - 1. Where the call heads an || chain,
    // a refused answer returns before p.at() is evaluated on a short list.
    if (parametros.size() < minimo) {
        VELTO_LOG_EM(slot, SDebug::Testes, " ticket %u com %d parametros ignorado\n",
                     unsigned(ticket), int(parametros.size()));
        return false;
    }
    return true;
}

// --- alert rules: several device lines answer through one slot, so a slot accepts the codes
// of every line wired to it

void cliConf::inserirEvento(const char *slot, std::initializer_list<int32_t> codigos,
                            uint32_t eveoid, uint16_t ticket, uint8_t tpEquipamento)
{
    QVariantList p;
    if (!parametrosDaResposta(slot, ticket, codigos, 2, p) || !texto(p.at(0)) || !texto(p.at(1)))
        return;
    insEvento(eveoid, p.at(0).toString(), p.at(1).toString(), getLoginSessao(),
              tipoDoComando(getComando(ticket).nrComando, tpEquipamento), ZONA_SERVIDOR);
    emit carregaEventos();
}

// Replaces a rule under its existing id. Unlike an insert, the request itself carries the id, at
// position 0, so the texts sit at 1 and 2 and three parameters are needed.
void cliConf::atualizarEvento(const char *slot, std::initializer_list<int32_t> codigos,
                              uint16_t ticket, uint8_t tpEquipamento)
{
    QVariantList p;
    uint32_t eveoid = 0;
    if (!parametrosDaResposta(slot, ticket, codigos, 3, p) || !numero(p.at(0), eveoid)
        || !texto(p.at(1)) || !texto(p.at(2)))
        return;
    // Everything has been checked by now, so a malformed request leaves the old rule in place. The
    // removal must come first: both calls use the same eveoid, and the other order would remove
    // the rule just written.
    remEvento(eveoid);
    insEvento(eveoid, p.at(1).toString(), p.at(2).toString(), getLoginSessao(),
              tipoDoComando(getComando(ticket).nrComando, tpEquipamento), ZONA_SERVIDOR);
    emit carregaEventos();
}

void cliConf::excluirEvento(const char *slot, std::initializer_list<int32_t> codigos,
                            uint16_t ticket)
{
    QVariantList p;
    uint32_t eveoid = 0;
    if (!parametrosDaResposta(slot, ticket, codigos, 1, p) || !numero(p.at(0), eveoid))
        return;
    remEvento(eveoid);
    emit carregaEventos();
}

// Replaces the vehicles linked to a rule. The request is a flat list, the rule's id first and the
// vehicle ids after it: 5, 10, 11 clears the links of rule 5, then adds 5-10 and 5-11. The id
// alone is accepted and just clears them.
void cliConf::associarEventoVeiculo(const char *slot, std::initializer_list<int32_t> codigos,
                                    uint16_t ticket)
{
    QVariantList p;
    if (!parametrosDaResposta(slot, ticket, codigos, 1, p))
        return;
    // All ids are read before anything is changed, so one bad id drops the whole answer and the
    // earlier links stay as they were.
    QList<uint32_t> ids;
    ids.reserve(p.size());
    for (const QVariant &valor : qAsConst(p)) {
        uint32_t id = 0;
        if (!numero(valor, id)) {
            VELTO_LOG_EM(slot, SDebug::Testes, " ticket %u com parametro invalido ignorado\n",
                         unsigned(ticket));
            return;
        }
        ids.append(id);
    }
    const uint32_t eveoid = ids.takeFirst();
    remEvento_veiculo(eveoid);
    for (const uint32_t veioid : qAsConst(ids))
        insEvento_veiculo(eveoid, veioid);
}

void cliConf::inserirEventoOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoOk", {Comando::InserirEvento}, eveoid, ticket, TIPO_GERAL);
}

void cliConf::inserirEventoDlxOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoDlxOk",
                  {Comando::InserirEventoDlx, Comando::InserirEventoMotos}, eveoid, ticket,
                  TIPO_DLX);
}

void cliConf::inserirEventoMotosOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoMotosOk", {Comando::InserirEventoMotos}, eveoid, ticket,
                  TIPO_MOTOS);
}

void cliConf::inserirEventoQuirandelaOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoQuirandelaOk", {Comando::InserirEventoQuirandela}, eveoid,
                  ticket, TIPO_QUIRANDELA);
}

void cliConf::inserirEventoBramolixLightOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoBramolixLightOk", {Comando::InserirEventoBramolixLight},
                  eveoid, ticket, TIPO_BRAMOLIX_LIGHT);
}

void cliConf::inserirEventoKorvanCaminhoneiroOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoKorvanCaminhoneiroOk",
                  {Comando::InserirEventoKorvanCaminhoneiro}, eveoid, ticket,
                  TIPO_KORVAN_CAMINHONEIRO);
}

void cliConf::excluirEventoOk(uint16_t ticket)
{
    excluirEvento("cliConf::excluirEventoOk", {Comando::ExcluirEvento}, ticket);
}

// One slot serves five lines because a removal goes by eveoid alone and needs no device type, so
// tipoDoComando() plays no part.
void cliConf::excluirEventoDlxOk(uint16_t ticket)
{
    excluirEvento("cliConf::excluirEventoDlxOk",
                  {Comando::ExcluirEventoDlx, Comando::ExcluirEventoMotos,
                   Comando::ExcluirEventoQuirandela, Comando::ExcluirEventoBramolixLight,
                   Comando::ExcluirEventoKorvanCaminhoneiro},
                  ticket);
}

void cliConf::atualizarEventoOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoOk",
                    {Comando::AtualizarEvento, Comando::AtualizarEventoKRV410}, ticket, TIPO_GERAL);
}

void cliConf::atualizarEventoDlxOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoDlxOk",
                    {Comando::AtualizarEventoDlx, Comando::AtualizarEventoMotos}, ticket, TIPO_DLX);
}

void cliConf::atualizarEventoMotosOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoMotosOk", {Comando::AtualizarEventoMotos}, ticket,
                    TIPO_MOTOS);
}

void cliConf::atualizarEventoQuirandelaOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoQuirandelaOk", {Comando::AtualizarEventoQuirandela},
                    ticket, TIPO_QUIRANDELA);
}

void cliConf::atualizarEventoBramolixLightOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoBramolixLightOk",
                    {Comando::AtualizarEventoBramolixLight}, ticket, TIPO_BRAMOLIX_LIGHT);
}

void cliConf::atualizarEventoKorvanCaminhoneiroOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoKorvanCaminhoneiroOk",
                    {Comando::AtualizarEventoKorvanCaminhoneiro}, ticket, TIPO_KORVAN_CAMINHONEIRO);
}

void cliConf::associarEventoVeiculoOk(uint16_t ticket)
{
    associarEventoVeiculo("cliConf::associarEventoVeiculoOk", {Comando::AssociarEventoVeiculos},
                          ticket);
}

void cliConf::associarEventoVeiculoDlxOk(uint16_t ticket)
{
    associarEventoVeiculo("cliConf::associarEventoVeiculoDlxOk",
                          {Comando::AssociarEventoVeiculosDlx, Comando::AssociarEventoVeiculosMotos,
                           Comando::AssociarEventoVeiculosQuirandela,
                           Comando::AssociarEventoVeiculosBramolixLight,
                           Comando::AssociarEventoVeiculosKorvanCaminhoneiro},
                          ticket);
}

void cliConf::associarEventoVeiculoQuirandelaOk(uint16_t ticket)
{
    associarEventoVeiculo("cliConf::associarEventoVeiculoQuirandelaOk",
                          {Comando::AssociarEventoVeiculosQuirandela}, ticket);
}

// --- routes and areas: the header of the one just accepted, from the request's parameters

void cliConf::inserirRotaOk(uint32_t rotoid, uint16_t ticket)
{
    QVariantList p;
    uint32_t raio = 0;
    uint32_t veiculos = 0;
    uint32_t pontos = 0;
    // The three route codes share one parameter layout: text, raio, veiculos, pontos, text. The
    // two counts are held to 0xFFFF here so that the 16-bit casts below lose nothing, while raio
    // may use all 32 bits.
    if (!parametrosDaResposta(
            "cliConf::inserirRotaOk", ticket,
            {Comando::InserirRota, Comando::InserirRotaForcar, Comando::InserirRota2}, 5, p)
        || !texto(p.at(0)) || !numero(p.at(1), raio) || !numero(p.at(2), 0xFFFF, veiculos)
        || !numero(p.at(3), 0xFFFF, pontos) || !texto(p.at(4)))
        return;
    insRota(rotoid, p.at(0).toString(), raio, static_cast<uint16_t>(veiculos),
            static_cast<uint16_t>(pontos), p.at(4).toString());
    emit carregaRotas();
}

void cliConf::inserirAreaOk(uint32_t areoid, uint16_t ticket)
{
    QVariantList p;
    uint32_t quantPontos = 0;
    uint32_t classe = 0;
    // The fifth parameter is checked only for a type that converts to bool, and is then passed on
    // as 1 or 0.
    if (!parametrosDaResposta("cliConf::inserirAreaOk", ticket, {Comando::InserirArea}, 6, p)
        || !texto(p.at(0)) || !numero(p.at(1), 0xFFFF, quantPontos) || !texto(p.at(2))
        || !texto(p.at(3)) || !p.at(4).canConvert<bool>() || !numero(p.at(5), classe))
        return;
    insArea(areoid, p.at(0).toString(), static_cast<uint16_t>(quantPontos), p.at(2).toString(),
            p.at(3).toString(), p.at(4).toBool() ? 1 : 0, classe);
    emit carregaAreas();
}

// --- canned terminal messages, asked for in the session model's name after login

void cliConf::recarregarMensagens(const char *slot, int32_t codigo, uint16_t ticket,
                                  const QStringList &mensagens, int32_t menttipo)
{
    // Skips the nine characters of the class prefix to log the bare method name, so slot must
    // begin with that prefix; a shorter string would make the pointer run past its end.
    VELTO_LOG_EM(slot, SDebug::Testes, " %s()\n", slot + qstrlen("cliConf::"));
    const stComando comando = getComando(ticket);
    // The requester matters here as well as the code: an answer to another object's request with
    // the same code is passed over and leaves the messages alone.
    if (comando.solicitante != this || comando.nrComando != codigo)
        return;
    VELTO_LOG_EM(slot, SDebug::Testes, "continuando\n");
    // The old messages of this menttipo go first. If that fails the insertion is skipped, since
    // the new list would be added to the old one. An empty mensagens leaves nothing to insert
    // afterwards.
    if (!naLoja(TITULO_ERRO, [&](dados &bd) { bd.limparMensagem_teclado(menttipo); }))
        return;
    naLoja(TITULO_ERRO, [&](dados &bd) {
        for (const QString &mensagem : mensagens)
            bd.insMensagem_teclado(mensagem, menttipo);
    });
}

// The three lists differ in menttipo, 0 here, 1 for VLQR and 2 for KB70, which is what lets one be
// cleared and refilled without the others.
void cliConf::getMensagensKB60Ok(uint16_t ticket, QStringList mensagens)
{
    recarregarMensagens("cliConf::getMensagensKB60Ok", Comando::GetMensagensKB60, ticket, mensagens,
                        0);
}

void cliConf::getMensagensVLQROk(uint16_t ticket, QStringList mensagens)
{
    recarregarMensagens("cliConf::getMensagensVLQROk", Comando::GetMensagensVLQR, ticket, mensagens,
                        1);
}

void cliConf::getMensagensKB70Ok(uint16_t ticket, QStringList mensagens)
{
    recarregarMensagens("cliConf::getMensagensKB70Ok", Comando::GetMensagensKB70, ticket, mensagens,
                        2);
}

// --- the devices of a vehicle whose window is to open

void cliConf::getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> dispositivos)
{
    VELTO_LOG(SDebug::Testes, " > getDispositivosInibidosOk()\n");
    // The recorded parameter is the bare vehicle id, not a list, so numero() reads it directly.
    // The answer brings only the devices; the vehicle is known from the request alone.
    const stComando comando = getComando(ticket);
    uint32_t veioid = 0;
    if (comando.solicitante != this || comando.nrComando != Comando::GetDispositivosInibidos
        || !numero(comando.parametros, veioid))
        return;
    VELTO_LOG(SDebug::Testes, "continuando\n");
    emit sigMostrarVeiculo(veioid, dispositivos);
}

// --- the driver list: the table is replaced whole, whichever window asked

void cliConf::getMotoristasOk(uint16_t ticket, QList<QStringList> motoristas)
{
    QVariantList parametros;
    if (!parametrosDaResposta("cliConf::getMotoristasOk", ticket, {Comando::GetMotoristas}, 0,
                              parametros))
        return;
    QList<QStringList> linhas;
    linhas.reserve(motoristas.size());
    for (const QStringList &linha : qAsConst(motoristas)) {
        // A short row is logged, its text cut to 200 characters, and left out, so one bad row does
        // not cost the rest of the list. Longer rows are kept whole.
        if (linha.size() < COLUNAS_MOTORISTA) {
            VELTO_LOG(SDebug::Erros, " linha de motorista com %d textos ignorada: %s\n",
                      int(linha.size()),
                      linha.join(QLatin1Char('|')).toLatin1().left(200).constData());
            continue;
        }
        linhas.append(linha);
    }
    // Runs even when linhas is empty, so an answer without usable rows is still passed on as an
    // empty list.
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.carregarMotoristas(linhas); });
}
