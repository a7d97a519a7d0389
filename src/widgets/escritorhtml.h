#pragma once

#include <QString>

#include <algorithm>

// The characters of text laid out: each counts against the limit; a run without a break
// opportunity gets one every so many characters, and a character keeps a few combining marks.
class EscritorHtml
{
public:
    EscritorHtml(int caracteres, bool html)
        : m_restantes(std::max(0, caracteres))
        , m_html(html)
    {}

    bool esgotado() const { return m_esgotado; }
    // What a character costs: inside nested tables, Qt lays it out once for each pass of each
    // table around it.
    void setPeso(int peso) { m_peso = peso; }
    // Where a line may break anyway: a block's start, a line break.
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

    // Whether the character was written.
    bool acrescentar(char32_t codigo, QString &saida);

    // An inline object (a picture): one character of the run it stands in, as Qt lays it out.
    void objeto(QString &saida);

    // Ends the text here, with an ellipsis that says so.
    void cortar(QString &saida);

private:
    static bool permitido(char32_t codigo);

    void escrever(char32_t codigo, QString &saida) const;

    int m_restantes;
    int m_peso = 1;
    int m_corrida = 0;
    int m_marcas = 0;
    // The run written since the mark.
    int m_desdeMarca = 0;
    bool m_brancosDescartaveis = false;
    bool m_html;
    bool m_esgotado = false;
};
