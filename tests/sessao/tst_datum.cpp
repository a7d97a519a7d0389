/*
 * Checks the conversion of WGS84 coordinates to SAD69 in two ways. One compares it with a separate
 * calculation of the same formula in long double; the other tests properties that hold whatever
 * the formula's details: direction, size of the shift, behaviour at the origin and beyond 90
 * degrees of longitude. The tests reach the conversion mostly through a small wrapper that turns
 * its two output pointers into one returned point.
 */
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "suporte/executor.h"

#include <QTest>

#include <cmath>

namespace {

struct Ponto
{
    double latitude = 0;
    double longitude = 0;
};

// Passes the addresses of both members, so both outputs are requested; the null cases have a test
// of their own below.
Ponto converter(double latitude, double longitude)
{
    Ponto p;
    cliConf::converterWgs84ParaSad69(latitude, longitude, &p.latitude, &p.longitude);
    return p;
}

// The same geocentric shift and Bowring step, worked out apart in extended precision.
Ponto referencia(long double latitude, long double longitude)
{
    const long double pi = 3.141592653589793238462643383279503L;
    const long double phi = latitude * pi / 180.0L;
    const long double lambda = longitude * pi / 180.0L;

    // The first pair describes the WGS84 ellipsoid, the second group the SAD69 one. b2 is a2 * (1
    // - f2) rounded to the millimetre, so a2, b2 and f2 have to be changed together.
    const long double a1 = 6378137.0L;
    const long double f1 = 1.0L / 298.257223563L;
    const long double a2 = 6378160.0L;
    const long double b2 = 6356774.719L;
    const long double f2 = 1.0L / 298.25L;

    const long double e1sq = f1 * (2.0L - f1);
    const long double e2sq = f2 * (2.0L - f2);
    const long double ep2sq = e2sq / (1.0L - e2sq);

    // Radius of curvature in the prime vertical. No height enters the three coordinates below, so
    // the point is taken to lie on the ellipsoid.
    const long double n = a1 / std::sqrt(1.0L - e1sq * std::pow(std::sin(phi), 2.0L));
    const long double x = n * std::cos(phi) * std::cos(lambda) + 66.87L;
    const long double y = n * std::cos(phi) * std::sin(lambda) - 4.37L;
    const long double z = n * (1.0L - e1sq) * std::sin(phi) + 38.52L;

    const long double p = std::hypot(x, y);
    // Bowring's auxiliary angle gives the latitude in one step, without iteration. Near the ground
    // its error is far below the tolerance used in the test.
    const long double theta = std::atan2(z * a2, p * b2);
    const long double phi2 = std::atan2(z + ep2sq * b2 * std::pow(std::sin(theta), 3.0L),
                                        p - e2sq * a2 * std::pow(std::cos(theta), 3.0L));
    const long double lambda2 = std::atan2(y, x);
    return {static_cast<double>(phi2 * 180.0L / pi), static_cast<double>(lambda2 * 180.0L / pi)};
}

// Distance in metres between two nearby points, on the sphere of the unit helpers.
double distanciaMetros(const Ponto &a, const Ponto &b)
{
    // metrosParaGraus gives the degrees in one metre, so its inverse is the metres in one degree.
    // East-west distances shrink with the cosine of the latitude; the mean of both points is close
    // enough as they lie near each other.
    const double metrosPorGrau = 1.0 / metrosParaGraus(1.0);
    const double latitudeMedia = (a.latitude + b.latitude) / 2.0 * M_PI / 180.0;
    const double dNorte = (a.latitude - b.latitude) * metrosPorGrau;
    const double dLeste = (a.longitude - b.longitude) * metrosPorGrau * std::cos(latitudeMedia);
    return std::hypot(dNorte, dLeste);
}

} // namespace

class TesteDatum : public QObject
{
    Q_OBJECT

private slots:
    void conferePelaFormula_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Sao Paulo") << -23.5505 << -46.6333;
        QTest::newRow("Manaus") << -3.1190 << -60.0217;
        QTest::newRow("Boa Vista") << 2.8235 << -60.6758;
        QTest::newRow("Recife") << -8.0476 << -34.8770;
        QTest::newRow("Porto Alegre") << -30.0346 << -51.2177;
        QTest::newRow("origin") << 0.0 << 0.0;
    }
    void conferePelaFormula()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const Ponto obtido = converter(latitude, longitude);
        const Ponto esperado = referencia(latitude, longitude);
        // A millionth of a second of arc: only rounding may differ.
        QVERIFY2(std::fabs(obtido.latitude - esperado.latitude) < 3e-10,
                 qPrintable(QString::number(obtido.latitude - esperado.latitude, 'g', 17)));
        QVERIFY2(std::fabs(obtido.longitude - esperado.longitude) < 3e-10,
                 qPrintable(QString::number(obtido.longitude - esperado.longitude, 'g', 17)));
    }

    void saoPauloDeslocaParaNordeste()
    {
        // In Sao Paulo the SAD69 coordinates of a point lie north-east of its WGS84 ones.
        const Ponto sad = converter(-23.5, -46.5);
        QVERIFY(sad.latitude > -23.5);
        QVERIFY(sad.longitude > -46.5);
    }

    void deslocamentoDeDezenasDeMetros_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Six latitudes by six longitudes, each taken north and south, make 72 rows. Latitude 0
        // appears twice with equal coordinates, under the tags "0,..." and "-0,...".
        for (int lat = 0; lat <= 25; lat += 5) {
            for (int lon : {-75, -60, -45, -30, 0, 45}) {
                QTest::addRow("%d,%d", lat, lon) << double(lat) << double(lon);
                QTest::addRow("-%d,%d", lat, lon) << double(-lat) << double(lon);
            }
        }
    }
    void deslocamentoDeDezenasDeMetros()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const Ponto wgs{latitude, longitude};
        const Ponto sad = converter(latitude, longitude);
        const double metros = distanciaMetros(wgs, sad);
        // The shift vector (66.87, -4.37, 38.52) is about 77 m long, so the point should move by
        // less than 100 m. The lower limit catches a conversion that hands back its input.
        QVERIFY2(metros > 1.0 && metros < 100.0, qPrintable(QString::number(metros)));
    }

    void origemSaiDoLugar()
    {
        const Ponto sad = converter(0.0, 0.0);
        QVERIFY(sad.latitude != 0.0);
        QVERIFY(sad.longitude != 0.0);
        // At the origin 38.52 m north is about 0.00035 degrees and 4.37 m west about 0.00004, both
        // well within the limit.
        QVERIFY(std::fabs(sad.latitude) < 0.001);
        QVERIFY(std::fabs(sad.longitude) < 0.001);
        // The shift moves the point north (dZ > 0) and west (dY < 0).
        QVERIFY(sad.latitude > 0.0);
        QVERIFY(sad.longitude < 0.0);
    }

    void longitudesAlemDe90Graus_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Past 90 degrees the geocentric x is negative. A plain arctangent of y / x would turn 120
        // into -60, so the conversion has to keep the quadrant. The value 179.9 stays clear of the
        // jump from 180 to -180.
        QTest::newRow("east 120") << -10.0 << 120.0;
        QTest::newRow("west 135") << 20.0 << -135.0;
        QTest::newRow("east 179.9") << 5.0 << 179.9;
        QTest::newRow("west 91") << -5.0 << -91.0;
    }
    void longitudesAlemDe90Graus()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const Ponto sad = converter(latitude, longitude);
        // A hundredth of a degree is about a kilometre: coarse, but plenty to expose an answer
        // that is 180 degrees off.
        QVERIFY2(std::fabs(sad.longitude - longitude) < 0.01,
                 qPrintable(QString::number(sad.longitude)));
        QVERIFY2(std::fabs(sad.latitude - latitude) < 0.01,
                 qPrintable(QString::number(sad.latitude)));
    }

    void saidasOpcionais()
    {
        // Starts at a value unlike the expected result, so an output that was never written would
        // fail the comparison.
        double latitude = 1.0;
        cliConf::converterWgs84ParaSad69(-23.5, -46.5, &latitude, nullptr);
        QCOMPARE(latitude, converter(-23.5, -46.5).latitude);
        double longitude = 1.0;
        cliConf::converterWgs84ParaSad69(-23.5, -46.5, nullptr, &longitude);
        QCOMPARE(longitude, converter(-23.5, -46.5).longitude);
    }
};

VELTO_REGISTRAR_TESTE(TesteDatum)

#include "tst_datum.moc"
