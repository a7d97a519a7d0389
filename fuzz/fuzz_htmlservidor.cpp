// Text from outside laid out as rich text: arbitrary bytes as a pop-up's HTML in its box, as a
// report page in its browser and as a name in a tool tip. Whatever the text, the client must
// never crash, leak or read out of bounds, and what reaches Qt's layout must be within the
// bounds that keep it quick (nesting, spans, runs, combining marks, size): a text past them
// stops the run: its pictures, the height its formats ask for and its changes of direction
// too. The pop-up is shown in the box the main window shows it in, laid out at the width that
// box gives it, where a narrow line shows what a wide one hides; no box is many screens tall,
// and none names a picture but the program's own. The report page is laid out as the worker of
// a report window lays it out, and stops the run when the counts' verdict finds it taller than
// the limits allow, or when the page its editor would set names a picture by more than a short
// name. In fuzzing mode an input past its processor time stops the run too (prazocpu.h,
// scripts/fuzz.sh).

#include "ambientefuzz.h"
#include "prazocpu.h"
#include "widgets/caixapopup.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"
#include "widgets/limitadorhtml.h"

#include <QTextDocument>
#include <QTextFormat>
#include <QVector>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// No picture of a document named but by a short name (a report page as its editor sets it), or
// but as one of the program's own (a pop-up, whose label decodes them on the GUI thread).
template <typename Aceita>
void exigirNomesDasImagens(const QTextDocument &documento, const Aceita &aceita)
{
    const QVector<QTextFormat> formatos = documento.allFormats();
    for (const QTextFormat &formato : formatos) {
        if (formato.isImageFormat() && !aceita(formato.toImageFormat().name())) {
            std::fprintf(stderr, "imagem %s\n",
                         qPrintable(formato.toImageFormat().name().left(64)));
            std::abort();
        }
    }
}

void exigirLimites(const QString &html, const documentoHtmlSeguro::Limites &limites,
                   bool soImagensProprias = false)
{
    QTextDocument documento;
    documento.setHtml(html);
    if (!documentoHtmlSeguro::dentroDosLimites(documento, limites))
        std::abort();
    if (soImagensProprias)
        exigirNomesDasImagens(
            documento, [](const QString &nome) { return limitadorHtml::imagemPropria(nome); });
}

// The pop-up in its box, shown: the box finds its width as it shows, and lays its text out at
// it.
void mostrarPopup(const QString &texto)
{
    CaixaPopup caixa(QStringLiteral("Pop-up"), texto);
    if (caixa.textFormat() == Qt::RichText)
        exigirLimites(caixa.text(), documentoHtmlSeguro::LIMITES_ROTULO, true);
    caixa.show();
    if (caixa.height() > 2 * documentoHtmlSeguro::LIMITES_ROTULO.altura) {
        std::fprintf(stderr, "caixa de %d px\n", caixa.height());
        std::abort();
    }
}

// The offscreen platform says at every box it shows that it passes no size hints on.
QtMessageHandler tratadorAnterior = nullptr;

void semAvisoDeDicas(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (!texto.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
        tratadorAnterior(tipo, contexto, texto);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::aquecerTextoRico();
    tratadorAnterior = qInstallMessageHandler(semAvisoDeDicas);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const fuzz::PrazoCpu prazo;
    fuzz::app();
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(dados), int(tamanho));

    mostrarPopup(texto);

    // As a report window's worker lays a page out, pictures and all, but to its end: the run's
    // time limit is the budget here. The page is checked as parsed there, not parsed again.
    exibidorHtml::Medidas medidas;
    medidas.largura = 400;
    medidas.orcamentoMs = std::numeric_limits<int>::max();
    const auto exigirLimitesPagina = [](const QTextDocument &documento, const QString &) {
        if (!documentoHtmlSeguro::dentroDosLimites(documento,
                                                   documentoHtmlSeguro::LIMITES_DOCUMENTO))
            std::abort();
        // A picture without a source has no name.
        exigirNomesDasImagens(documento, [](const QString &nome) {
            return nome.isEmpty()
                   || (nome.startsWith(QLatin1String("imagem:")) && nome.size() <= 16);
        });
    };
    const exibidorHtml::Composicao pagina = exibidorHtml::compor(
        documentoHtmlSeguro::limitado(texto), medidas, nullptr, exigirLimitesPagina);
    // The verdict is the counts': a bounded page is never laid out taller than they allow, nor
    // holds more pixels than the document's.
    if (pagina.veredito == exibidorHtml::Veredito::AltaDemais || pagina.pixels > medidas.pixels)
        std::abort();

    exigirLimites(dicaTextoSimples(texto), documentoHtmlSeguro::LIMITES_ROTULO);

    return 0;
}
