#pragma once

#include <QString>

// Bounds text from outside before Qt's rich-text parser or layout sees it. Qt lays out a table's
// cells at least twice, so each nested table doubles the time; every column a cell spans costs,
// however few cells there are (a row of 40 cells spanning 99,999 columns takes minutes); a run
// it cannot break is laid out again for every line it fills (a word of a megabyte never
// finishes), and so is a cluster of combining marks. Checking a parsed document comes too late:
// the parser has already paid for the spans. So the text is rebuilt in one pass, in time linear
// in its length, into the subset of HTML the client shows: known tags with known attributes,
// spans no larger than the columns and rows the table has, a break opportunity (U+200B) in
// every long run, a few combining marks per character, entities decoded and counted as
// characters, bounded nesting, blocks and size. Text and blocks inside tables count once for
// each time Qt lays them out: twice inside one table, four times inside two, and so on.
class limitadorHtml
{
public:
    struct Limites
    {
        int tabelasAninhadas;
        int blocos;
        int caracteres;
    };

    // Characters laid out without a break opportunity before one is inserted.
    static constexpr int CORRIDA_MAXIMA = 32;
    // Combining marks kept on one character: more than any script needs.
    static constexpr int MARCAS_POR_CARACTERE = 4;
    // Elements open inside one another; deeper ones lose their tag, not their text.
    static constexpr int ELEMENTOS_ANINHADOS = 24;
    // Tags kept per block allowed: inline markup is cheap, but not free.
    static constexpr int ELEMENTOS_POR_BLOCO = 2;

    // Whether a line may break at the character: a space that is not a no-break one, or
    // U+200B.
    static bool quebraLinha(char32_t codigo);

    // The HTML's allowed subset within the limits. Text past the characters is cut (an
    // ellipsis marks the cut, and 'cortado' tells it); markup past the other limits loses its
    // tags, not its text.
    static QString html(const QString &html, const Limites &limites, bool *cortado = nullptr);
    // Plain text within the same characters, runs and combining marks, still plain text.
    static QString texto(const QString &texto, int caracteres);
};
