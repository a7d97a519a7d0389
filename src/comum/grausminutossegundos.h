#pragma once

#include <QString>

// A coordinate in decimal degrees broken into whole degrees, whole minutes and seconds, its sign
// kept apart so that -0.5 is not read back as 0.5. The grid's point editor works its seconds
// out in single precision, the map's and the coordinate texts in double; they differ only where
// the rounding does.
struct GrausMinutosSegundos
{
    enum Precisao { Dupla, Simples };

    bool negativo = false;
    int graus = 0;
    int minutos = 0;
    double segundos = 0.0;

    static GrausMinutosSegundos de(double valor, Precisao precisao = Dupla);

    // The three texts of a degrees-minutes-seconds editor: the degrees carry the sign ("-0"
    // between -1 and 0), the seconds two decimals.
    QString textoGraus() const;
    QString textoMinutos() const { return QString::number(minutos); }
    QString textoSegundos() const { return QString::number(segundos, 'f', 2); }
};
