#include "sessao/cliconf.h"

#include "dados/dados.h"
#include "comum/sdebug.h"

#include <algorithm>
#include <limits>

namespace {
// Command codes of the answers these slots receive. Several device lines answer through one
// slot, so a slot accepts the codes of every line wired to it.
constexpr int32_t INSERIR_EVENTO = 17;
constexpr int32_t EXCLUIR_EVENTO = 18;
constexpr int32_t ATUALIZAR_EVENTO = 19;
constexpr int32_t ASSOCIAR_EVENTO_VEICULO = 20;
constexpr int32_t INSERIR_ROTA = 23;
constexpr int32_t INSERIR_AREA = 32;
constexpr int32_t MENSAGENS_KB60 = 79;
constexpr int32_t INSERIR_ROTA_2 = 110;
constexpr int32_t MENSAGENS_VLQR = 113;
constexpr int32_t DISPOSITIVOS_INIBIDOS = 131;
constexpr int32_t ATUALIZAR_EVENTO_KRV410 = 149;
constexpr int32_t MENSAGENS_KB70 = 153;
constexpr int32_t INSERIR_ROTA_3 = 268;
constexpr int32_t INSERIR_EVENTO_DLX = 275;
constexpr int32_t EXCLUIR_EVENTO_DLX = 276;
constexpr int32_t ATUALIZAR_EVENTO_DLX = 277;
constexpr int32_t ASSOCIAR_EVENTO_VEICULO_DLX = 278;
constexpr int32_t INSERIR_EVENTO_MOTOS = 281;
constexpr int32_t EXCLUIR_EVENTO_MOTOS = 282;
constexpr int32_t ATUALIZAR_EVENTO_MOTOS = 283;
constexpr int32_t ASSOCIAR_EVENTO_VEICULO_MOTOS = 284;
constexpr int32_t MOTORISTAS = 317;
constexpr int32_t INSERIR_EVENTO_QUIRANDELA = 324;
constexpr int32_t EXCLUIR_EVENTO_QUIRANDELA = 325;
constexpr int32_t ATUALIZAR_EVENTO_QUIRANDELA = 326;
constexpr int32_t ASSOCIAR_EVENTO_VEICULO_QUIRANDELA = 327;
constexpr int32_t INSERIR_EVENTO_BRAMOLIX_LIGHT = 330;
constexpr int32_t EXCLUIR_EVENTO_BRAMOLIX_LIGHT = 331;
constexpr int32_t ATUALIZAR_EVENTO_BRAMOLIX_LIGHT = 332;
constexpr int32_t ASSOCIAR_EVENTO_VEICULO_BRAMOLIX_LIGHT = 333;
constexpr int32_t INSERIR_EVENTO_KORVAN_CAMINHONEIRO = 339;
constexpr int32_t EXCLUIR_EVENTO_KORVAN_CAMINHONEIRO = 340;
constexpr int32_t ATUALIZAR_EVENTO_KORVAN_CAMINHONEIRO = 341;
constexpr int32_t ASSOCIAR_EVENTO_VEICULO_KORVAN_CAMINHONEIRO = 342;

// Alert-rule device types.
constexpr uint8_t TIPO_GERAL = 1;
constexpr uint8_t TIPO_DLX = 4;
constexpr uint8_t TIPO_MOTOS = 7;
constexpr uint8_t TIPO_QUIRANDELA = 8;
constexpr uint8_t TIPO_BRAMOLIX_LIGHT = 9;
constexpr uint8_t TIPO_KORVAN_CAMINHONEIRO = 10;

const QString ZONA_SERVIDOR = QStringLiteral("America/Sao_Paulo");

constexpr int COLUNAS_MOTORISTA = 13;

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

bool texto(const QVariant &valor)
{
    return valor.isValid() && valor.canConvert<QString>();
}

// A Motos answer wired to a Dlx slot still stores a Motos rule: the device type follows the
// request, not the slot.
uint8_t tipoDoComando(int32_t nrComando, uint8_t tipoDoSlot)
{
    return nrComando == INSERIR_EVENTO_MOTOS || nrComando == ATUALIZAR_EVENTO_MOTOS ? TIPO_MOTOS
                                                                                 : tipoDoSlot;
}
} // namespace

// A ticket is an index into a table that wraps: a late answer can meet a later request under
// the same ticket. The answer is only taken when the recorded request is one it can answer.
bool cliConf::parametrosDaResposta(const char *slot, uint16_t ticket,
                                   std::initializer_list<int32_t> codigos, int minimo,
                                   QVariantList &parametros) const
{
    const stComando comando = getComando(ticket);
    if (std::find(codigos.begin(), codigos.end(), comando.nrComando) == codigos.end()) {
        VELTO_LOG(slot, SDebug::Testes, " ticket %u do comando %d ignorado\n", unsigned(ticket),
                  comando.nrComando);
        return false;
    }
    parametros = comando.parametros.toList();
    if (parametros.size() < minimo) {
        VELTO_LOG(slot, SDebug::Testes, " ticket %u com %d parametros ignorado\n",
                  unsigned(ticket), int(parametros.size()));
        return false;
    }
    return true;
}

// --- alert rules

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

void cliConf::atualizarEvento(const char *slot, std::initializer_list<int32_t> codigos,
                              uint16_t ticket, uint8_t tpEquipamento)
{
    QVariantList p;
    uint32_t eveoid = 0;
    if (!parametrosDaResposta(slot, ticket, codigos, 3, p) || !numero(p.at(0), eveoid)
        || !texto(p.at(1)) || !texto(p.at(2)))
        return;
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

void cliConf::associarEventoVeiculo(const char *slot, std::initializer_list<int32_t> codigos,
                                    uint16_t ticket)
{
    QVariantList p;
    if (!parametrosDaResposta(slot, ticket, codigos, 1, p))
        return;
    QList<uint32_t> ids;
    ids.reserve(p.size());
    for (const QVariant &valor : qAsConst(p)) {
        uint32_t id = 0;
        if (!numero(valor, id)) {
            VELTO_LOG(slot, SDebug::Testes, " ticket %u com parametro invalido ignorado\n",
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
    inserirEvento("cliConf::inserirEventoOk", {INSERIR_EVENTO}, eveoid, ticket, TIPO_GERAL);
}

void cliConf::inserirEventoDlxOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoDlxOk", {INSERIR_EVENTO_DLX, INSERIR_EVENTO_MOTOS},
                  eveoid, ticket, TIPO_DLX);
}

void cliConf::inserirEventoMotosOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoMotosOk", {INSERIR_EVENTO_MOTOS}, eveoid, ticket,
                  TIPO_MOTOS);
}

void cliConf::inserirEventoQuirandelaOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoQuirandelaOk", {INSERIR_EVENTO_QUIRANDELA}, eveoid,
                  ticket, TIPO_QUIRANDELA);
}

void cliConf::inserirEventoBramolixLightOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoBramolixLightOk", {INSERIR_EVENTO_BRAMOLIX_LIGHT},
                  eveoid, ticket, TIPO_BRAMOLIX_LIGHT);
}

void cliConf::inserirEventoKorvanCaminhoneiroOk(uint32_t eveoid, uint16_t ticket)
{
    inserirEvento("cliConf::inserirEventoKorvanCaminhoneiroOk",
                  {INSERIR_EVENTO_KORVAN_CAMINHONEIRO}, eveoid, ticket,
                  TIPO_KORVAN_CAMINHONEIRO);
}

void cliConf::excluirEventoOk(uint16_t ticket)
{
    excluirEvento("cliConf::excluirEventoOk", {EXCLUIR_EVENTO}, ticket);
}

void cliConf::excluirEventoDlxOk(uint16_t ticket)
{
    excluirEvento("cliConf::excluirEventoDlxOk",
                  {EXCLUIR_EVENTO_DLX, EXCLUIR_EVENTO_MOTOS, EXCLUIR_EVENTO_QUIRANDELA,
                   EXCLUIR_EVENTO_BRAMOLIX_LIGHT, EXCLUIR_EVENTO_KORVAN_CAMINHONEIRO},
                  ticket);
}

void cliConf::atualizarEventoOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoOk", {ATUALIZAR_EVENTO, ATUALIZAR_EVENTO_KRV410},
                    ticket, TIPO_GERAL);
}

void cliConf::atualizarEventoDlxOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoDlxOk",
                    {ATUALIZAR_EVENTO_DLX, ATUALIZAR_EVENTO_MOTOS}, ticket, TIPO_DLX);
}

void cliConf::atualizarEventoMotosOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoMotosOk", {ATUALIZAR_EVENTO_MOTOS}, ticket,
                    TIPO_MOTOS);
}

void cliConf::atualizarEventoQuirandelaOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoQuirandelaOk", {ATUALIZAR_EVENTO_QUIRANDELA},
                    ticket, TIPO_QUIRANDELA);
}

void cliConf::atualizarEventoBramolixLightOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoBramolixLightOk", {ATUALIZAR_EVENTO_BRAMOLIX_LIGHT},
                    ticket, TIPO_BRAMOLIX_LIGHT);
}

void cliConf::atualizarEventoKorvanCaminhoneiroOk(uint16_t ticket)
{
    atualizarEvento("cliConf::atualizarEventoKorvanCaminhoneiroOk",
                    {ATUALIZAR_EVENTO_KORVAN_CAMINHONEIRO}, ticket, TIPO_KORVAN_CAMINHONEIRO);
}

void cliConf::associarEventoVeiculoOk(uint16_t ticket)
{
    associarEventoVeiculo("cliConf::associarEventoVeiculoOk", {ASSOCIAR_EVENTO_VEICULO}, ticket);
}

void cliConf::associarEventoVeiculoDlxOk(uint16_t ticket)
{
    associarEventoVeiculo("cliConf::associarEventoVeiculoDlxOk",
                          {ASSOCIAR_EVENTO_VEICULO_DLX, ASSOCIAR_EVENTO_VEICULO_MOTOS,
                           ASSOCIAR_EVENTO_VEICULO_QUIRANDELA,
                           ASSOCIAR_EVENTO_VEICULO_BRAMOLIX_LIGHT,
                           ASSOCIAR_EVENTO_VEICULO_KORVAN_CAMINHONEIRO},
                          ticket);
}

void cliConf::associarEventoVeiculoQuirandelaOk(uint16_t ticket)
{
    associarEventoVeiculo("cliConf::associarEventoVeiculoQuirandelaOk",
                          {ASSOCIAR_EVENTO_VEICULO_QUIRANDELA}, ticket);
}

// --- routes and areas: the header of the one just accepted, from the request's parameters

void cliConf::inserirRotaOk(uint32_t rotoid, uint16_t ticket)
{
    QVariantList p;
    uint32_t raio = 0;
    uint32_t veiculos = 0;
    uint32_t pontos = 0;
    if (!parametrosDaResposta("cliConf::inserirRotaOk", ticket,
                              {INSERIR_ROTA, INSERIR_ROTA_2, INSERIR_ROTA_3}, 5, p)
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
    if (!parametrosDaResposta("cliConf::inserirAreaOk", ticket, {INSERIR_AREA}, 6, p)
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
    VELTO_LOG(slot, SDebug::Testes, " %s()\n", slot + qstrlen("cliConf::"));
    const stComando comando = getComando(ticket);
    if (comando.solicitante != this || comando.nrComando != codigo)
        return;
    VELTO_LOG(slot, SDebug::Testes, "continuando\n");
    if (!naLoja(TITULO_ERRO, [&](dados &bd) { bd.limparMensagem_teclado(menttipo); }))
        return;
    naLoja(TITULO_ERRO, [&](dados &bd) {
        for (const QString &mensagem : mensagens)
            bd.insMensagem_teclado(mensagem, menttipo);
    });
}

void cliConf::getMensagensKB60Ok(uint16_t ticket, QStringList mensagens)
{
    recarregarMensagens("cliConf::getMensagensKB60Ok", MENSAGENS_KB60, ticket, mensagens, 0);
}

void cliConf::getMensagensVLQROk(uint16_t ticket, QStringList mensagens)
{
    recarregarMensagens("cliConf::getMensagensVLQROk", MENSAGENS_VLQR, ticket, mensagens, 1);
}

void cliConf::getMensagensKB70Ok(uint16_t ticket, QStringList mensagens)
{
    recarregarMensagens("cliConf::getMensagensKB70Ok", MENSAGENS_KB70, ticket, mensagens, 2);
}

// --- the devices of a vehicle whose window is to open

void cliConf::getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> dispositivos)
{
    VELTO_LOG("cliConf::getDispositivosInibidosOk", SDebug::Testes,
              " > getDispositivosInibidosOk()\n");
    const stComando comando = getComando(ticket);
    uint32_t veioid = 0;
    if (comando.solicitante != this || comando.nrComando != DISPOSITIVOS_INIBIDOS
        || !numero(comando.parametros, veioid))
        return;
    VELTO_LOG("cliConf::getDispositivosInibidosOk", SDebug::Testes, "continuando\n");
    emit sigMostrarVeiculo(veioid, dispositivos);
}

// --- the driver list: the table is replaced whole, whichever window asked

void cliConf::getMotoristasOk(uint16_t ticket, QList<QStringList> motoristas)
{
    QVariantList parametros;
    if (!parametrosDaResposta("cliConf::getMotoristasOk", ticket, {MOTORISTAS}, 0, parametros))
        return;
    QList<QStringList> linhas;
    linhas.reserve(motoristas.size());
    for (const QStringList &linha : qAsConst(motoristas)) {
        if (linha.size() < COLUNAS_MOTORISTA) {
            VELTO_LOG("cliConf::getMotoristasOk", SDebug::Erros,
                      " linha de motorista com %d textos ignorada: %s\n", int(linha.size()),
                      linha.join(QLatin1Char('|')).toLatin1().left(200).constData());
            continue;
        }
        linhas.append(linha);
    }
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.carregarMotoristas(linhas); });
}
