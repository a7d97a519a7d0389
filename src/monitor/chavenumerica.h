#pragma once

#include <QString>

// The first numbers of a cell's text, as the grid writes them ("62 km/h", "12 h 30 m",
// "-3.50"): the sort key of a numeric column. A text without a number ("- -", "N/A") has no
// valid key and sorts before every number.
struct ChaveNumerica
{
    bool valida = false;
    double primeiro = 0.0;
    double segundo = 0.0;

    static ChaveNumerica ler(const QString &texto);

    bool operator<(const ChaveNumerica &outra) const
    {
        if (valida != outra.valida)
            return !valida;
        return primeiro < outra.primeiro || (primeiro == outra.primeiro && segundo < outra.segundo);
    }
};
