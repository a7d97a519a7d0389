#include "monitor/grausminutossegundos.h"

#include <cmath>

GrausMinutosSegundos GrausMinutosSegundos::de(double valor)
{
    const double absoluto = std::fabs(valor);
    const int graus = int(absoluto);
    const double resto = (absoluto - graus) * 60;
    const int minutos = int(resto);
    const float segundos = float((resto - minutos) * 60);
    // The sign goes on the degrees text itself, so that -0.5 is not read back as 0.5.
    const QString sinal = valor < 0 ? QStringLiteral("-") : QString();
    return {sinal + QString::number(graus), QString::number(minutos),
            QString::number(double(segundos), 'f', 2)};
}
