#include "sessao/cliconf.h"

#include <cmath>

namespace {

// WGS84 ellipsoid.
constexpr double A_WGS84 = 6378137.0;
constexpr double F_WGS84 = 0.0033528106647474805; // 1 / 298.257223563

// SAD69 ellipsoid. The semi-minor axis is a constant of its own, not derived from the
// flattening: both take part, as the datum's published parameters do.
constexpr double A_SAD69 = 6378160.0;
constexpr double B_SAD69 = 6356774.719;
constexpr double F_SAD69 = 0.003352891869237217; // 1 / 298.25

// Translation from WGS84 to SAD69 geocentric coordinates, in metres.
constexpr double DX = 66.87;
constexpr double DY = -4.37;
constexpr double DZ = 38.52;

} // namespace

// Geocentric translation, then Bowring's closed formula back to geodetic coordinates: the
// points lie on the ellipsoid's surface, where one step is enough and no iteration is needed.
void cliConf::converterWgs84ParaSad69(double latitude, double longitude, double *sad69Latitude,
                                      double *sad69Longitude)
{
    const double pi = 4.0 * std::atan(1.0);
    const double phi = pi * latitude / 180.0;
    const double lambda = pi * longitude / 180.0;

    const double e1sq = (2.0 - F_WGS84) * F_WGS84;
    const double e2sq = (2.0 - F_SAD69) * F_SAD69;
    const double ep2sq = e2sq / (1.0 - e2sq);

    const double sinPhi = std::sin(phi);
    const double n = A_WGS84 / std::sqrt(1.0 - e1sq * sinPhi * sinPhi);

    // Height 0 on the WGS84 ellipsoid.
    const double x = n * std::cos(phi) * std::cos(lambda) + DX;
    const double y = n * std::cos(phi) * std::sin(lambda) + DY;
    const double z = (1.0 - e1sq) * n * sinPhi + DZ;

    const double p = std::sqrt(x * x + y * y);
    const double t = (A_SAD69 / B_SAD69) * (z / p);
    const double raiz = std::sqrt(t * t + 1.0);
    const double cosTheta = 1.0 / raiz;
    const double sinTheta = t / raiz;

    const double phiSad = std::atan((z + ep2sq * B_SAD69 * sinTheta * sinTheta * sinTheta)
                                    / (p - e2sq * A_SAD69 * cosTheta * cosTheta * cosTheta));
    // atan2 keeps the quadrant: the quotient alone would fold longitudes beyond 90 degrees
    // east or west onto the opposite meridian.
    const double lambdaSad = std::atan2(y, x);

    if (sad69Latitude)
        *sad69Latitude = 180.0 * phiSad / pi;
    if (sad69Longitude)
        *sad69Longitude = 180.0 * lambdaSad / pi;
}
