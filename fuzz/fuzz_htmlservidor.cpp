// Text from outside laid out as rich text: arbitrary bytes as a pop-up's HTML in its box, as a
// report page in its browser and as a name in a tool tip. Whatever the text, the client must
// never crash, leak or read out of bounds, and what reaches Qt's layout must be within the
// bounds that keep it quick (nesting, spans, runs, combining marks, size): a text past them
// stops the run: its pictures, the height its formats ask for and its changes of direction
// too. The report page is laid out as the worker of a report window lays it out. The per-input
// time limit of scripts/fuzz.sh (2 s) makes a slow text a finding.

#include "ambientefuzz.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QLabel>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

void exigirLimites(const QString &html, const documentoHtmlSeguro::Limites &limites)
{
    QTextDocument documento;
    documento.setHtml(html);
    if (!documentoHtmlSeguro::dentroDosLimites(documento, limites))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecerTextoRico();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    fuzz::app();
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(dados), int(tamanho));

    const QString popup = documentoHtmlSeguro::textoParaRotulo(texto);
    if (Qt::mightBeRichText(popup))
        exigirLimites(popup, documentoHtmlSeguro::LIMITES_ROTULO);
    QLabel rotulo;
    rotulo.setTextFormat(Qt::mightBeRichText(popup) ? Qt::RichText : Qt::PlainText);
    rotulo.setWordWrap(true);
    rotulo.setText(popup);
    rotulo.sizeHint();

    // As a report window's worker lays a page out, pictures and all, but to its end: the
    // run's time limit is the budget here. The page is checked as parsed there, not parsed
    // again.
    exibidorHtml::Medidas medidas;
    medidas.largura = 400;
    medidas.orcamentoMs = std::numeric_limits<int>::max();
    const auto exigirLimitesPagina = [](const QTextDocument &documento) {
        if (!documentoHtmlSeguro::dentroDosLimites(documento,
                                                   documentoHtmlSeguro::LIMITES_DOCUMENTO))
            std::abort();
    };
    if (!exibidorHtml::compor(documentoHtmlSeguro::limitado(texto), medidas, {},
                              exigirLimitesPagina)
             .noOrcamento)
        std::abort();

    exigirLimites(dicaTextoSimples(texto), documentoHtmlSeguro::LIMITES_ROTULO);
    return 0;
}
