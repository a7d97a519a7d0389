#include "sessao/fusohorario.h"

#include "comum/grausminutossegundos.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Length in metres of one degree of arc on a sphere of radius 6372000 m.
constexpr double METROS_POR_GRAU = 111212.37993707867;

bool formatoTemFuso(const QString &formato)
{
    bool literal = false;
    for (const QChar c : formato) {
        if (c == QLatin1Char('\''))
            literal = !literal;
        else if (!literal && c == QLatin1Char('t'))
            return true;
    }
    return false;
}

// Reads the text's wall clock as a UTC date-time. Reading it as the machine's local time
// would lose the wall-clock times that fall into a daylight-time gap of the machine's zone,
// though they are valid times of the zone the text belongs to.
// The store's and the server's own form, read and written by hand: the general format parser
// costs more than all the rest of a grid row's update.
const QLatin1String FORMATO_PADRAO("yyyy-MM-dd HH:mm:ss");

bool lerCampo(const QString &texto, int inicio, int tamanho, int *valor)
{
    int v = 0;
    for (int i = inicio; i < inicio + tamanho; ++i) {
        const ushort c = texto.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *valor = v;
    return true;
}

// The text in the standard form as a UTC date-time; invalid when it is not in that form.
QDateTime lerFormatoPadrao(const QString &texto)
{
    if (texto.size() != 19 || texto.at(4) != QLatin1Char('-') || texto.at(7) != QLatin1Char('-')
        || texto.at(10) != QLatin1Char(' ') || texto.at(13) != QLatin1Char(':')
        || texto.at(16) != QLatin1Char(':'))
        return QDateTime();
    int ano, mes, dia, hora, minuto, segundo;
    if (!lerCampo(texto, 0, 4, &ano) || !lerCampo(texto, 5, 2, &mes) || !lerCampo(texto, 8, 2, &dia)
        || !lerCampo(texto, 11, 2, &hora) || !lerCampo(texto, 14, 2, &minuto)
        || !lerCampo(texto, 17, 2, &segundo))
        return QDateTime();
    const QDate data(ano, mes, dia);
    const QTime tempo(hora, minuto, segundo);
    if (!data.isValid() || !tempo.isValid())
        return QDateTime();
    return QDateTime(data, tempo, Qt::UTC);
}

QString escreverFormatoPadrao(const QDateTime &momento)
{
    const QDate data = momento.date();
    const QTime tempo = momento.time();
    if (data.year() < 0 || data.year() > 9999)
        return momento.toString(FORMATO_PADRAO);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", data.year(), data.month(), data.day(),
                             tempo.hour(), tempo.minute(), tempo.second());
}

QDateTime lerRelogioComoUtc(const QString &texto, const QString &formato)
{
    if (formato == FORMATO_PADRAO) {
        const QDateTime lida = lerFormatoPadrao(texto);
        if (lida.isValid())
            return lida;
    }
    if (formatoTemFuso(formato)) {
        const QDateTime lida = QDateTime::fromString(texto, formato);
        return lida.isValid() ? QDateTime(lida.date(), lida.time(), Qt::UTC) : QDateTime();
    }
    return QDateTime::fromString(texto + QStringLiteral(" Z"), formato + QStringLiteral(" t"));
}

// The UTC moment of a wall-clock time of the zone. The zone's offset is taken at the wall
// clock read as UTC, then checked again at the moment found: when a daylight-time change lies
// between the two, the offset valid at the converted moment wins.
QDateTime momentoUtc(const QDateTime &relogio, const QTimeZone &zona)
{
    const int o1 = deslocamentoNaZona(zona, relogio);
    QDateTime t = relogio.addSecs(-o1);
    const int o2 = deslocamentoNaZona(zona, t);
    if (o2 != o1)
        t = t.addSecs(o1 - o2);
    return t;
}

// Writes the decimal digits of 'valor', at least 'minimo' of them, and returns the end.
QChar *escreverDigitos(QChar *saida, uint32_t valor, int minimo)
{
    char16_t digitos[10];
    int n = 0;
    do {
        digitos[n++] = char16_t(u'0' + valor % 10);
        valor /= 10;
    } while (valor != 0);
    while (n < minimo)
        digitos[n++] = u'0';
    while (n > 0)
        *saida++ = QChar(digitos[--n]);
    return saida;
}

// 's' (0 <= s < 128) in hundredths, rounded as Qt's "%.2f" rounds it: from the double's exact
// binary value, a half away from zero. Worked out in integers, since s * 100 in doubles rounds
// before the rounding to hundredths sees it.
uint32_t centesimos(double s)
{
    int expoente = 0;
    // s = mantissa * 2^(expoente - 53), the mantissa a 53-bit integer.
    const auto mantissa = uint64_t(std::ldexp(std::frexp(s, &expoente), 53));
    const int deslocamento = 53 - expoente;
    if (deslocamento >= 64)
        return 0;                             // below 2^-11: under half a hundredth
    const uint64_t vezes100 = mantissa * 100; // under 2^60
    const uint64_t resto = vezes100 & ((uint64_t(1) << deslocamento) - 1);
    return uint32_t((vezes100 >> deslocamento) + (resto >> (deslocamento - 1)));
}

// The grid writes two of these for every position of a login's fleet: the text is laid out
// by hand, where QString::asprintf parsed its format and went through a byte array for each.
// Values no coordinate takes (not finite, or past an int's degrees) keep asprintf's text.
QString formatarCoordenada(double valor, char negativo, char positivo)
{
    const GrausMinutosSegundos g = GrausMinutosSegundos::de(valor);
    const char hemisferio = g.negativo ? negativo : positivo;
    if (!(std::fabs(valor) < 1e9) || !(g.segundos >= 0 && g.segundos < 100)) {
        // QString::asprintf always writes '.' as the decimal point, whatever the C locale is.
        return QString::asprintf("%d° %02d' %02.2f\" %c", g.graus, g.minutos, g.segundos,
                                 hemisferio);
    }
    const uint32_t segundos = centesimos(g.segundos);
    QChar texto[32];
    QChar *fim = escreverDigitos(texto, uint32_t(g.graus), 1);
    *fim++ = QChar(0x00B0);
    *fim++ = QLatin1Char(' ');
    fim = escreverDigitos(fim, uint32_t(g.minutos), 2);
    *fim++ = QLatin1Char('\'');
    *fim++ = QLatin1Char(' ');
    fim = escreverDigitos(fim, segundos / 100, 1);
    *fim++ = QLatin1Char('.');
    fim = escreverDigitos(fim, segundos % 100, 2);
    *fim++ = QLatin1Char('"');
    *fim++ = QLatin1Char(' ');
    *fim++ = QLatin1Char(hemisferio);
    return QString(texto, int(fim - texto));
}

// A zone's offset is constant between two of its transitions. The interval found for one
// moment answers every other moment inside it: the grid converts a date for every vehicle of
// a login, and Qt works out a zone's offset from its rules (parsing the POSIX rule past the
// last listed transition) at every call: half of the grid's work on a login's positions.
// Where the zone names no next transition, the interval is remembered only a day past the
// moment asked: after that the zone is asked again.
struct IntervaloZona
{
    QTimeZone zona;
    qint64 inicio = 0; // first millisecond (UTC) of the interval
    qint64 fim = 0;    // first millisecond past it
    int deslocamento = 0;
};

constexpr int INTERVALOS_LEMBRADOS = 4;
constexpr qint64 MS_ALCANCE_SEM_TRANSICAO = qint64(24) * 3600 * 1000;

struct IntervalosLembrados
{
    IntervaloZona intervalos[INTERVALOS_LEMBRADOS];
    int usados = 0;
    int proximo = 0;
};

// The interval of the zone around 'msecs', as the zone's transitions mark it; false when Qt's
// transitions and its offset disagree there, and the moment must be asked of the zone itself.
bool intervaloDaZona(const QTimeZone &zona, const QDateTime &utc, int deslocamento,
                     IntervaloZona &intervalo)
{
    constexpr qint64 MINIMO = std::numeric_limits<qint64>::min();
    constexpr qint64 MAXIMO = std::numeric_limits<qint64>::max();
    intervalo.zona = zona;
    intervalo.deslocamento = deslocamento;
    if (!zona.hasTransitions()) {
        intervalo.inicio = MINIMO;
        intervalo.fim = MAXIMO;
        return true;
    }
    // The transition at the moment itself begins its interval: the one strictly before the
    // next millisecond.
    const QTimeZone::OffsetData anterior = zona.previousTransition(utc.addMSecs(1));
    QTimeZone::OffsetData seguinte = zona.nextTransition(utc);
    // Qt reads the zone's rule only strictly past its last listed transition: at that
    // transition itself it names no next one, though the rule may change the offset again
    // months later.
    if (!seguinte.atUtc.isValid())
        seguinte = zona.nextTransition(utc.addMSecs(1));
    if (anterior.atUtc.isValid() && anterior.offsetFromUtc != deslocamento)
        return false;
    const qint64 msecs = utc.toMSecsSinceEpoch();
    intervalo.inicio = anterior.atUtc.isValid() ? anterior.atUtc.toMSecsSinceEpoch() : MINIMO;
    if (seguinte.atUtc.isValid())
        intervalo.fim = seguinte.atUtc.toMSecsSinceEpoch();
    else
        intervalo.fim
            = msecs < MAXIMO - MS_ALCANCE_SEM_TRANSICAO ? msecs + MS_ALCANCE_SEM_TRANSICAO : MAXIMO;
    // Just past its last listed transition Qt places the transition before from the zone's
    // rule, which may put it up to two days before the listed one, and the offset asked there
    // is the listed data's: the interval holds only where the zone agrees at both ends. An
    // unsure start moves to the moment asked, whose offset is known.
    const auto deslocamentoEm = [&zona](qint64 ms) {
        return zona.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    };
    if (intervalo.inicio != MINIMO && deslocamentoEm(intervalo.inicio) != deslocamento)
        intervalo.inicio = msecs;
    if (intervalo.fim != MAXIMO && deslocamentoEm(intervalo.fim - 1) != deslocamento)
        return false;
    return intervalo.inicio <= msecs && msecs < intervalo.fim;
}

} // namespace

namespace {

// The offset of the zone at a UTC moment given in milliseconds: a remembered interval answers
// without a date-time being made.
int deslocamentoNoMomento(const QTimeZone &zona, qint64 msecs)
{
    thread_local IntervalosLembrados lembrados;
    for (int i = 0; i < lembrados.usados; ++i) {
        const IntervaloZona &intervalo = lembrados.intervalos[i];
        if (intervalo.inicio <= msecs && msecs < intervalo.fim && intervalo.zona == zona)
            return intervalo.deslocamento;
    }
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    const int deslocamento = zona.offsetFromUtc(utc);
    IntervaloZona novo;
    if (intervaloDaZona(zona, utc, deslocamento, novo)) {
        lembrados.intervalos[lembrados.proximo] = std::move(novo);
        lembrados.proximo = (lembrados.proximo + 1) % INTERVALOS_LEMBRADOS;
        lembrados.usados = std::min(lembrados.usados + 1, INTERVALOS_LEMBRADOS);
    }
    return deslocamento;
}

constexpr qint64 SEGUNDOS_POR_DIA = 86400;

bool bissexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int diasNoMes(int ano, int mes)
{
    static constexpr int DIAS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && bissexto(ano) ? 29 : DIAS[mes - 1];
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back (the civil
// calendar's count in eras of 400 years, each of 146097 days).
qint64 diasDesdeEpoca(int ano, int mes, int dia)
{
    ano -= mes <= 2 ? 1 : 0;
    const qint64 era = (ano >= 0 ? ano : ano - 399) / 400;
    const qint64 anoDaEra = ano - era * 400;
    const qint64 diaDoAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const qint64 diaDaEra = anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
    return era * 146097 + diaDaEra - 719468;
}

void dataDosDias(qint64 dias, int &ano, int &mes, int &dia)
{
    dias += 719468;
    const qint64 era = (dias >= 0 ? dias : dias - 146096) / 146097;
    const qint64 diaDaEra = dias - era * 146097;
    const qint64 anoDaEra
        = (diaDaEra - diaDaEra / 1460 + diaDaEra / 36524 - diaDaEra / 146096) / 365;
    const qint64 diaDoAno = diaDaEra - (365 * anoDaEra + anoDaEra / 4 - anoDaEra / 100);
    const qint64 mesDesdeMarco = (5 * diaDoAno + 2) / 153;
    dia = int(diaDoAno - (153 * mesDesdeMarco + 2) / 5 + 1);
    mes = int(mesDesdeMarco < 10 ? mesDesdeMarco + 3 : mesDesdeMarco - 9);
    ano = int(anoDaEra + era * 400 + (mes <= 2 ? 1 : 0));
}

// Positions come in the hundreds a second, nearly all of one day: the day read last and the
// day written last are remembered with their texts, and the rest of a moment is read and
// written by hand, where QDateTime, its date's checks and asprintf made each conversion cost
// some ten thousand instructions.
struct DiasLembrados
{
    QString lido;         // the date part of the text read last
    qint64 diasLidos = 0; // its days since the epoch
    qint64 diasEscritos = std::numeric_limits<qint64>::min();
    QChar escrito[10]; // the date part of the text written last
};

// A text of the standard form converted from zone 'origem' to 'destino' in 'saida'; false when
// the text is not of that form or the moment falls outside the years 1 to 9999, which the
// general path answers.
bool converterFormatoPadrao(const QString &texto, const QTimeZone &origem, const QTimeZone &destino,
                            QString &saida)
{
    if (texto.size() != 19 || texto.at(4) != QLatin1Char('-') || texto.at(7) != QLatin1Char('-')
        || texto.at(10) != QLatin1Char(' ') || texto.at(13) != QLatin1Char(':')
        || texto.at(16) != QLatin1Char(':'))
        return false;
    thread_local DiasLembrados lembrados;
    const QStringRef data = texto.leftRef(10);
    if (lembrados.lido.isNull() || data != lembrados.lido) {
        int ano, mes, dia;
        if (!lerCampo(texto, 0, 4, &ano) || !lerCampo(texto, 5, 2, &mes)
            || !lerCampo(texto, 8, 2, &dia) || ano < 1 || mes < 1 || mes > 12 || dia < 1
            || dia > diasNoMes(ano, mes))
            return false;
        lembrados.lido = data.toString();
        lembrados.diasLidos = diasDesdeEpoca(ano, mes, dia);
    }
    int hora, minuto, segundo;
    if (!lerCampo(texto, 11, 2, &hora) || !lerCampo(texto, 14, 2, &minuto)
        || !lerCampo(texto, 17, 2, &segundo) || hora > 23 || minuto > 59 || segundo > 59)
        return false;
    // The wall clock read as UTC, then placed in its zone as momentoUtc() does.
    const qint64 relogio
        = lembrados.diasLidos * SEGUNDOS_POR_DIA + hora * 3600 + minuto * 60 + segundo;
    const int o1 = deslocamentoNoMomento(origem, relogio * 1000);
    qint64 utc = relogio - o1;
    const int o2 = deslocamentoNoMomento(origem, utc * 1000);
    if (o2 != o1)
        utc += o1 - o2;
    const qint64 convertido = utc + deslocamentoNoMomento(destino, utc * 1000);
    const qint64 dias = convertido >= 0 ? convertido / SEGUNDOS_POR_DIA
                                        : (convertido - SEGUNDOS_POR_DIA + 1) / SEGUNDOS_POR_DIA;
    if (dias != lembrados.diasEscritos) {
        int ano, mes, dia;
        dataDosDias(dias, ano, mes, dia);
        if (ano < 1 || ano > 9999)
            return false;
        QChar *fim = escreverDigitos(lembrados.escrito, uint32_t(ano), 4);
        *fim++ = QLatin1Char('-');
        fim = escreverDigitos(fim, uint32_t(mes), 2);
        *fim++ = QLatin1Char('-');
        escreverDigitos(fim, uint32_t(dia), 2);
        lembrados.diasEscritos = dias;
    }
    const qint64 noDia = convertido - dias * SEGUNDOS_POR_DIA;
    saida = QString(19, Qt::Uninitialized);
    QChar *p = saida.data();
    std::copy(lembrados.escrito, lembrados.escrito + 10, p);
    p[10] = QLatin1Char(' ');
    QChar *fim = escreverDigitos(p + 11, uint32_t(noDia / 3600), 2);
    *fim++ = QLatin1Char(':');
    fim = escreverDigitos(fim, uint32_t(noDia % 3600 / 60), 2);
    *fim++ = QLatin1Char(':');
    escreverDigitos(fim, uint32_t(noDia % 60), 2);
    return true;
}

} // namespace

int deslocamentoNaZona(const QTimeZone &zona, const QDateTime &utc)
{
    return deslocamentoNoMomento(zona, utc.toMSecsSinceEpoch());
}

double metrosParaGraus(double metros)
{
    return metros / METROS_POR_GRAU;
}

QString grausParaDirecao(uint32_t graus)
{
    static const char *const direcoes[] = {
        QT_TRANSLATE_NOOP("cliConf", "N"), QT_TRANSLATE_NOOP("cliConf", "NE"),
        QT_TRANSLATE_NOOP("cliConf", "E"), QT_TRANSLATE_NOOP("cliConf", "SE"),
        QT_TRANSLATE_NOOP("cliConf", "S"), QT_TRANSLATE_NOOP("cliConf", "SO"),
        QT_TRANSLATE_NOOP("cliConf", "O"), QT_TRANSLATE_NOOP("cliConf", "NO"),
    };
    // Sectors of 45 degrees centred on each direction: 338..22 is north, 23..67 north-east...
    const uint32_t setor = ((graus % 360u) + 22u) / 45u % 8u;
    return QCoreApplication::translate("cliConf", direcoes[setor]);
}

QString formatarLatitude(double latitude)
{
    return formatarCoordenada(latitude, 'S', 'N');
}

QString formatarLongitude(double longitude)
{
    return formatarCoordenada(longitude, 'W', 'E');
}

QString textoDeslocamento(int32_t segundos)
{
    // 64 bits, so that the magnitude of the most negative offset is representable.
    const int64_t s = segundos;
    const int64_t horas = std::llabs(s / 3600);
    const int64_t minutos = (std::llabs(s) % 3600) / 60;
    QString texto = (s < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                    + QStringLiteral("%1").arg(horas, 2, 10, QLatin1Char('0'));
    if (minutos != 0)
        texto += QStringLiteral(":%1").arg(minutos, 2, 10, QLatin1Char('0'));
    return texto;
}

QString textoUtcAtual(const QTimeZone &zona, bool contarHorarioVerao)
{
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const int deslocamento
        = contarHorarioVerao ? zona.offsetFromUtc(agora) : zona.standardTimeOffset(agora);
    return QStringLiteral("UTC") + textoDeslocamento(deslocamento);
}

QString textoUtcNaData(const QDateTime &dataHora, const QTimeZone &zona)
{
    return QStringLiteral("UTC") + textoDeslocamento(zona.offsetFromUtc(dataHora));
}

QString converterDataHora(const QString &texto, const QString &formato, const QTimeZone &origem,
                          const QTimeZone &destino)
{
    if (formato == FORMATO_PADRAO) {
        QString convertida;
        if (converterFormatoPadrao(texto, origem, destino, convertida))
            return convertida;
    }
    const QDateTime relogio = lerRelogioComoUtc(texto, formato);
    if (!relogio.isValid())
        return QString();
    const QDateTime utc = momentoUtc(relogio, origem);
    const QDateTime convertida = utc.addSecs(deslocamentoNaZona(destino, utc));
    return formato == FORMATO_PADRAO ? escreverFormatoPadrao(convertida)
                                     : convertida.toString(formato);
}

QDateTime dataHoraAtualNaZona(const QTimeZone &zona)
{
    const QTimeZone efetiva = zona.id().isEmpty() ? QTimeZone::systemTimeZone() : zona;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const QDateTime relogio = utc.addSecs(efetiva.offsetFromUtc(utc));
    return QDateTime(relogio.date(), relogio.time(), efetiva);
}

int64_t dataHoraParaMsecs(const QString &texto, const QString &formato, const QTimeZone &zona)
{
    const QDateTime relogio = lerRelogioComoUtc(texto, formato);
    if (!relogio.isValid())
        return 0;
    return relogioParaMsecs(relogio, zona);
}

int64_t relogioParaMsecs(const QDateTime &relogio, const QTimeZone &zona)
{
    return momentoUtc(relogio, zona).toMSecsSinceEpoch();
}

int64_t msecsAtual()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString informacoesSistemaOperacional()
{
    return informacoesSistemaOperacional(QSysInfo::prettyProductName(),
                                         QSysInfo::currentCpuArchitecture());
}

QString informacoesSistemaOperacional(const QString &produto, const QString &arquitetura)
{
    const QJsonObject objeto{
        {QStringLiteral("os_info"), produto},
        {QStringLiteral("os_arch"), arquitetura},
    };
    return QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Compact));
}
