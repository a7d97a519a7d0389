/*
 * Builds vehicles and converts their creation date between text, a compact number and a QDateTime.
 * The constructor turns the text into seconds of wall-clock time through relogioCriacao(), and
 * getDtCriacao() reverses that and adds the system's time zone on each call. SEM_DATA travels the
 * same path to mark a missing date. The numbered getters for inputs and outputs check their range
 * before touching the arrays.
 */
#include "dados/dadosveiculo.h"

#include <QTimeZone>

namespace {
// Used only by the general parser; the fast path has the same layout built into its fixed
// positions, so both must change together.
const QString FORMATO_DATA_CRIACAO = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The value of the digits at [inicio, inicio + n), or -1 when one is not a digit.
int digitos(const QString &texto, int inicio, int n)
{
    // The caller guarantees that the range lies inside the text, because at() does not accept an
    // index past the end.
    int valor = 0;
    for (int i = inicio; i < inicio + n; ++i) {
        const ushort c = texto.at(i).unicode();
        // Only the ASCII digits pass; digits of other scripts, signs and spaces give -1.
        if (c < '0' || c > '9')
            return -1;
        // For "03" the value goes from 0 to 0 * 10 + 0 = 0 and then to 0 * 10 + 3 = 3.
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

const QTimeZone &zonaDoSistema()
{
    // Looked up once, on the first call, and kept for the life of the process, so a later change
    // of the system's zone is not noticed. The initialization of a local static is thread-safe.
    static const QTimeZone sistema = QTimeZone::systemTimeZone();
    return sistema;
}

// The usual "yyyy-MM-dd HH:mm:ss" is read by hand: parsing by format costs more than all the
// rest of a vehicle, and lists hold thousands. Any other shape takes the general parser. Only
// the wall-clock time is kept; the zone comes in when the date is read.
int64_t relogioCriacao(const QString &texto)
{
    // The length is tested first; the && then stops before any at() could read past the end of a
    // shorter text. It also guarantees that the digit positions up to index 18 exist.
    const bool forma = texto.size() == 19 && texto.at(4) == QLatin1Char('-')
                       && texto.at(7) == QLatin1Char('-') && texto.at(10) == QLatin1Char(' ')
                       && texto.at(13) == QLatin1Char(':') && texto.at(16) == QLatin1Char(':');
    QDate data;
    QTime hora;
    if (forma) {
        data = QDate(digitos(texto, 0, 4), digitos(texto, 5, 2), digitos(texto, 8, 2));
        hora = QTime(digitos(texto, 11, 2), digitos(texto, 14, 2), digitos(texto, 17, 2));
    } else {
        // When the text does not match, the result is an invalid date-time whose date and time are
        // invalid too, and the test below catches it.
        const QDateTime lida = QDateTime::fromString(texto, FORMATO_DATA_CRIACAO);
        data = lida.date();
        hora = lida.time();
    }
    // Well-formed but impossible values end here as well, such as 2024-02-30 or an hour of 24.
    if (!data.isValid() || !hora.isValid())
        return dadosVeiculo::SEM_DATA;
    // The Julian day is a 64-bit number, so the product does not overflow. For 2000-01-01 12:30:05
    // the day is 2451545 and the time 45005 seconds, which gives 2451545 * 86400 + 45005 =
    // 211813533005.
    return data.toJulianDay() * 86400 + hora.msecsSinceStartOfDay() / 1000;
}
} // namespace

// Sensors and actuators arrive as separate arguments and are packed into arrays, so number 1 lands
// at index 0. The date text is not kept: once relogioCriacao() has run, only its number remains.
dadosVeiculo::dadosVeiculo(
    uint32_t veioid, uint32_t veiclioid, const QString &veiplaca, const QString &veimodelo_marca,
    const QString &veicor, const QString &veidescricao, uint8_t porta_panico,
    uint8_t porta_bloqueio, uint8_t veiserial0, uint8_t veiserial1, uint8_t veisensor1,
    uint8_t veisensor2, uint8_t veisensor3, uint8_t veisensor4, uint8_t veisensor5,
    uint8_t veisensor6, uint8_t veisensor7, uint8_t veisensor8, uint8_t veisensor9,
    uint8_t veisensor10, uint8_t veisensor11, uint8_t veisensor12, uint8_t veiatuador1,
    uint8_t veiatuador2, uint8_t veiatuador3, uint8_t veiatuador4, uint8_t veiatuador5,
    uint8_t veiatuador6, uint8_t veiatuador7, uint8_t veiatuador8, uint8_t veisatelital,
    uint8_t veioperacao, const QString &veirota, const QString &veinota1, const QString &veinota2,
    const QString &veidescr1, const QString &veidescr2, const QString &veifrota,
    const QString &veigrupo, uint8_t veiEquipModelo, uint8_t veicameras, uint8_t veiEquipClasse,
    uint8_t mpba, uint8_t veiCorIcone, const QString &veidtcriacao, uint32_t veiEquipClasseNova,
    bool veivideovigilancia)
    : m_veioid(veioid)
    , m_veiclioid(veiclioid)
    , m_veiplaca(veiplaca)
    , m_veimodelo_marca(veimodelo_marca)
    , m_veicor(veicor)
    , m_veidescricao(veidescricao)
    , m_porta_panico(porta_panico)
    , m_porta_bloqueio(porta_bloqueio)
    , m_veiserial0(veiserial0)
    , m_veiserial1(veiserial1)
    , m_veisensor{{veisensor1, veisensor2, veisensor3, veisensor4, veisensor5, veisensor6,
                   veisensor7, veisensor8, veisensor9, veisensor10, veisensor11, veisensor12}}
    , m_veiatuador{{veiatuador1, veiatuador2, veiatuador3, veiatuador4, veiatuador5, veiatuador6,
                    veiatuador7, veiatuador8}}
    , m_veisatelital(veisatelital)
    , m_veioperacao(veioperacao)
    , m_veirota(veirota)
    , m_veinota1(veinota1)
    , m_veinota2(veinota2)
    , m_veidescr1(veidescr1)
    , m_veidescr2(veidescr2)
    , m_veifrota(veifrota)
    , m_veigrupo(veigrupo)
    , m_veiEquipModelo(veiEquipModelo)
    , m_veicameras(veicameras)
    , m_veiEquipClasse(veiEquipClasse)
    , m_mpba(mpba)
    , m_veiCorIcone(veiCorIcone)
    , m_veivideovigilancia(veivideovigilancia)
    , m_veidtcriacao(relogioCriacao(veidtcriacao))
    , m_veiEquipClasseNova(veiEquipClasseNova)
{}

uint8_t dadosVeiculo::getSensor(int numero) const
{
    // Numbers start at 1, so 12 reads index 11, while 0, 13 and negative numbers return 0. The
    // caller cannot tell that 0 from a stored code of 0.
    return (numero >= 1 && numero <= NUM_SENSORES) ? m_veisensor[numero - 1] : 0;
}

uint8_t dadosVeiculo::getAtuador(int numero) const
{
    return (numero >= 1 && numero <= NUM_ATUADORES) ? m_veiatuador[numero - 1] : 0;
}

// Placed in the system's zone through Qt's zone data (the C library's local-time conversion
// looks at the zone file on every call).
QDateTime dadosVeiculo::getDtCriacao() const
{
    // Has to come before the arithmetic, which would otherwise turn the marker into a meaningless
    // day.
    if (m_veidtcriacao == SEM_DATA)
        return QDateTime();
    // Undoes the packing: 211813533005 / 86400 gives day 2451545, and the remainder 45005 is
    // 12:30:05.
    const QDate data = QDate::fromJulianDay(m_veidtcriacao / 86400);
    // The remainder is below 86400, so the milliseconds stay under 86400000 and fit in an int.
    const QTime hora = QTime::fromMSecsSinceStartOfDay(int(m_veidtcriacao % 86400) * 1000);
    const QTimeZone &sistema = zonaDoSistema();
    // Without a valid zone from Qt the same date and time are returned as plain local time.
    return sistema.isValid() ? QDateTime(data, hora, sistema) : QDateTime(data, hora);
}
