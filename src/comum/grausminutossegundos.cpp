/*
 * Splits a coordinate by truncating its absolute value: -10.25 gives negativo, 10 degrees, 15
 * minutes and 0 seconds.
 */
#include "comum/grausminutossegundos.h"

#include <cmath>

GrausMinutosSegundos GrausMinutosSegundos::de(double valor, Precisao precisao)
{
    GrausMinutosSegundos g;
    const double absoluto = std::fabs(valor);
    g.negativo = valor < 0;
    g.graus = int(absoluto);
    const double resto = (absoluto - g.graus) * 60;
    g.minutos = int(resto);
    g.segundos = (resto - g.minutos) * 60;
    // Only the seconds are narrowed; degrees and minutes come out equal in both precisions.
    if (precisao == Simples)
        g.segundos = double(float(g.segundos));
    return g;
}

QString GrausMinutosSegundos::textoGraus() const
{
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(graus);
}
