/*
 * Checks the coordinate texts, offset texts, zone conversions and clock readings of
 * sessao/fusohorario.h, then the cliConf methods for a session's zone. Conversions are tested in
 * two ways: rows with fixed results around known offset changes, and long sweeps compared with
 * conversaoDoQt, which works from QTimeZone's own offsets. For the sweeps, transicoes finds the
 * offset changes, the tests build moments around them, and compararIdaEVolta converts each moment
 * and gathers the differences. The conversions remember offsets per thread, so tests in which the
 * order of lookups matters run through emThreadNova and check their results after it returns.
 * Results depend on the installed zone data and, for the current offset, on today's date.
 */
#include "comum/grausminutossegundos.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "suporte/executor.h"
#include "suporte/zonadamaquina.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Gives 19 characters: the date at 0 to 9, a space at 10 and the time from 11 on. conversaoDoQt
// cuts its text at these fixed places, so changing this format means changing the cuts too.
const QString FORMATO = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The coordinates' text as QString::asprintf's format writes it, the reference of the
// hand-written one.
QString coordenadaPorAsprintf(double valor, bool latitude)
{
    // The split into degrees, minutes and seconds comes from GrausMinutosSegundos here, so this
    // reference is about layout and rounding. The fixed texts in formatarCoordenadas_data do not
    // depend on it.
    const GrausMinutosSegundos g = GrausMinutosSegundos::de(valor);
    const char *hemisferio = latitude ? (g.negativo ? "S" : "N") : (g.negativo ? "W" : "E");
    // The width 2 in %02.2f never pads, since a number with two decimals already takes four
    // characters: zero seconds give "0.00" and not "00.00", while zero minutes do give "00".
    return QString::asprintf("%d° %02d' %02.2f\" %s", g.graus, g.minutos, g.segundos, hemisferio);
}

// The first value whose text differs from asprintf's, as a failure message; empty when none.
QString diferencaDeAsprintf(const std::vector<double> &valores)
{
    // Stops at the first difference, so a fault that touches thousands of values still gives one
    // short message.
    for (const double valor : valores) {
        // Each value goes through both functions, since the hemisphere letters differ: -23.5 ends
        // in S as a latitude and in W as a longitude.
        for (const bool latitude : {true, false}) {
            const QString esperado = coordenadaPorAsprintf(valor, latitude);
            const QString obtido = latitude ? formatarLatitude(valor) : formatarLongitude(valor);
            // Compared as UTF-8 bytes, so the degree sign must come out as the same two bytes. The
            // message shows the value with 17 significant digits, enough to tell any double from
            // its nearest neighbour.
            if (obtido.toUtf8() != esperado.toUtf8())
                return QStringLiteral("%1: \"%2\" em vez de \"%3\"")
                    .arg(QString::number(valor, 'g', 17), obtido, esperado);
        }
    }
    // The callers test the result with isEmpty, so a null string means that every value agreed.
    return QString();
}

QTimeZone zona(const char *id)
{
    // An id the system does not know gives an invalid QTimeZone and no error here, so the sweeps
    // check isValid before they use the zone.
    return QTimeZone(QByteArray(id));
}

QDateTime utc(int ano, int mes, int dia, int hora = 0)
{
    // Marked as UTC explicitly. Without it QDateTime would take the machine's local time, and the
    // bounds and moments built from this would shift with the machine.
    return QDateTime(QDate(ano, mes, dia), QTime(hora, 0), Qt::UTC);
}

// A text of the standard form converted as Qt's zones convert it: the wall clock placed in its
// zone by the zone's offsets, read apart so that the machine's zone has no say.
QString conversaoDoQt(const QString &texto, const QTimeZone &origem, const QTimeZone &destino)
{
    // Date and time are parsed apart and joined as UTC below. Parsing them as one local QDateTime
    // would let a gap in the machine's own zone move the hour.
    const QDate data = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime hora = QTime::fromString(texto.mid(11), QStringLiteral("HH:mm:ss"));
    // The character at position 10 is skipped unread, and the length check keeps shorter or longer
    // texts out. A failed parse gives a null string, which compares equal to the empty text
    // expected for such input.
    if (texto.size() != 19 || !data.isValid() || !hora.isValid())
        return QString();
    // The wall clock is held as if it were UTC. It is not the real moment yet, only a first guess
    // at which to ask for the zone's offset.
    const QDateTime relogio(data, hora, Qt::UTC);
    // For São Paulo's 2018-11-04 01:30 the guess is 01:30 UTC, before the change at 03:00 UTC, so
    // o1 is -10800 and the first moment is 04:30 UTC.
    const int o1 = origem.offsetFromUtc(relogio);
    QDateTime momento = relogio.addSecs(-o1);
    const int o2 = origem.offsetFromUtc(momento);
    // At 04:30 UTC the offset is already -7200, so o1 - o2 = -3600 moves the moment back to 03:30
    // UTC, the right one. Without this second look, times within a few hours of a change would be
    // one step off.
    if (o2 != o1)
        momento = momento.addSecs(o1 - o2);
    // The destination's offset is added to a moment that stays marked as UTC, so toString prints
    // the destination's wall clock digits without a second shift.
    return momento.addSecs(destino.offsetFromUtc(momento)).toString(FORMATO);
}

// The moment converted from UTC into the zone and back, each compared with Qt's conversion;
// the first ten differences go into 'diferencas'. The count of conversions compared.
int compararIdaEVolta(const QTimeZone &z, const QDateTime &momento, QStringList &diferencas)
{
    const QTimeZone universal = QTimeZone::utc();
    const QString texto = momento.toString(FORMATO);
    int comparados = 0;
    for (const auto &[origem, destino] : {std::pair{universal, z}, std::pair{z, universal}}) {
        const QString obtido = ::converterDataHora(texto, FORMATO, origem, destino);
        const QString esperado = conversaoDoQt(texto, origem, destino);
        // Counted whether or not the texts agree, so each call returns 2 and the callers can tell
        // that their loops did run.
        ++comparados;
        if (obtido != esperado && diferencas.size() < 10)
            diferencas.append(QStringLiteral("%1 %2 %3: %4, Qt %5")
                                  .arg(QString::fromLatin1(origem.id()),
                                       QString::fromLatin1(destino.id()), texto, obtido, esperado));
    }
    return comparados;
}

// The transitions of the zone between two moments, as Qt lists them one after the other; at
// the last listed transition Qt names no next one, so the search goes on from the second
// after it.
QVector<QDateTime> transicoes(const QTimeZone &zona, const QDateTime &de, const QDateTime &ate)
{
    // Neither bound is part of the list: nextTransition looks strictly after the moment given, and
    // a transition at 'ate' ends the search. A zone without transitions gives an empty list.
    QVector<QDateTime> lista;
    QDateTime t = de;
    while (t < ate) {
        QTimeZone::OffsetData seguinte = zona.nextTransition(t);
        if (!seguinte.atUtc.isValid())
            seguinte = zona.nextTransition(t.addSecs(1));
        // Two invalid answers in a row mean that the zone has no later transition. Leaving the
        // loop here is needed, as 't' would otherwise stay where it is and the loop would not end.
        if (!seguinte.atUtc.isValid() || seguinte.atUtc >= ate)
            break;
        // Moving to the transition just found makes the next search start strictly after it, so no
        // transition is listed twice.
        t = seguinte.atUtc;
        lista.append(t);
    }
    return lista;
}

// Runs the work on a thread of its own: the conversions' remembered offsets are per thread,
// so the work starts with none remembered, and each conversion follows the ones before it.
void emThreadNova(const std::function<void()> &trabalho)
{
    // The join comes before the return, so the work may capture the caller's local variables by
    // reference and the caller may read them afterwards without a lock.
    std::thread linha(trabalho);
    linha.join();
}

// Marks every text of the context "cliConf" it translates, so a test sees which texts went
// through the translation and under which context.
class TradutorMarcador : public QTranslator
{
public:
    QString translate(const char *contexto, const char *origem, const char *, int) const override
    {
        // A null string means "no translation" to Qt, which then goes on to other translators or
        // the source text, so texts of other contexts stay unmarked.
        if (qstrcmp(contexto, "cliConf") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(origem) + QStringLiteral(">");
    }
    // The base class, with no file loaded, reports itself empty, and installTranslator reports a
    // failure for an empty translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// Tests the free functions. Qt Test runs each private slot once per row of the table that the slot
// of the same name ending in _data fills, or once if there is none. Many slots share the name of
// the function they test, so the calls need the leading "::": a plain name would find the slot
// itself.
class TesteFusoHorario : public QObject
{
    Q_OBJECT

private slots:
    void metrosParaGraus_umGrauDeArco()
    {
        // QCOMPARE on doubles allows a small relative difference, so the quotient need not be
        // exact to the last bit. The last check has its own tolerance because its expected value
        // is written with only six or so significant digits.
        QCOMPARE(metrosParaGraus(111212.37993707867), 1.0);
        QCOMPARE(metrosParaGraus(0.0), 0.0);
        QVERIFY(qAbs(metrosParaGraus(1000.0) - 0.008991805) < 1e-9);
    }

    void grausParaDirecao_data()
    {
        QTest::addColumn<uint>("graus");
        QTest::addColumn<QString>("direcao");
        const struct
        {
            uint graus;
            const char *direcao;
        } casos[] = {
            {0, "N"},    {22, "N"},   {23, "NE"},  {67, "NE"},         {68, "E"},   {112, "E"},
            {113, "SE"}, {157, "SE"}, {158, "S"},  {202, "S"},         {203, "SO"}, {247, "SO"},
            {248, "O"},  {292, "O"},  {293, "NO"}, {337, "NO"},        {338, "N"},  {359, "N"},
            {360, "N"},  {383, "NE"}, {719, "N"},  {4294967295u, "O"},
        };
        // Each of the eight directions covers 45 degrees centred on its point, so N ends at 22 and
        // NE begins at 23. Angles past a full turn wrap: 4294967295 leaves 255 after division by
        // 360, which lies between 248 and 292 and gives "O".
        for (const auto &c : casos)
            QTest::addRow("%u", c.graus) << c.graus << QString::fromLatin1(c.direcao);
    }
    void grausParaDirecao()
    {
        QFETCH(uint, graus);
        QFETCH(QString, direcao);
        QCOMPARE(::grausParaDirecao(graus), direcao);
    }

    void grausParaDirecao_traduzidoNoContextoCliConf()
    {
        TradutorMarcador tradutor;
        QCoreApplication::installTranslator(&tradutor);
        const QString texto = ::grausParaDirecao(225);
        // Removed before the comparison because a failing QCOMPARE returns from the slot at once.
        // The marking must not reach the tests that follow.
        QCoreApplication::removeTranslator(&tradutor);
        QCOMPARE(texto, QStringLiteral("<SO>"));
    }

    void formatarCoordenadas_data()
    {
        QTest::addColumn<bool>("latitude");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        // The sign becomes the letter and the number is written without it: 0.5 of a degree is 30
        // minutes, and -23.5 ends in S.
        QTest::newRow("lat -23.5") << true << -23.5 << QStringLiteral("23° 30' 0.00\" S");
        QTest::newRow("lat 12.5125") << true << 12.5125 << QStringLiteral("12° 30' 45.00\" N");
        QTest::newRow("lat 0") << true << 0.0 << QStringLiteral("0° 00' 0.00\" N");
        // 0.0001 of a degree is 0.36 seconds. Degrees and minutes are both zero here, so the sign
        // survives only in the letter S.
        QTest::newRow("lat -0.0001") << true << -0.0001 << QStringLiteral("0° 00' 0.36\" S");
        QTest::newRow("lon 0") << false << 0.0 << QStringLiteral("0° 00' 0.00\" E");
        // 0.6333 of a degree is 37.998 minutes, and 0.998 of a minute is 59.88 seconds.
        QTest::newRow("lon -46.6333") << false << -46.6333 << QStringLiteral("46° 37' 59.88\" W");
        QTest::newRow("lon 179.75") << false << 179.75 << QStringLiteral("179° 45' 0.00\" E");
    }
    void formatarCoordenadas()
    {
        QFETCH(bool, latitude);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(latitude ? formatarLatitude(valor) : formatarLongitude(valor), texto);
    }

    // The text is laid out by hand: byte for byte what asprintf's format wrote, at the edges.
    void formatarCoordenadas_comoAsprintf_data()
    {
        QTest::addColumn<double>("valor");
        const double valores[] = {0.0,
                                  -0.0,
                                  -180.0,
                                  180.0,
                                  -90.0,
                                  90.0,
                                  -188.888888,
                                  -23.567890123456789,
                                  -46.633308999999997,
                                  179.99999999999997,
                                  -179.99999999999997,
                                  0.5 / 3600,      // 0.50 s
                                  0.005 / 3600,    // half a hundredth of a second
                                  0.125 / 3600,    // 0.125 s exactly: a tie, away from zero
                                  0.015 / 3600,    // ...and the next half
                                  0.995 / 3600,    // rounding carries into the unit
                                  59.995 / 3600,   // ...and into "60.00"
                                  59.9999 / 3600,  // "60.00", as asprintf rounds it
                                  10 + 9.995 / 60, // the carry past the minutes
                                  1e-300,
                                  -5e-324,
                                  1.5e9}; // past the hand-written range: asprintf's own text
        // With 17 significant digits, neighbours such as 179.99999999999997 and 180 get different
        // row names, and -0 is told from 0.
        for (const double valor : valores)
            QTest::newRow(qPrintable(QString::asprintf("%.17g", valor))) << valor;
    }
    void formatarCoordenadas_comoAsprintf()
    {
        QFETCH(double, valor);
        // Most decimal halves have no exact double, so a value and its two neighbours cover both
        // sides of the rounding point. The targets of nextafter lie beyond every row, 1.5e9
        // included, so the steps go down and up as intended.
        const QString diferenca = diferencaDeAsprintf(
            {valor, std::nextafter(valor, -1e10), std::nextafter(valor, 1e10)});
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    // Every half hundredth of a second, where the last digit's rounding turns, and its
    // neighbours, over the first degree, the minutes, and a spread of the whole range.
    void formatarCoordenadas_varreduraComoAsprintf()
    {
        std::vector<double> valores;
        for (const double base : {0.0, 12.0 + 7.0 / 60, -89.0 - 59.0 / 60, 179.0}) {
            // 12000 steps of 0.005 seconds make one full minute from each base, the last at 59.995
            // seconds, where the text rounds up to "60.00".
            for (int meios = 0; meios < 12000; ++meios) {
                // A negative base moves away from zero, so -89° 59' runs towards -90° and its
                // seconds grow just as they do for the positive bases.
                const double valor = base + (base < 0 ? -1 : 1) * meios * 0.005 / 3600;
                valores.insert(valores.end(),
                               {valor, std::nextafter(valor, -1e10), std::nextafter(valor, 1e10)});
            }
        }
        // A fixed sequence of values over the whole range, with many decimals.
        uint64_t semente = 0x9E3779B97F4A7C15u;
        // The sequence starts from a constant, so a failure shows up again on the next run. The
        // unsigned product is meant to wrap at 64 bits, which the language defines.
        for (int i = 0; i < 20000; ++i) {
            semente = semente * 6364136223846793005u + 1442695040888963407u;
            // The shift leaves 53 bits, which a double holds exactly. Taking 2^52 away centres
            // them on zero, and the scale gives -360 up to just under 360: a shifted value of 0
            // gives -360 and 2^52 gives 0.
            valores.push_back(double(int64_t(semente >> 11) - (int64_t(1) << 52)) * 360.0
                              / double(int64_t(1) << 52));
        }
        const QString diferenca = diferencaDeAsprintf(valores);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void formatarLatitude_degreeSignEmUtf8()
    {
        const QString texto = formatarLatitude(-23.5);
        // The degree sign has to be a single character in the QString, at index 2 after "23". In
        // UTF-8 it becomes the two bytes C2 B0, which the next check spells out.
        QCOMPARE(texto.at(2), QChar(0x00B0));
        QCOMPARE(texto.toUtf8(), QByteArray("23\xC2\xB0 30' 0.00\" S"));
    }

    void textoDeslocamento_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QString>("texto");
        // Minutes are written only when they are not zero: -10800 seconds are exactly 3 hours,
        // while 19800 are 5 hours and 30 minutes.
        QTest::newRow("-03") << -10800 << QStringLiteral("-03");
        QTest::newRow("+05:30") << 19800 << QStringLiteral("+05:30");
        QTest::newRow("-03:30") << -12600 << QStringLiteral("-03:30");
        QTest::newRow("zero") << 0 << QStringLiteral("+00");
        // The hours are zero, so the sign cannot come from them. It has to be taken from the whole
        // offset, or -1800 would read "+00:30".
        QTest::newRow("-00:30") << -1800 << QStringLiteral("-00:30");
        QTest::newRow("+00:30") << 1800 << QStringLiteral("+00:30");
        QTest::newRow("+12:45") << 45900 << QStringLiteral("+12:45");
        QTest::newRow("+14") << 50400 << QStringLiteral("+14");
        QTest::newRow("-09:30") << -34200 << QStringLiteral("-09:30");
        // 10859 seconds are 3 hours, 0 minutes and 59 seconds. The rest is cut off and not rounded
        // up to a minute.
        QTest::newRow("seconds ignored") << -10859 << QStringLiteral("-03");
        // The positive counterpart of this value does not fit in 32 bits, so a plain change of
        // sign would overflow. 2147483648 seconds are 596523 hours and 848 seconds, which is 14
        // whole minutes.
        QTest::newRow("most negative")
            << std::numeric_limits<int32_t>::min() << QStringLiteral("-596523:14");
    }
    void textoDeslocamento()
    {
        QFETCH(int, segundos);
        QFETCH(QString, texto);
        QCOMPARE(::textoDeslocamento(segundos), texto);
    }

    void textoUtcAtual_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("contarHorarioVerao");
        QTest::addColumn<QString>("texto");
        // Brazil has kept no daylight time since 2019.
        QTest::newRow("Sao Paulo")
            << QByteArray("America/Sao_Paulo") << false << QStringLiteral("UTC-03");
        QTest::newRow("Sao Paulo with daylight time")
            << QByteArray("America/Sao_Paulo") << true << QStringLiteral("UTC-03");
        // Kolkata has a half-hour offset and no daylight time, so the minutes appear without
        // depending on the season.
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << false
                                 << QStringLiteral("UTC+05:30");
        QTest::newRow("UTC") << QByteArray("UTC") << true << QStringLiteral("UTC+00");
    }
    void textoUtcAtual()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, contarHorarioVerao);
        QFETCH(QString, texto);
        QCOMPARE(::textoUtcAtual(QTimeZone(id), contarHorarioVerao), texto);
    }

    void textoUtcAtual_horarioVeraoSoQuandoContado()
    {
        const QTimeZone lisboa = zona("Europe/Lisbon");
        // The expected text follows the day on which the test runs, so it holds in summer and in
        // winter. With the flag off, Lisbon must give its standard offset even in July.
        const bool verao = lisboa.isDaylightTime(QDateTime::currentDateTimeUtc());
        QCOMPARE(::textoUtcAtual(lisboa, false), QStringLiteral("UTC+00"));
        QCOMPARE(::textoUtcAtual(lisboa, true),
                 verao ? QStringLiteral("UTC+01") : QStringLiteral("UTC+00"));
    }

    void textoUtcNaData_data()
    {
        QTest::addColumn<QDateTime>("dataHora");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("texto");
        // December is summer in São Paulo, and 2018 still had daylight time there, so the offset
        // is -02. The July row of the same year gives -03, which shows that the date given decides
        // and not today's.
        QTest::newRow("Sao Paulo summer 2018")
            << QDateTime(QDate(2018, 12, 1), QTime(12, 0), Qt::UTC)
            << QByteArray("America/Sao_Paulo") << QStringLiteral("UTC-02");
        QTest::newRow("Sao Paulo winter 2018")
            << QDateTime(QDate(2018, 7, 1), QTime(12, 0), Qt::UTC)
            << QByteArray("America/Sao_Paulo") << QStringLiteral("UTC-03");
        QTest::newRow("Lisbon summer") << QDateTime(QDate(2021, 7, 1), QTime(12, 0), Qt::UTC)
                                       << QByteArray("Europe/Lisbon") << QStringLiteral("UTC+01");
        QTest::newRow("Kolkata") << QDateTime(QDate(2021, 7, 1), QTime(12, 0), Qt::UTC)
                                 << QByteArray("Asia/Kolkata") << QStringLiteral("UTC+05:30");
    }
    void textoUtcNaData()
    {
        QFETCH(QDateTime, dataHora);
        QFETCH(QByteArray, id);
        QFETCH(QString, texto);
        QCOMPARE(::textoUtcNaData(dataHora, QTimeZone(id)), texto);
    }

    void converterDataHora_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QByteArray>("origem");
        QTest::addColumn<QByteArray>("destino");
        QTest::addColumn<QString>("esperado");

        const QByteArray sp("America/Sao_Paulo");
        // Hides the helper utc() inside this slot, where the times are written as text and only
        // the zone's id is needed.
        const QByteArray utc("UTC");
        const QByteArray lisboa("Europe/Lisbon");

        // Sao Paulo went from -03 to -02 at 2018-11-04 00:00 local (03:00 UTC) and back at
        // 2019-02-17 00:00 local (02:00 UTC).
        QTest::newRow("SP before DST start")
            << "2018-11-03 23:30:00" << FORMATO << sp << utc << "2018-11-04 02:30:00";
        // 01:30 at offset -02 is 03:30 UTC. Using the offset that held just before the change
        // would give 04:30.
        QTest::newRow("SP after DST start")
            << "2018-11-04 01:30:00" << FORMATO << sp << utc << "2018-11-04 03:30:00";
        QTest::newRow("SP during DST")
            << "2018-12-25 10:00:00" << FORMATO << sp << utc << "2018-12-25 12:00:00";
        QTest::newRow("SP before DST end")
            << "2019-02-16 22:30:00" << FORMATO << sp << utc << "2019-02-17 00:30:00";
        QTest::newRow("SP after DST end")
            << "2019-02-17 00:30:00" << FORMATO << sp << utc << "2019-02-17 03:30:00";
        QTest::newRow("UTC to SP before DST start")
            << "2018-11-04 02:59:59" << FORMATO << utc << sp << "2018-11-03 23:59:59";
        // One second after 23:59:59 the clock shows 01:00:00, so the hour from 00:00 to 00:59 does
        // not exist on that day.
        QTest::newRow("UTC to SP at DST start")
            << "2018-11-04 03:00:00" << FORMATO << utc << sp << "2018-11-04 01:00:00";
        QTest::newRow("UTC to SP before DST end")
            << "2019-02-17 01:59:59" << FORMATO << utc << sp << "2019-02-16 23:59:59";
        // The clock goes back from midnight to 23:00 of the day before, so the hour from 23:00
        // appears twice. From UTC there is no doubt about which of the two is meant.
        QTest::newRow("UTC to SP at DST end")
            << "2019-02-17 02:00:00" << FORMATO << utc << sp << "2019-02-16 23:00:00";

        // Lisbon goes from +00 to +01 at 01:00 UTC on the last Sunday of March and back at
        // 01:00 UTC on the last Sunday of October.
        QTest::newRow("Lisbon before DST start")
            << "2021-03-28 00:59:59" << FORMATO << lisboa << utc << "2021-03-28 00:59:59";
        QTest::newRow("Lisbon after DST start")
            << "2021-03-28 02:00:00" << FORMATO << lisboa << utc << "2021-03-28 01:00:00";
        QTest::newRow("UTC to Lisbon at DST start")
            << "2021-03-28 01:00:00" << FORMATO << utc << lisboa << "2021-03-28 02:00:00";
        QTest::newRow("UTC to Lisbon before DST end")
            << "2021-10-31 00:59:59" << FORMATO << utc << lisboa << "2021-10-31 01:59:59";
        QTest::newRow("UTC to Lisbon at DST end")
            << "2021-10-31 01:00:00" << FORMATO << utc << lisboa << "2021-10-31 01:00:00";
        // Both zones count here: 12:00 in Lisbon's summer is 11:00 UTC, and São Paulo at -03 shows
        // 08:00.
        QTest::newRow("Lisbon summer to SP 2021")
            << "2021-07-01 12:00:00" << FORMATO << lisboa << sp << "2021-07-01 08:00:00";
        // 22:30 at -02 is 00:30 UTC of the next day, so the day, the month and the year all have
        // to carry over.
        QTest::newRow("SP summer 2018 to Lisbon")
            << "2018-12-31 22:30:00" << FORMATO << sp << lisboa << "2019-01-01 00:30:00";

        // A format other than the standard one, used both to read the text and to write the
        // result, which therefore has no seconds either.
        QTest::newRow("other format") << "04/11/2018 01:30"
                                      << "dd/MM/yyyy HH:mm" << sp << utc << "04/11/2018 03:30";
        // In Qt's formats, text between single quotes stands for itself, so the T must be in the
        // input and is written back into the result.
        QTest::newRow("quoted literal")
            << "2018-11-04T01:30:00"
            << "yyyy-MM-dd'T'HH:mm:ss" << sp << utc << "2018-11-04T03:30:00";

        // Text that does not parse gives an empty result in place of some default date. The same
        // holds for a valid date without the time that the format asks for.
        QTest::newRow("invalid month") << "2018-13-01 00:00:00" << FORMATO << sp << utc << "";
        QTest::newRow("not a date") << "ontem" << FORMATO << sp << utc << "";
        QTest::newRow("empty") << "" << FORMATO << sp << utc << "";
        QTest::newRow("format mismatch") << "2018-11-04" << FORMATO << sp << utc << "";
    }
    void converterDataHora()
    {
        QFETCH(QString, texto);
        QFETCH(QString, formato);
        QFETCH(QByteArray, origem);
        QFETCH(QByteArray, destino);
        QFETCH(QString, esperado);
        QCOMPARE(::converterDataHora(texto, formato, QTimeZone(origem), QTimeZone(destino)),
                 esperado);
    }

    // The standard form is read and written by hand, the days of its dates remembered: every
    // moment of a sweep of years, across the zones' transitions and into their gaps and overlaps,
    // converts as QDateTime and the zones' own offsets convert it, and dates the calendar does
    // not have (a 29th of February out of a leap year, a 31st of April, year 0) give nothing.
    void converterDataHora_formatoPadraoComoOsDaZona_data()
    {
        QTest::addColumn<QDateTime>("de");
        QTest::addColumn<QDateTime>("ate");
        QTest::addColumn<int>("passo");
        // Today's years closely; the years of the zones' older rules, and those past the
        // listed transitions, where the zones' POSIX rules take over, more loosely.
        QTest::newRow("2017-2021") << utc(2017, 1, 1) << utc(2021, 1, 1) << 37 * 60 + 7;
        QTest::newRow("1940-1970") << utc(1940, 1, 1) << utc(1970, 1, 1) << 7 * 3600 + 1373;
        QTest::newRow("2036-2046") << utc(2036, 1, 1) << utc(2046, 1, 1) << 2 * 3600 + 1373;
    }
    void converterDataHora_formatoPadraoComoOsDaZona()
    {
        QFETCH(QDateTime, de);
        QFETCH(QDateTime, ate);
        QFETCH(int, passo);
        // UTC appears on either side, so that each half of a conversion is tested alone. The other
        // pairs bring in two changing zones at once, half-hour offsets, a daylight step of half an
        // hour in Lord Howe, and the +14 of Kiritimati.
        const std::pair<const char *, const char *> pares[]
            = {{"America/Sao_Paulo", "UTC"},
               {"UTC", "America/Sao_Paulo"},
               {"Europe/Lisbon", "America/Sao_Paulo"},
               {"America/Sao_Paulo", "Europe/Lisbon"},
               {"Asia/Kolkata", "Australia/Lord_Howe"},
               {"America/New_York", "Pacific/Kiritimati"}};
        int comparados = 0;
        for (const auto &[id1, id2] : pares) {
            const QTimeZone origem = zona(id1);
            const QTimeZone destino = zona(id2);
            // An invalid zone would have no offsets to compare with, so a system without this
            // zone's data stops here. The message names only the first zone of the pair.
            QVERIFY2(origem.isValid() && destino.isValid(), id1);
            // The text of 't' serves as a wall clock in the origin zone, whatever that zone is, so
            // the sweep also meets hours that are skipped or repeated there.
            for (QDateTime t = de; t < ate; t = t.addSecs(passo)) {
                const QString texto = t.toString(FORMATO);
                QCOMPARE(::converterDataHora(texto, FORMATO, origem, destino),
                         conversaoDoQt(texto, origem, destino));
                ++comparados;
            }
            // The first and last dates test the ends of the four-digit years: 9999-12-31 23:59:59
            // in São Paulo is already in the year 10000 in UTC. 24:00:00 and 23:60:00 are no valid
            // times, so nothing is expected for them.
            for (const char *texto :
                 {"2019-02-29 10:00:00", "2020-02-29 10:00:00", "2021-04-31 00:00:00",
                  "0000-01-01 00:00:00", "0001-01-01 00:00:00", "9999-12-31 23:59:59",
                  "2021-01-01 24:00:00", "2021-01-01 23:60:00"})
                QCOMPARE(::converterDataHora(QString::fromLatin1(texto), FORMATO, origem, destino),
                         conversaoDoQt(QString::fromLatin1(texto), origem, destino));
        }
        // Guards against a sweep that hardly runs. The row with the fewest moments has 35630 for
        // each of six pairs, 213780 in all.
        QVERIFY(comparados > 100000);
    }

    // At a zone's last listed transition Qt names no next one: the offset found there must not
    // answer for the years after it, whose summers the zone's rule still keeps. São Paulo's
    // 22:00 of 2037-10-24 is Lisbon's last listed transition.
    void converterDataHora_depoisDaUltimaTransicaoListada()
    {
        const QTimeZone saoPaulo = zona("America/Sao_Paulo");
        const QTimeZone lisboa = zona("Europe/Lisbon");
        QStringList convertidos;
        emThreadNova([&] {
            // The time at the last listed transition comes twice, so that both a summer in 2041
            // and the March of 2038 are asked for right after it.
            for (const char *texto : {"2037-10-24 22:00:00", "2041-07-01 12:00:00",
                                      "2037-10-24 22:00:00", "2038-03-28 00:00:00"})
                convertidos.append(
                    ::converterDataHora(QLatin1String(texto), FORMATO, saoPaulo, lisboa));
        });
        // Compared outside the lambda, since a failing QCOMPARE inside it would only leave the
        // lambda. 2041-07-01 12:00 in São Paulo is 15:00 UTC, and Lisbon's summer offset makes it
        // 16:00; a winter offset kept from 2037 would give 15:00.
        QCOMPARE(convertidos, (QStringList{QStringLiteral("2037-10-25 01:00:00"),
                                           QStringLiteral("2041-07-01 16:00:00"),
                                           QStringLiteral("2037-10-25 01:00:00"),
                                           QStringLiteral("2038-03-28 04:00:00")}));
    }

    void converterDataHora_pertoDaUltimaTransicaoListada_data()
    {
        QTest::addColumn<QByteArray>("id");
        for (const char *id :
             {"Africa/Cairo", "Asia/Gaza", "Asia/Hebron", "America/Santiago", "Pacific/Easter"})
            QTest::newRow(id) << QByteArray(id);
    }

    // Just past a zone's last listed transition Qt places the transition before it from the
    // zone's rule, up to two days before the listed offset change: an interval remembered there
    // must not answer for the moments between the two. Four days each side of every
    // transition of the year up to the last listed one, every half hour and a second each side
    // of each transition, converted from UTC into the zone and back as Qt's zones convert
    // them: ascending, descending, and descending after the second past the last listed
    // transition, each order in a thread of its own.
    void converterDataHora_pertoDaUltimaTransicaoListada()
    {
        QFETCH(QByteArray, id);
        const QTimeZone z(id);
        // Without this check a missing zone would show up later as a zone without a last
        // transition, which points to the wrong cause.
        QVERIFY2(z.isValid(), id.constData());
        // The last listed transition is the one at which Qt names no next one.
        QDateTime ultima;
        for (const QDateTime &t : transicoes(z, utc(2030, 1, 1), utc(2100, 1, 1))) {
            // Asks at the transition itself, without the extra second that transicoes adds to get
            // past this point. The first transition with no valid answer is the last listed one.
            if (!z.nextTransition(t).atUtc.isValid()) {
                ultima = t;
                break;
            }
        }
        QVERIFY2(ultima.isValid(), id.constData());
        // transicoes leaves its end out, so one second is added to keep the last listed transition
        // in the list. At least one earlier change must be there too, as the stretch between the
        // two is what this test is about.
        const QVector<QDateTime> mudancas = transicoes(z, ultima.addYears(-1), ultima.addSecs(1));
        QVERIFY2(mudancas.size() >= 2, id.constData());
        QVector<QDateTime> momentos;
        for (const QDateTime &t : mudancas) {
            // Eight days in half-hour steps, both ends included, give 385 moments for each
            // transition.
            for (QDateTime m = t.addDays(-4); m <= t.addDays(4); m = m.addSecs(1800))
                momentos.append(m);
            momentos << t.addSecs(-1) << t << t.addSecs(1);
        }
        // std::unique drops only equal neighbours, so the sort has to come first. The transition
        // itself is added twice, by the loop and by hand, and the days around two close
        // transitions may overlap.
        std::sort(momentos.begin(), momentos.end());
        momentos.erase(std::unique(momentos.begin(), momentos.end()), momentos.end());
        QVector<QDateTime> descendo = momentos;
        std::reverse(descendo.begin(), descendo.end());
        // The third order starts one second past the last listed transition, so whatever is
        // remembered there comes before every other lookup of that thread.
        const QVector<QVector<QDateTime>> ordens{momentos, descendo,
                                                 QVector<QDateTime>{ultima.addSecs(1)} + descendo};
        int comparados = 0;
        int esperados = 0;
        QStringList diferencas;
        for (const QVector<QDateTime> &ordem : qAsConst(ordens)) {
            // Two conversions for each moment, the same count that compararIdaEVolta returns. The
            // comparison of both sums at the end shows that no order was cut short.
            esperados += 2 * ordem.size();
            emThreadNova([&] {
                for (const QDateTime &momento : ordem) {
                    comparados += compararIdaEVolta(z, momento, diferencas);
                    // Asks for the offset directly as well, so a wrong offset is reported as such
                    // and not only through a converted text. It shares the limit of ten messages
                    // and is not part of the count.
                    if (::deslocamentoNaZona(z, momento) != z.offsetFromUtc(momento)
                        && diferencas.size() < 10)
                        diferencas.append(QStringLiteral("deslocamento %1: %2, Qt %3")
                                              .arg(momento.toString(Qt::ISODate))
                                              .arg(::deslocamentoNaZona(z, momento))
                                              .arg(z.offsetFromUtc(momento)));
                }
            });
        }
        // The differences are gathered during the work and checked here, in the slot's own
        // function, where a failure can end the test.
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas.join(QLatin1Char('\n'))));
        QCOMPARE(comparados, esperados);
    }

    // Every zone that has transitions, one after the other in one thread: each of its
    // transitions before 1970 and past 2036 (its last listed one among them), the second
    // before and the second after each, then a winter and a summer moment of every year up to
    // 2046, converted from UTC into the zone and back, as Qt's zones convert them.
    void converterDataHora_todasAsZonasComoOsDaZona()
    {
        int zonas = 0;
        int comparados = 0;
        QStringList diferencas;
        emThreadNova([&] {
            // One thread for all zones, so the first lookup of each zone finds what earlier zones
            // left behind. An offset remembered for one zone and used for another would show up as
            // a difference.
            for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
                const QTimeZone z(id);
                // A zone without transitions has one fixed offset, so it has no edges to visit and
                // does not add to the count of zones either.
                if (!z.isValid() || !z.hasTransitions())
                    continue;
                ++zonas;
                QVector<QDateTime> momentos;
                for (const QDateTime &t : transicoes(z, utc(1900, 1, 1), utc(1970, 1, 1))
                                              + transicoes(z, utc(2036, 1, 1), utc(2046, 1, 1)))
                    momentos << t.addSecs(-1) << t << t.addSecs(1);
                // January and July together catch both hemispheres, one month being summer in
                // each. The years 2037 to 2045 give 18 moments, so 36 comparisons for each zone
                // even if no transition is found.
                for (int ano = 2037; ano < 2046; ++ano)
                    momentos << utc(ano, 1, 15, 12) << utc(ano, 7, 15, 12);
                for (const QDateTime &momento : qAsConst(momentos))
                    comparados += compararIdaEVolta(z, momento, diferencas);
            }
        });
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas.join(QLatin1Char('\n'))));
        // A system with few zones installed would pass without testing much. These lower bounds
        // turn that into a failure, with the count as its message.
        QVERIFY2(zonas > 300, qPrintable(QString::number(zonas)));
        QVERIFY2(comparados > 50000, qPrintable(QString::number(comparados)));
    }

    void converterDataHora_naoDependeDaZonaDaMaquina()
    {
        // 2018-11-04 00:30 never happened in Sao Paulo, but it is an ordinary time in Lisbon.
        const ZonaDaMaquina maquina("America/Sao_Paulo");
        // Lisbon is at +00 in November, so the text must come back unchanged. Read through the
        // machine's zone, 00:30 would fall into the skipped hour and be moved.
        QCOMPARE(::converterDataHora(QStringLiteral("2018-11-04 00:30:00"), FORMATO,
                                     zona("Europe/Lisbon"), zona("UTC")),
                 QStringLiteral("2018-11-04 00:30:00"));
        // Here it is the result that falls into the machine's skipped hour: 21:30 at -03 is 00:30
        // UTC, which is also Lisbon's time.
        QCOMPARE(::converterDataHora(QStringLiteral("2018-11-03 21:30:00"), FORMATO,
                                     zona("America/Sao_Paulo"), zona("Europe/Lisbon")),
                 QStringLiteral("2018-11-04 00:30:00"));
        QCOMPARE(::dataHoraParaMsecs(QStringLiteral("2018-11-04 00:30:00"), FORMATO, zona("UTC")),
                 QDateTime(QDate(2018, 11, 4), QTime(0, 30), Qt::UTC).toMSecsSinceEpoch());
    }

    // The remembered intervals answer as the zone does at every edge: the second before a
    // transition, the transition itself, the second after, and the middle of each interval,
    // before 1970 and past the listed transitions, visited forwards and backwards, the zones
    // taking turns so that each lookup follows another zone's (zones with listed transitions,
    // a POSIX rule past them, a rule without daylight time, half-hour offsets, no transitions
    // at all).
    void deslocamentoNaZona_igualAoDaZona()
    {
        QVector<QPair<QTimeZone, QDateTime>> consultas;
        for (const char *id : {"America/Sao_Paulo", "Europe/Lisbon", "America/New_York",
                               "Australia/Lord_Howe", "Asia/Kolkata", "UTC"}) {
            const QTimeZone z = zona(id);
            QVERIFY2(z.isValid(), id);
            // Two stretches of time, so that negative moments before 1970 are asked for as well as
            // those past the listed transitions.
            for (const auto &[de, ate] : {std::pair{utc(1940, 1, 1), utc(1970, 1, 1)},
                                          std::pair{utc(2017, 1, 1), utc(2046, 1, 1)}}) {
                QDateTime anterior = de;
                for (const QDateTime &t : transicoes(z, de, ate)) {
                    // Half the length of the interval in milliseconds, added to its start below.
                    // The middle lies far from both edges, where a remembered interval should
                    // answer with ease.
                    const qint64 meio = (t.toMSecsSinceEpoch() - anterior.toMSecsSinceEpoch()) / 2;
                    // The last millisecond before a transition still belongs to the old offset and
                    // the transition itself to the new one, so an edge that is off by one unit
                    // shows up.
                    for (const QDateTime &momento :
                         {anterior.addMSecs(meio), t.addSecs(-1), t.addMSecs(-1), t, t.addSecs(1)})
                        consultas.append({z, momento});
                    anterior = t;
                }
                // One more moment past the end, in 1975 and in 2051. It also gives zones without
                // any transition, such as UTC, something to be asked about.
                consultas.append({z, ate.addYears(5)});
            }
        }
        QVERIFY(consultas.size() > 400);
        // Forwards, then backwards, then the zones interleaved.
        QVector<QPair<QTimeZone, QDateTime>> ordem = consultas;
        // The forward order was copied just before, so reversing the list in place does not touch
        // it. The pass below then picks from the reversed list.
        std::reverse(consultas.begin(), consultas.end());
        ordem += consultas;
        // 'i' grows by 7 and is multiplied by 131, so the picked place moves on by 917, modulo the
        // size, and the lookups jump about the list instead of following one zone's time.
        for (int i = 0; i < consultas.size(); i += 7)
            ordem.append(consultas.at((i * 131) % consultas.size()));
        for (const auto &consulta : qAsConst(ordem))
            QVERIFY2(::deslocamentoNaZona(consulta.first, consulta.second)
                         == consulta.first.offsetFromUtc(consulta.second),
                     qPrintable(consulta.first.id() + ' '
                                + consulta.second.toString(Qt::ISODateWithMs)));
    }

    void dataHoraParaMsecs_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QDateTime>("momento");
        QTest::newRow("SP after DST start")
            << "2018-11-04 01:30:00" << QByteArray("America/Sao_Paulo")
            << QDateTime(QDate(2018, 11, 4), QTime(3, 30), Qt::UTC);
        QTest::newRow("SP after DST end")
            << "2019-02-17 00:30:00" << QByteArray("America/Sao_Paulo")
            << QDateTime(QDate(2019, 2, 17), QTime(3, 30), Qt::UTC);
        // Kolkata is 5 hours and 30 minutes ahead of UTC, so 05:30 there is exactly midnight UTC.
        QTest::newRow("Kolkata") << "2021-01-01 05:30:00" << QByteArray("Asia/Kolkata")
                                 << QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
    }
    void dataHoraParaMsecs()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, id);
        QFETCH(QDateTime, momento);
        QCOMPARE(::dataHoraParaMsecs(texto, FORMATO, QTimeZone(id)), momento.toMSecsSinceEpoch());
    }

    void dataHoraParaMsecs_textoInvalido()
    {
        // February has no 31st, so the text does not parse and the result is 0. That is also the
        // value of 1970-01-01 00:00 UTC, so 0 alone does not tell a caller that the text was
        // invalid.
        QCOMPARE(::dataHoraParaMsecs(QStringLiteral("31/02/2020"), QStringLiteral("dd/MM/yyyy"),
                                     zona("UTC")),
                 int64_t(0));
    }

    void dataHoraAtualNaZona_zonaPadraoUsaAMaquina()
    {
        const ZonaDaMaquina maquina("Asia/Kolkata");
        const int64_t antes = QDateTime::currentMSecsSinceEpoch();
        // A default-constructed QTimeZone is invalid, and this function takes it to mean the
        // machine's zone, which the line above makes Kolkata.
        const QDateTime agora = ::dataHoraAtualNaZona(QTimeZone());
        const int64_t depois = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(agora.isValid());
        QCOMPARE(agora.timeZone().id(), QByteArray("Asia/Kolkata"));
        // The clock is read before and after the call, and the result must lie between the two
        // readings. A comparison with a single reading would fail whenever a millisecond passed in
        // between.
        QVERIFY(agora.toMSecsSinceEpoch() >= antes && agora.toMSecsSinceEpoch() <= depois);
    }

    void dataHoraAtualNaZona_relogioDaZona()
    {
        const QTimeZone kolkata = zona("Asia/Kolkata");
        const QDateTime antes = QDateTime::currentDateTimeUtc();
        const QDateTime agora = ::dataHoraAtualNaZona(kolkata);
        const QDateTime depois = QDateTime::currentDateTimeUtc();
        QCOMPARE(agora.timeZone(), kolkata);
        QVERIFY(agora.toMSecsSinceEpoch() >= antes.toMSecsSinceEpoch());
        QVERIFY(agora.toMSecsSinceEpoch() <= depois.toMSecsSinceEpoch());
        // The wall clock is UTC plus five and a half hours.
        const QDateTime relogio(agora.date(), agora.time(), Qt::UTC);
        // Reading the zone's wall clock as if it were UTC and taking the true moment away leaves
        // the offset: 19800 seconds, or 19800000 milliseconds. The equal moment checked above
        // would not notice a wrong wall clock.
        QVERIFY(relogio.toMSecsSinceEpoch() - agora.toMSecsSinceEpoch() == 19800 * 1000);
    }

    void msecsAtual()
    {
        const int64_t antes = QDateTime::currentMSecsSinceEpoch();
        const int64_t agora = ::msecsAtual();
        const int64_t depois = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(agora >= antes && agora <= depois);
    }

    void informacoesSistemaOperacional()
    {
        QJsonParseError erro;
        const QString texto = ::informacoesSistemaOperacional();
        const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
        // Checked first, because a text that fails to parse gives an empty document and the later
        // checks would then fail for a less clear reason.
        QCOMPARE(erro.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        const QJsonObject objeto = doc.object();
        // Exactly two members, so adding a field to this text breaks the test on purpose known to
        // whoever reads the values.
        QCOMPARE(objeto.size(), 2);
        QCOMPARE(objeto.value(QStringLiteral("os_info")).toString(), QSysInfo::prettyProductName());
        QCOMPARE(objeto.value(QStringLiteral("os_arch")).toString(),
                 QSysInfo::currentCpuArchitecture());
        // The text has to stay on one line, which rules out the indented form that QJsonDocument
        // writes by default.
        QVERIFY(!texto.contains(QLatin1Char('\n')));
    }

    void informacoesSistemaOperacional_produtoQualquer_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("arquitetura");
        QTest::newRow("plain") << QStringLiteral("Windows 10 Version 2009")
                               << QStringLiteral("x86_64");
        QTest::newRow("quotes") << QStringLiteral("Debian \"bookworm\" 12")
                                << QStringLiteral("arm64");
        // Quotes, a backslash and a closing brace would end the string or the object early if the
        // product's name were put into the text unescaped.
        QTest::newRow("backslash and braces")
            << QStringLiteral("C:\\os} {\"x\":1") << QStringLiteral("i386");
        // JSON allows no raw control characters inside a string, so the line break, the tab and
        // the 0x01 must each be written as an escape and come back unchanged.
        QTest::newRow("control characters")
            << QStringLiteral("line\nbreak\ttab\x01") << QStringLiteral("x86_64");
        QTest::newRow("non-Latin")
            << QStringLiteral("Системa ° ü 中文") << QStringLiteral("riscv64");
        QTest::newRow("empty") << QString() << QString();
    }
    void informacoesSistemaOperacional_produtoQualquer()
    {
        QFETCH(QString, produto);
        QFETCH(QString, arquitetura);
        const QString texto = ::informacoesSistemaOperacional(produto, arquitetura);
        QJsonParseError erro;
        const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
        QCOMPARE(erro.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        const QJsonObject objeto = doc.object();
        // QJsonObject returns its keys sorted, so os_arch comes first here whatever their order in
        // the text.
        QCOMPARE(objeto.keys(),
                 (QStringList{QStringLiteral("os_arch"), QStringLiteral("os_info")}));
        QCOMPARE(objeto.value(QStringLiteral("os_info")).toString(), produto);
        QCOMPARE(objeto.value(QStringLiteral("os_arch")).toString(), arquitetura);
    }
};

// Tests the zone methods of cliConf, with the session's zone set by setTimeZone before each use.
// The fixed rows take the server's clock to be São Paulo's, so a session in that same zone must
// get its texts back unchanged. Each slot builds its own cliConf, so no zone set by one test
// reaches another.
class TesteCliConfTempo : public QObject
{
    Q_OBJECT

private slots:
    void converterDataHoraDoServidor_mesmaZonaNaoMuda_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("formato");
        QTest::newRow("winter") << "2018-07-01 12:00:00" << FORMATO;
        QTest::newRow("before DST start") << "2018-11-03 23:59:59" << FORMATO;
        QTest::newRow("after DST start") << "2018-11-04 01:00:00" << FORMATO;
        // 23:30 happened twice that night, at -02 and again at -03. With the same zone on both
        // sides the text must stay as it is, whichever of the two is meant.
        QTest::newRow("repeated hour") << "2019-02-16 23:30:00" << FORMATO;
        QTest::newRow("after DST end") << "2019-02-17 00:00:00" << FORMATO;
        QTest::newRow("other format") << "17-02-2019 00:00:00"
                                      << "dd-MM-yyyy HH:mm:ss";
    }
    void converterDataHoraDoServidor_mesmaZonaNaoMuda()
    {
        QFETCH(QString, texto);
        QFETCH(QString, formato);
        cliConf conf;
        conf.setTimeZone(zona("America/Sao_Paulo"));
        QCOMPARE(conf.converterDataHoraDoServidor(texto, formato), texto);
        QCOMPARE(conf.converterDataHoraParaServidor(texto, formato), texto);
    }

    void converterDataHoraServidor_idaEVolta_data()
    {
        QTest::addColumn<QByteArray>("sessao");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("local");
        // 01:30 on the server is at -02, so it is 03:30 UTC, and Lisbon at +00 shows the same. Two
        // hours earlier the server was still at -03, which is why the next row differs by three
        // hours.
        QTest::newRow("Lisbon, SP in DST") << QByteArray("Europe/Lisbon") << "2018-11-04 01:30:00"
                                           << "2018-11-04 03:30:00";
        QTest::newRow("Lisbon, SP before DST")
            << QByteArray("Europe/Lisbon") << "2018-11-03 23:30:00"
            << "2018-11-04 02:30:00";
        QTest::newRow("Lisbon in DST") << QByteArray("Europe/Lisbon") << "2021-07-01 08:00:00"
                                       << "2021-07-01 12:00:00";
        // Manaus is at -04 and the server at -02 in December 2018: 12:00 is 14:00 UTC and so 10:00
        // in Manaus. The session lies behind the server here, unlike in the other rows.
        QTest::newRow("Manaus") << QByteArray("America/Manaus") << "2018-12-01 12:00:00"
                                << "2018-12-01 10:00:00";
        QTest::newRow("UTC") << QByteArray("UTC") << "2019-02-17 00:30:00"
                             << "2019-02-17 03:30:00";
    }
    void converterDataHoraServidor_idaEVolta()
    {
        QFETCH(QByteArray, sessao);
        QFETCH(QString, servidor);
        QFETCH(QString, local);
        cliConf conf;
        conf.setTimeZone(QTimeZone(sessao));
        // Both directions are checked against fixed texts instead of feeding one result into the
        // other, so two errors that cancel out would still be seen.
        QCOMPARE(conf.converterDataHoraDoServidor(servidor, FORMATO), local);
        QCOMPARE(conf.converterDataHoraParaServidor(local, FORMATO), servidor);
    }

    void converterDataHoraServidor_textoInvalido()
    {
        cliConf conf;
        conf.setTimeZone(zona("Europe/Lisbon"));
        // 30 February has the right form but is no date, while the "x" below has no form at all.
        // Both directions answer invalid text with an empty one.
        QCOMPARE(conf.converterDataHoraDoServidor(QStringLiteral("2018-02-30 10:00:00"), FORMATO),
                 QString());
        QCOMPARE(conf.converterDataHoraParaServidor(QStringLiteral("x"), FORMATO), QString());
    }

    void converterUtc_data()
    {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QDateTime>("utc");
        // Both columns are built without a time spec, so Qt takes them as local time. The 'utc'
        // column holds the digits of UTC's clock, and 01:30:15.123 at -02 becomes 03:30:15.
        QTest::newRow("after DST start") << QDateTime(QDate(2018, 11, 4), QTime(1, 30, 15, 123))
                                         << QDateTime(QDate(2018, 11, 4), QTime(3, 30, 15));
        // The 999 milliseconds are cut off: rounding them would give 03:31:00.
        QTest::newRow("after DST end") << QDateTime(QDate(2019, 2, 17), QTime(0, 30, 59, 999))
                                       << QDateTime(QDate(2019, 2, 17), QTime(3, 30, 59));
    }
    void converterUtc()
    {
        QFETCH(QDateTime, local);
        QFETCH(QDateTime, utc);
        cliConf conf;
        conf.setTimeZone(zona("America/Sao_Paulo"));
        // Seconds survive, milliseconds do not.
        QCOMPARE(conf.converterParaUtc(local), utc);
        // Rebuilt from hours, minutes and seconds, which leaves the milliseconds at zero. The way
        // back starts from 'utc', which has none, so they cannot return.
        const QDateTime semMilissegundos(
            local.date(), QTime(local.time().hour(), local.time().minute(), local.time().second()));
        QCOMPARE(conf.converterDeUtc(utc), semMilissegundos);
    }

    void converterUtc_dataInvalida()
    {
        cliConf conf;
        conf.setTimeZone(zona("America/Sao_Paulo"));
        // An invalid date has to stay invalid both ways, so that callers can still recognise it
        // after the conversion.
        QVERIFY(!conf.converterParaUtc(QDateTime()).isValid());
        QVERIFY(!conf.converterDeUtc(QDateTime()).isValid());
    }

    void textosDaZonaDaSessao()
    {
        cliConf conf;
        conf.setTimeZone(zona("America/Sao_Paulo"));
        // The same session gives -02 for December and -03 for July of 2018, so the offset comes
        // from the date passed in and not from the current one.
        QCOMPARE(conf.getTextoUtcNaData(QDateTime(QDate(2018, 12, 1), QTime(12, 0), Qt::UTC)),
                 QStringLiteral("UTC-02"));
        QCOMPARE(conf.getTextoUtcNaData(QDateTime(QDate(2018, 7, 1), QTime(12, 0), Qt::UTC)),
                 QStringLiteral("UTC-03"));
        // The zone passed as an argument counts here, not the session's, which is still São Paulo.
        QCOMPARE(conf.getTextoUtc(zona("Asia/Kolkata")), QStringLiteral("UTC+05:30"));
        QCOMPARE(conf.getTextoFusoHorario(), QStringLiteral("UTC-03"));
        // With no translator installed the name comes back as the zone's plain id. The next test
        // shows that it does pass through the translation.
        QCOMPARE(conf.getNomeFusoHorario(zona("America/Sao_Paulo")),
                 QStringLiteral("America/Sao_Paulo"));
    }

    void getTextoFusoHorario_notaDeHorarioVerao()
    {
        TradutorMarcador tradutor;
        QCoreApplication::installTranslator(&tradutor);
        cliConf conf;
        const QTimeZone lisboa = zona("Europe/Lisbon");
        conf.setTimeZone(lisboa);
        // As the text tells the current offset, the expected one is chosen by whether Lisbon has
        // daylight time on the day of the run.
        const bool verao = lisboa.isDaylightTime(QDateTime::currentDateTimeUtc());
        const QString texto = conf.getTextoFusoHorario();
        conf.setTimeZone(zona("UTC"));
        const QString textoUtc = conf.getTextoFusoHorario();
        const QString nome = conf.getNomeFusoHorario(lisboa);
        // All the texts are fetched before this point and compared after it, so a failed
        // comparison cannot leave the translator installed for the tests that follow.
        QCoreApplication::removeTranslator(&tradutor);

        // The note is added only while daylight time is in force, and only the note is marked: the
        // offset itself is not a translated text.
        QCOMPARE(texto,
                 verao ? QStringLiteral("UTC+01 * <Horário de Verão>") : QStringLiteral("UTC+00"));
        QCOMPARE(textoUtc, QStringLiteral("UTC+00"));
        QCOMPARE(nome, QStringLiteral("<Europe/Lisbon>"));
    }

    void getDataHoraAtual()
    {
        cliConf conf;
        conf.setTimeZone(zona("Asia/Kolkata"));
        // The result must lie between the two clock readings, so the zone may change how the
        // moment is shown but not the moment itself.
        const int64_t antes = QDateTime::currentMSecsSinceEpoch();
        const QDateTime agora = conf.getDataHoraAtual();
        const int64_t depois = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(agora.timeZone().id(), QByteArray("Asia/Kolkata"));
        QVERIFY(agora.toMSecsSinceEpoch() >= antes && agora.toMSecsSinceEpoch() <= depois);
    }
};

// Both classes use Q_OBJECT inside a source file, so the generated tst_fusohorario.moc has to be
// included in this same file, below the full definitions of the classes.
VELTO_REGISTRAR_TESTE(TesteFusoHorario)
VELTO_REGISTRAR_TESTE(TesteCliConfTempo)

#include "tst_fusohorario.moc"
