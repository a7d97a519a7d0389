#pragma once

#include <QPoint>

#include <cstdint>

// The map picture: 600 x 600 pixels around a centre, spanning zoom / 89500 degrees of
// longitude and zoom / 114500 degrees of latitude; x grows eastwards, y southwards.
namespace geometriaMapa {

constexpr int LARGURA = 600;
constexpr int ALTURA = 600;
constexpr int DIVISOR_LONGITUDE = 89500;
constexpr int DIVISOR_LATITUDE = 114500;
constexpr uint64_t ZOOM_MAXIMO = 10000000;

inline double extensaoLongitude(uint64_t zoom)
{
    return double(zoom) / DIVISOR_LONGITUDE;
}
inline double extensaoLatitude(uint64_t zoom)
{
    return double(zoom) / DIVISOR_LATITUDE;
}

// The pixel of a coordinate for a viewport. The offsets are truncated toward zero and the
// result is not clamped: points off the picture get pixels outside 0..599.
QPoint pixelDaCoordenada(double latitude, double longitude, double lon0, double lat0,
                         uint64_t zoom);

// Great-circle distance in metres on a sphere of radius 6372000 m.
double distanciaEntre(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace geometriaMapa
