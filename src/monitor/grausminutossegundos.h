#pragma once

#include <QString>

// A coordinate in decimal degrees as the three texts of a degrees-minutes-seconds editor:
// whole degrees carrying the sign, whole minutes, and seconds (single precision) with two
// decimals. Between -1 and 0 the degrees read "-0", keeping the sign.
struct GrausMinutosSegundos
{
    QString graus;
    QString minutos;
    QString segundos;

    static GrausMinutosSegundos de(double valor);
};
