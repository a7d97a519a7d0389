#include "mapa/geometriamapa.h"

#include <QtGlobal>

#include <cmath>

namespace geometriaMapa {

QPoint pixelDaCoordenada(double latitude, double longitude, double lon0, double lat0, uint64_t zoom)
{
    const double spanX = extensaoLongitude(zoom);
    const double spanY = extensaoLatitude(zoom);
    if (spanX <= 0.0 || spanY <= 0.0)
        return QPoint(LARGURA / 2, ALTURA / 2);
    // Bounded before the conversion so that a coordinate absurdly far off stays defined.
    constexpr double LIMITE = 1.0e9;
    const int x = LARGURA / 2 - int(qBound(-LIMITE, (lon0 - longitude) * LARGURA / spanX, LIMITE));
    const int y = ALTURA / 2 + int(qBound(-LIMITE, (lat0 - latitude) * ALTURA / spanY, LIMITE));
    return QPoint(x, y);
}

double distanciaEntre(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double RAIO_TERRA = 6372000.0;
    constexpr double PARA_RADIANOS = 0.017453292519943295;
    const double phi1 = latitude1 * PARA_RADIANOS;
    const double phi2 = latitude2 * PARA_RADIANOS;
    const double deltaLambda = (longitude2 - longitude1) * PARA_RADIANOS;
    const double cosseno
        = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    // Rounding can push the cosine of two equal points just past 1, where acos is NaN.
    return RAIO_TERRA * std::acos(qBound(-1.0, cosseno, 1.0));
}

} // namespace geometriaMapa
