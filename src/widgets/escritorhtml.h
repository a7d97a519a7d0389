#pragma once

#include <QString>

#include <algorithm>

// The characters of text laid out: each counts against the limit; a run without a break
// opportunity gets one every so many characters, and a character keeps a few combining marks.
// It follows the lines the text may take, as Qt's line breaker fills them with words whole:
// where it knows the width, as wide as every character may be; where a line may be as narrow as
// its widest word (a table's cell, a block its margins squeeze), each piece Qt may break before
// on a line of its own.
class EscritorHtml
{
public:
    EscritorHtml(int caracteres, bool html);

    bool esgotado() const { return m_esgotado; }
    // What a character costs: inside nested tables, Qt lays it out once for each pass of each
    // table around it.
    void setPeso(int peso) { m_peso = peso; }
    // Where a line begins anyway: a block's start, a line break.
    void quebra();

    // Where an element's text begins: Qt may begin a block there once it has read the text.
    void marcar() { m_desdeMarca = 0; }
    // A block begun at the mark: its run is what was written since.
    void blocoNaMarca();

    // Qt may drop the blanks that come next (after the end of a block, where a list opens):
    // until other text comes, they break no run.
    void descartarBrancos() { m_brancosDescartaveis = true; }

    // Whether acrescentar would write the character, or the ellipsis of a cut for it.
    bool escreveria(char32_t codigo) const;

    // The font of the text that comes, in pixels, and the width of its lines: 0 where they may
    // be as narrow as a word. A run of a font larger than the document's first gets its break
    // opportunity sooner, so that none is wider than a run of that font.
    void setLinha(int fonte, int largura);
    // Whether writing the character would begin a line: a piece Qt may break before (after a
    // blank or a break of the run, beside punctuation, a symbol or a character of a script
    // written without spaces: limitadorHtml::quebraJunto) that no longer fits on the line, or
    // every piece where the width is unknown; or a piece wider than the line, which a view that
    // wraps anywhere breaks again.
    bool comecaLinha(char32_t codigo) const;
    // The same for an inline object, which Qt may break the line on either side of, and which
    // may be as wide as a line.
    bool objetoComecaLinha() const { return !m_inicioLinha && (m_largura == 0 || m_x + m_s > 0); }

    // Whether the character was written.
    bool acrescentar(char32_t codigo, QString &saida);

    // An inline object (a picture): one character of the run it stands in, as Qt lays it out.
    void objeto(QString &saida);

    // Ends the text here, with an ellipsis that says so.
    void cortar(QString &saida);

private:
    // Where a line stands: the width of its pieces before the last one, and of the last one, in
    // hundredths of a pixel.
    struct Posicao
    {
        int x;
        int s;
        bool novaLinha;
    };
    // Where the line stands once a character that is no blank nor mark is written.
    Posicao depois(char32_t codigo) const;
    // A run begins: after a blank, and where a line begins.
    void novaCorrida();
    // One more character of the run: past the longest, a break opportunity before it.
    void estenderCorrida(QString &saida);
    static bool permitido(char32_t codigo);

    void escrever(char32_t codigo, QString &saida) const;

    int m_restantes;
    int m_peso = 1;
    int m_corrida = 0;
    int m_marcas = 0;
    // The run written since the mark.
    int m_desdeMarca = 0;
    bool m_brancosDescartaveis = false;
    // Nothing but blanks written since the line began.
    bool m_inicioLinha = true;
    // Qt may break the line after the last character written.
    bool m_quebraDepois = false;
    int m_fonte = 16;
    int m_largura = 0;
    int m_corridaMaxima;
    int m_x = 0;
    int m_s = 0;
    bool m_html;
    bool m_esgotado = false;
};
