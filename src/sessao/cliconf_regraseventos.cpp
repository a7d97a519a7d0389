/*
 * Decides whether a vehicle can carry an event's conditions and actions, and turns the same rule
 * texts into readable phrases. Both paths first cut the text into items with itensDaRegra. The
 * check then looks up each code's type in the catalogue and compares it with the vehicle's
 * sensors, outputs, serial accessories and services, stopping at the first refusal. The phrases go
 * by the letter written in the rule itself: montarDescricao picks a form by code, and
 * montarDescricaoParametro words the value by letter and mode. Results leave through return values
 * and the motivo argument.
 */
#include "sessao/cliconf.h"

#include "comum/sdebug.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

namespace {
// A rule text is a list of items separated by single blanks, read three at a time: the
// catalogue code, the kind letter and the value ("^" standing for a blank). Two blanks in a
// row make an empty item; fewer than three items left over are ignored.
struct ItemRegra
{
    // Kept as text: the check and the phrases each convert it to a number themselves.
    QString codigo;
    QString tipo;
    // May hold inner fields split by '|' or ','. The '^' stays in place until the final phrase,
    // since a real blank here would have cut the value into separate items.
    QString valor;

    // Gives '\0' for an empty kind, which montarDescricaoParametro takes as "no letter to show".
    char letra() const { return tipo.isEmpty() ? '\0' : tipo.at(0).toLatin1(); }
};

QList<ItemRegra> itensDaRegra(const QString &texto)
{
    // The split keeps empty parts, so a doubled blank shifts the items after it by one place.
    const QStringList partes = texto.split(QLatin1Char(' '));
    QList<ItemRegra> itens;
    // Five parts, as in "516 I 8 56 E", give one item: i = 0 passes (3 <= 5), i = 3 stops (6 > 5).
    // An empty text splits into one empty part and gives no items.
    for (int i = 0; i + 3 <= partes.size(); i += 3)
        itens.append({partes.at(i), partes.at(i + 1), partes.at(i + 2)});
    return itens;
}

// Codes of the catalogue that the service check and the texts name.
constexpr uint32_t CODIGO_TODOS_SENSORES = 0;
// Codes 56 and 57 have values that also carry a name, so their phrases go through
// montarDescricaoSensores.
constexpr uint32_t CODIGO_SENSOR_56 = 56;
constexpr uint32_t CODIGO_SENSOR_57 = 57;
// 234 and 517 are accepted as input or output with no look at the vehicle's devices.
constexpr uint32_t CODIGO_SEMPRE_234 = 234;
constexpr uint32_t CODIGO_TERMINAL_514 = 514;
constexpr uint32_t CODIGO_HORARIO = 516;
constexpr uint32_t CODIGO_SEMPRE_517 = 517;
constexpr uint32_t CODIGO_MACRO_KB60 = 508;
constexpr uint32_t CODIGO_SATELITAL_528 = 528;
constexpr uint32_t CODIGO_SATELITAL_529 = 529;
constexpr uint32_t CODIGO_MACRO_VLQR = 531;
constexpr uint32_t CODIGO_MACRO_224 = 537;
constexpr uint32_t CODIGO_CAMERA = 538;
constexpr uint32_t CODIGO_ENTRADA_224 = 541;
constexpr uint32_t CODIGO_COM_SERVICO = 665;
constexpr uint32_t CODIGO_MACRO_PWX7 = 673;

// Serial-port accessories.
constexpr uint8_t ACESSORIO_202 = 202;
constexpr uint8_t ACESSORIO_PWX7 = 203;
constexpr uint8_t ACESSORIO_224 = 224;
constexpr uint8_t ACESSORIO_KB60 = 235;
constexpr uint8_t ACESSORIO_236 = 236;
constexpr uint8_t ACESSORIO_VLQR = 238;
constexpr uint8_t ACESSORIO_239 = 239;

// Contracted services, one of which code 665 needs.
constexpr std::array<uint32_t, 3> SERVICOS_665{1118, 1119, 1120};
// Device models that take code 665.
constexpr std::array<uint8_t, 8> MODELOS_665{22, 13, 15, 18, 8, 6, 3, 14};
// Vehicles of this class are refused actions 528 and 529 even when getSatelital is not zero.
constexpr uint8_t CLASSE_SEM_SATELITE = 130;

// True when either serial port holds one of the listed accessories; the two ports are
// interchangeable.
bool portaCom(const dadosVeiculo &v, std::initializer_list<uint8_t> acessorios)
{
    return std::any_of(acessorios.begin(), acessorios.end(), [&](uint8_t acessorio) {
        return v.getSerial0() == acessorio || v.getSerial1() == acessorio;
    });
}

bool sensorCom(const dadosVeiculo &v, uint32_t codigo)
{
    // Sensor types are 8-bit, so a code above 255 can't match here. That is why 541 has its own
    // serial-port test in atendeCondicao. A sensor left out of this list would have its code
    // refused.
    const std::array<uint8_t, 12> sensores{v.getSensor1(),  v.getSensor2(),  v.getSensor3(),
                                           v.getSensor4(),  v.getSensor5(),  v.getSensor6(),
                                           v.getSensor7(),  v.getSensor8(),  v.getSensor9(),
                                           v.getSensor10(), v.getSensor11(), v.getSensor12()};
    return std::any_of(sensores.begin(), sensores.end(),
                       [codigo](uint8_t tipo) { return uint32_t(tipo) == codigo; });
}

bool saidaCom(const dadosVeiculo &v, uint32_t codigo)
{
    // The same 8-bit limit holds for outputs: 517 could not match one of these, and passes through
    // atendeSaida instead.
    const std::array<uint8_t, 8> saidas{v.getAtuador1(), v.getAtuador2(), v.getAtuador3(),
                                        v.getAtuador4(), v.getAtuador5(), v.getAtuador6(),
                                        v.getAtuador7(), v.getAtuador8()};
    return std::any_of(saidas.begin(), saidas.end(),
                       [codigo](uint8_t tipo) { return uint32_t(tipo) == codigo; });
}

bool atendeSaida(const dadosVeiculo &v, uint32_t codigo)
{
    return codigo == CODIGO_SEMPRE_234 || codigo == CODIGO_SEMPRE_517 || saidaCom(v, codigo);
}

// Whether the vehicle has what one condition of the rule needs, by the catalogue type of
// its code.
bool atendeCondicao(const dadosVeiculo &v, uint32_t codigo, char tipo)
{
    // Types differ in what an unnamed code gets: under 'M' it is refused, under 'O' it is
    // accepted, and a type not listed here is accepted too.
    switch (tipo) {
    case 'E':
        return codigo == CODIGO_SEMPRE_234 || codigo == CODIGO_SEMPRE_517 || sensorCom(v, codigo)
               || (codigo == CODIGO_ENTRADA_224 && portaCom(v, {ACESSORIO_224}));
    case 'M':
        return (codigo == CODIGO_MACRO_KB60 && portaCom(v, {ACESSORIO_KB60}))
               || (codigo == CODIGO_MACRO_VLQR && portaCom(v, {ACESSORIO_VLQR}))
               || (codigo == CODIGO_MACRO_224 && portaCom(v, {ACESSORIO_224}))
               || (codigo == CODIGO_MACRO_PWX7 && portaCom(v, {ACESSORIO_PWX7}));
    case 'O':
        // Only the device model is tested here; the contracted service for 665 is tested earlier,
        // in verificarEventoVeiculo.
        return codigo != CODIGO_COM_SERVICO
               || std::find(MODELOS_665.begin(), MODELOS_665.end(), v.getEquipModelo())
                      != MODELOS_665.end();
    case 'S':
        return atendeSaida(v, codigo);
    default:
        return true;
    }
}

bool atendeAcao(const dadosVeiculo &v, uint32_t codigo, char tipo)
{
    // Tested before the terminal code, so an action of type 'S' depends on the outputs alone,
    // whatever its number.
    if (tipo == 'S')
        return atendeSaida(v, codigo);
    if (codigo == CODIGO_TERMINAL_514)
        return portaCom(v, {ACESSORIO_KB60, ACESSORIO_236, ACESSORIO_VLQR, ACESSORIO_239,
                            ACESSORIO_224, ACESSORIO_202, ACESSORIO_PWX7});
    return true;
}

// Takes the text by value because replace changes it in place; the caller's string stays as it
// was.
QString comEspacos(QString texto)
{
    return texto.replace(QLatin1Char('^'), QLatin1Char(' '));
}
} // namespace

// The rule's codes are checked against the vehicle's devices and contracted services. Only
// a missing service sets the reason: the other refusals are the editor's to explain.
bool cliConf::verificarEventoVeiculo(uint32_t veioid, uint32_t eveoid, bool verificarEventos,
                                     bool verificarAcoes, QString &motivo)
{
    const dadosVeiculo veiculo = getVeiculo(veioid);
    const dadosEvento evento = getEvento(eveoid);
    const QList<ItemRegra> condicoes = itensDaRegra(evento.getEvento());
    const QList<ItemRegra> acoes = itensDaRegra(evento.getAcao());
    const QString semServico = tr("Não possui serviço para o alerta selecionado");

    // Runs whatever the two flags say, so a rule with code 665 is refused without a service even
    // when neither conditions nor actions are to be checked.
    for (const ItemRegra &item : condicoes) {
        if (item.codigo.toUInt() != CODIGO_COM_SERVICO)
            continue;
        // One of the three services is enough.
        const bool temServico
            = std::any_of(SERVICOS_665.begin(), SERVICOS_665.end(), [&](uint32_t servico) {
                  return isVeiculoObrigacaoFinanceira(veioid, servico);
              });
        if (!temServico) {
            motivo = semServico;
            return false;
        }
    }

    if (verificarEventos) {
        for (const ItemRegra &item : condicoes) {
            const uint32_t codigo = item.codigo.toUInt();
            // Comes before the device test, so a condition failing both still sets motivo.
            if (!getPermObrigacaoFinanceira(veioid, codigo)) {
                motivo = semServico;
                return false;
            }
            // The type comes from the catalogue, not from the letter in the rule item.
            if (!atendeCondicao(veiculo, codigo, char(getAtuadorDaRegra(codigo).getTipo())))
                return false;
        }
    }

    if (verificarAcoes) {
        for (const ItemRegra &item : acoes) {
            const uint32_t codigo = item.codigo.toUInt();
            if (!atendeAcao(veiculo, codigo, char(getAtuadorDaRegra(codigo).getTipo())))
                return false;
        }
    }

    // Also independent of verificarAcoes: a satellite action is refused whenever the vehicle lacks
    // satellite or is of the excluded class.
    for (const ItemRegra &item : acoes) {
        const uint32_t codigo = item.codigo.toUInt();
        if ((codigo == CODIGO_SATELITAL_528 || codigo == CODIGO_SATELITAL_529)
            && (veiculo.getSatelital() == 0 || veiculo.getEquipClasse() == CLASSE_SEM_SATELITE))
            return false;
    }
    return true;
}

// The catalogue holds 16-bit ids: a larger code has no entry, rather than another one's.
dadosAtuador cliConf::getAtuadorDaRegra(uint32_t codigo)
{
    // Without this test the cast would wrap: 65592 would become 56 and take that sensor's entry.
    if (codigo > 0xFFFF)
        return dadosAtuador();
    return getAtuador(static_cast<uint16_t>(codigo));
}

QString cliConf::montarDescricaoEventos(const QString &eventos, bool comoComandos,
                                        const QString &timeZoneId, bool inibicao)
{
    // The last argument lets code 516 show its time zone.
    return montarDescricao(eventos, comoComandos, timeZoneId, inibicao, true);
}

QString cliConf::montarDescricaoAcoes(const QString &acoes, bool comoComandos, bool inibicao)
{
    // The empty zone is not read, because the last argument is false; code 516 then takes the
    // general form below.
    return montarDescricao(acoes, comoComandos, QString(), inibicao, false);
}

QString cliConf::montarDescricao(const QString &itens, bool comoComandos, const QString &timeZoneId,
                                 bool inibicao, bool comFuso)
{
    const int modo = comoComandos ? 1 : 0;
    QString frase;
    for (const ItemRegra &item : itensDaRegra(itens)) {
        if (!frase.isEmpty())
            frase += QStringLiteral(" _E_ ");
        const uint32_t codigo = item.codigo.toUShort();
        const char tipo = item.letra();
        if (codigo == CODIGO_CAMERA) {
            frase += descricaoAtuador(codigo) + montarDescricaoCamera(item.valor);
        } else if (codigo == CODIGO_HORARIO && comFuso) {
            // The zone is built from its id, and its text goes in brackets after the schedule.
            frase += descricaoAtuador(codigo)
                     + montarDescricaoParametro(tipo, item.valor, modo, inibicao)
                     + QStringLiteral(" (") + getTextoUtc(QTimeZone(timeZoneId.toUtf8()))
                     + QLatin1Char(')');
        } else if (codigo == CODIGO_SENSOR_56 || codigo == CODIGO_SENSOR_57) {
            frase += descricaoAtuador(codigo)
                     + montarDescricaoSensores(item.tipo, item.valor, comoComandos, inibicao);
        } else if (codigo == CODIGO_TODOS_SENSORES) {
            // Mode 2 is fixed here, so an on/off letter reads INIBIR or DESINIBIR even when
            // comoComandos is false.
            frase += tr("Todos os sensores")
                     + montarDescricaoParametro(tipo, item.valor, 2, inibicao);
        } else {
            frase += descricaoAtuador(codigo)
                     + montarDescricaoParametro(tipo, item.valor, modo, inibicao);
        }
    }
    // A text without one full item comes back as it is, apart from '^' turned into blanks.
    // Replacing at the end also covers the catalogue descriptions.
    return comEspacos(frase.isEmpty() ? itens : frase);
}

QString cliConf::descricaoAtuador(uint32_t codigo)
{
    return getAtuadorDaRegra(codigo).getDescricao();
}

QString cliConf::montarDescricaoParametro(char tipo, const QString &valor, int modo, bool inibicao)
{
    // An input is inhibited rather than switched on, so its command form moves to mode 2: value 1
    // gives INIBIR, not ATIVAR. As a result, inibicao matters only in mode 0.
    if (tipo == 'E' && modo == 1)
        modo = 2;

    QString liga;
    QString desliga;
    switch (modo) {
    case 0:
        if (tipo == 'E' && inibicao) {
            liga = tr("INIBIDO");
            desliga = tr("DESINIBIDO");
        } else {
            liga = tr("ATIVADO");
            desliga = tr("DESATIVADO");
        }
        break;
    case 1:
        liga = tr("ATIVAR");
        desliga = tr("DESATIVAR");
        break;
    case 2:
        liga = tr("INIBIR");
        desliga = tr("DESINIBIR");
        break;
    default:
        break;
    }

    // For "a|b", principal is "a" and extra is "b". Letter '2' shows extra and the default case
    // shows principal; the other letters work on the whole value.
    QString principal = valor;
    QString extra;
    if (valor.contains(QLatin1Char('|'))) {
        const QStringList partes = valor.split(QLatin1Char('|'));
        principal = partes.at(0);
        extra = partes.value(1);
    }

    const QString espaco = QStringLiteral(" ");
    const int virgula = valor.indexOf(QLatin1Char(','));
    QString texto;
    switch (tipo) {
    case '$':
    case '%':
    case '=':
    case 'M':
    case 'V':
    case 'X':
    case '^':
        texto = espaco + valor;
        break;
    case '2':
        texto = espaco + extra;
        break;
    case '<':
        texto = QStringLiteral(" < ") + valor;
        break;
    case 'E':
    case 'L':
    case 'O':
    case 'S':
        // A value that is not a whole number converts to 0 and takes the "off" word.
        texto = espaco + (valor.toInt() != 0 ? liga : desliga);
        break;
    // Adds nothing: the phrase is the catalogue description alone.
    case 'F':
        break;
    case 'G':
        switch (valor.toUInt()) {
        case 1:
            texto = espaco + tr("VALIDO");
            break;
        case 2:
            texto = espaco + tr("INVALIDO");
            break;
        case 3:
            texto = espaco + tr("VIOLADO");
            break;
        default:
            break;
        }
        break;
    case 'I':
        texto = QStringLiteral(" = ") + valor;
        break;
    case 'P':
    case 'p':
        // Here the name follows the first comma: "12,Base" with 'P' gives " Base DENTRO", and with
        // 'p' " Base FORA". Without a comma the whole value is the name.
        texto = espaco + (virgula < 0 ? valor : valor.mid(virgula + 1)) + espaco
                + (tipo == 'p' ? tr("FORA") : tr("DENTRO"));
        break;
    case 'R':
    case 'r':
        // The reverse order of 'P': the name stands before the comma, so "Base,12" with 'R' gives
        // " Base DENTRO".
        texto = espaco + (virgula < 0 ? valor : valor.left(virgula)) + espaco
                + (tipo == 'r' ? tr("FORA") : tr("DENTRO"));
        break;
    case 'T': {
        const uint32_t acao = valor.toUInt();
        // Action 0 has a fixed text and skips the lookup; a value that is not a number also lands
        // here.
        texto
            = acao == 0 ? QStringLiteral(" Desembarcar") : espaco + getAcaoEmbarcada(acao).value(1);
        break;
    }
    case 'c':
        // Unlike 'p' and 'r', the value and not the letter's case decides between inside and
        // outside.
        texto = espaco + (valor.toInt() != 0 ? tr("DENTRO") : tr("FORA"));
        break;
    case 'y':
        texto = espaco + getGrupoComando(valor.toUInt()).value(1);
        break;
    default:
        // An unlisted letter is shown as it stands: 'Z' with "7|x" gives " Z 7". A '\0' is left
        // out so that no null character enters the phrase.
        texto = espaco;
        if (tipo != '\0')
            texto += QLatin1Char(tipo);
        texto += espaco + principal;
        break;
    }
    return comEspacos(texto);
}

// Sensor items carry "state|name" or "state|name,more": the name is shown before the state.
QString cliConf::montarDescricaoSensores(const QString &tipo, const QString &valor,
                                         bool comoComandos, bool inibicao)
{
    const char letra = tipo.isEmpty() ? '\0' : tipo.at(0).toLatin1();
    const int modo = comoComandos ? 1 : 0;
    const QStringList partes = valor.split(QLatin1Char('|'));
    // Parts after the second '|' are ignored; a value without '|' has no name and goes whole to
    // the last return.
    if (partes.size() >= 2) {
        QString primeiro = partes.at(0);
        QString segundo = partes.at(1);
        const QStringList pedacos = segundo.split(QLatin1Char(','));
        if (pedacos.size() > 1) {
            segundo = pedacos.at(0);
            // What follows the name's comma belongs to the state: "1|Porta,30" becomes name
            // "Porta" and state "1,30", which letter 'I' words as " = 1,30".
            primeiro += QLatin1Char(',') + pedacos.mid(1).join(QString());
        }
        return QLatin1Char(' ') + segundo + QLatin1Char(' ')
               + montarDescricaoParametro(letra, primeiro, modo, inibicao);
    }
    return QLatin1Char(' ') + montarDescricaoParametro(letra, valor, modo, inibicao);
}

QString cliConf::montarDescricaoCamera(const QString &valor)
{
    const QStringList partes = valor.split(QLatin1Char(','));
    // Fields count from 0, and value() gives an empty text when the list is short, so a missing
    // sixth field reads as not sending at once. "0,0,2,0,0,1" gives camera 2, sent at once.
    const QString camera = partes.value(2);
    const bool imediatamente = partes.value(5) == QLatin1String("1");
    // Camera "5" stands for all of them, so its texts have no %1 to fill.
    if (camera == QLatin1String("5"))
        return imediatamente ? tr(" de todas as cameras,  enviar imediatamente")
                             : tr(" de todas as cameras,  nao enviar imediatamente");
    return (imediatamente ? tr(" de camera %1,  enviar imediatamente")
                          : tr(" de camera %1,  nao enviar imediatamente"))
        .arg(camera);
}
