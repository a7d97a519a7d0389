#pragma once

#include <QString>
#include <QStringView>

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
// The whole document has one budget, however its cost is split: every length is turned into
// pixels with the font in force (an 'em' of a 72 pt font is 128 px) before it is capped, and
// the vertical ones together spend the document's height (Qt's layout never returns from a
// document millions of pixels tall); pictures count; newlines that Qt makes blocks of
// (in <pre> and 'white-space:pre-*', however written, and U+2029) spend blocks; changes of
// direction spend theirs; and every character read, tags and attributes included, spends the
// reading, so that a page of a hundred megabytes costs no more than its first few.
class limitadorHtml
{
public:
    struct Limites
    {
        int tabelasAninhadas;
        int blocos;
        int caracteres;
        // <img> elements.
        int imagens;
        // Pixels of vertical margins, paddings, borders and heights the markup may ask for,
        // and of the lines its blocks and breaks begin, each at its font.
        int altura;
        // Changes between left-to-right and right-to-left text, and explicit direction marks.
        int trocasDirecao;
        // Characters read, each tag costing CUSTO_MARCA more and each attribute
        // CUSTO_ATRIBUTO; what lies past them is cut.
        int leitura;
    };

    // Characters laid out without a break opportunity before one is inserted.
    static constexpr int CORRIDA_MAXIMA = 32;
    // Combining marks kept on one character: more than any script needs.
    static constexpr int MARCAS_POR_CARACTERE = 4;
    // Elements open inside one another; deeper ones lose their tag, not their text.
    static constexpr int ELEMENTOS_ANINHADOS = 24;
    // Tags kept per block allowed: inline markup is cheap, but not free.
    static constexpr int ELEMENTOS_POR_BLOCO = 2;
    // What a tag and an attribute cost of the reading, besides their characters: reading one
    // costs about as much as a few dozen characters of text.
    static constexpr int CUSTO_MARCA = 32;
    static constexpr int CUSTO_ATRIBUTO = 16;
    // The largest length kept, in pixels, and the largest font (72 pt).
    static constexpr int MEDIDA_MAXIMA = 2000;
    static constexpr int FONTE_MAXIMA_PX = 96;

    // The narrowest a page is laid out at (a view narrower lays it out at this width): a run
    // within it wraps no more often than every so many characters of its font.
    static constexpr int LARGURA_MINIMA = 400;

    // Whether a line may break at the character: a space that is not a no-break one, or
    // U+200B.
    static bool quebraLinha(char32_t codigo);
    // Whether a line may break beside the character though no blank stands there: beside most
    // punctuation and symbols (a hyphen, a slash, a bracket), and beside each character of a
    // script written without spaces (Chinese, Japanese, Thai...), of a wide form or beyond
    // the letters and digits. More often than Qt breaks, never less.
    static bool quebraJunto(char32_t codigo);
    // The direction of the last strong character of a text.
    enum class Direcao { Nenhuma, Esquerda, Direita };
    // Whether a character changes the text's direction: a strong one of the other direction
    // than the last (which it then becomes), or an explicit mark. Each change is a run that
    // Qt's bidi algorithm and shaper handle apart.
    static bool trocaDirecao(char32_t codigo, Direcao *direcao);

    // Which pictures a text keeps within the limits: all of them, or only the program's own
    // (compiled in), every other shown as its alternative text ('alt').
    enum class Imagens { Todas, Proprias };
    // Whether a picture's address names one of the program's own resources (":/", "qrc:/").
    static bool imagemPropria(QStringView endereco);

    // The HTML's allowed subset within the limits. Text past the characters is cut (an
    // ellipsis marks the cut, and 'cortado' tells it); markup past the other limits loses its
    // tags, not its text.
    static QString html(QStringView html, const Limites &limites, bool *cortado = nullptr,
                        Imagens imagens = Imagens::Todas);
    // Plain text within the same characters, runs and combining marks, still plain text; no
    // more than a few times the characters are read, lines past one for every eight
    // characters become spaces, carriage returns go, and the text is cut past as many changes
    // of direction.
    static QString texto(QStringView texto, int caracteres);
};
