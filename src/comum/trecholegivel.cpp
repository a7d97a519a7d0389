/*
 * Shortens text for display: de() cuts one value and blanks its control characters, lista() passes
 * each shown item through it, and mais() words the count of the rest.
 */
#include "comum/trecholegivel.h"

#include <algorithm>

QString trechoLegivel::de(const QString &texto, int maximo)
{
    maximo = std::max(1, maximo);
    const bool cortado = texto.size() > maximo;
    int fim = std::min(int(texto.size()), maximo);
    // The index is valid because maximo is at least 1; with maximo 1 and a leading surrogate pair,
    // only the ellipsis remains.
    if (cortado && texto.at(fim - 1).isHighSurrogate())
        --fim;
    QString trecho = texto.left(fim);
    for (QChar &c : trecho)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    if (cortado)
        trecho += QChar(0x2026);
    return trecho;
}

QString trechoLegivel::lista(const QStringList &itens, const QString &separador, int maximo)
{
    maximo = std::max(0, maximo);
    QStringList partes;
    const int mostrados = std::min(int(itens.size()), maximo);
    partes.reserve(mostrados + 1);
    for (int i = 0; i < mostrados; ++i)
        partes.append(de(itens.at(i)));
    // With 25 items and maximo 20, this part counts 5.
    if (itens.size() > mostrados)
        partes.append(mais(int(itens.size()) - mostrados));
    return partes.join(separador);
}

QString trechoLegivel::mais(int quantidade)
{
    return tr("… e mais %1").arg(quantidade);
}
