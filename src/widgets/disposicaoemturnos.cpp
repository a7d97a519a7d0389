#include "widgets/disposicaoemturnos.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

bool disposto(const QTextBlock &bloco)
{
    return bloco.layout()->lineCount() > 0;
}

// Where the paragraphs not laid out yet start (the layout goes from the document's start), -1
// when every one is laid out.
int fronteira(const QTextDocument &documento)
{
    if (disposto(documento.lastBlock()))
        return -1;
    int primeiro = 0;
    int ultimo = documento.blockCount() - 1;
    while (primeiro < ultimo) {
        const int meio = primeiro + (ultimo - primeiro) / 2;
        if (disposto(documento.findBlockByNumber(meio)))
            primeiro = meio + 1;
        else
            ultimo = meio;
    }
    return documento.findBlockByNumber(primeiro).position();
}

} // namespace

// Marking the paragraphs not laid out yet dirty makes the document's layout lay out the next
// of them (a step's worth, as its lazy steps do) with its step put back to its first size.
// Marked from any other place, the paragraphs past the place not laid out yet would be taken as
// laid out and never be. A document laid out whole is left alone, and so is one whose layout
// lays nothing out (a view never sized gives it no page to lay out on).
CargaEmTurnos::Passo disporEmTurnos(QTextDocument *documento)
{
    return [documento = QPointer<QTextDocument>(documento)] {
        if (!documento)
            return true;
        const int inicio = fronteira(*documento);
        if (inicio < 0)
            return true;
        documento->markContentsDirty(inicio, documento->characterCount() - inicio);
        const int depois = fronteira(*documento);
        return depois < 0 || depois == inicio;
    };
}
