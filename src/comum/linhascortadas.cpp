#include "comum/linhascortadas.h"

bool cortarLinhas(QString &texto, int colunas, int &cursor)
{
    // The whole text at once: a line of thousands of characters costs one rewrite of an
    // editor, not one per line's width.
    QString cortado;
    cortado.reserve(texto.size() + texto.size() / qMax(1, colunas) + 1);
    int coluna = 0;
    int antesDoCursor = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\n')) {
            coluna = 0;
        } else if (coluna == colunas) {
            cortado += QLatin1Char('\n');
            if (i < cursor)
                ++antesDoCursor;
            coluna = 1;
        } else {
            ++coluna;
        }
        cortado += c;
    }
    if (cortado.size() == texto.size())
        return false;
    texto = cortado;
    cursor += antesDoCursor;
    return true;
}
