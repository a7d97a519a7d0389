#include "monitor/grausminutossegundos.h"

#include <cmath>

GrausMinutosSegundos GrausMinutosSegundos::de(double valor)
{
    const double absoluto = std::fabs(valor);
    const int graus = int(absoluto);
    const double resto = (absoluto - graus) * 60;
    const int minutos = int(resto);
    const float segundos = float((resto - minutos) * 60);
    return {QString::number(valor < 0 ? -graus : graus), QString::number(minutos),
            QString::number(double(segundos), 'f', 2)};
}
