/*
 * Scans a text for its first two numbers and keeps them as a sort key: "12 h 30 m" gives 12 and
 * 30, "62 km/h" gives 62 and 0.
 */
#include "monitor/chavenumerica.h"

ChaveNumerica ChaveNumerica::ler(const QString &texto)
{
    ChaveNumerica chave;
    double *const destinos[] = {&chave.primeiro, &chave.segundo};
    int achados = 0;
    const int n = texto.size();
    for (int i = 0; i < n && achados < 2;) {
        const bool sinal
            = texto.at(i) == QLatin1Char('-') && i + 1 < n && texto.at(i + 1).isDigit();
        if (!texto.at(i).isDigit() && !sinal) {
            ++i;
            continue;
        }
        int fim = i + 1;
        while (fim < n && (texto.at(fim).isDigit() || texto.at(fim) == QLatin1Char('.')))
            ++fim;
        // A run such as "1.2.3" fails to convert and is passed over whole.
        bool ok = false;
        const double valor = texto.midRef(i, fim - i).toDouble(&ok);
        if (ok)
            *destinos[achados++] = valor;
        i = fim;
    }
    chave.valida = achados > 0;
    return chave;
}
