/*
 * Fits each entry to the width the style leaves it by shortening the description and keeping the
 * bracketed count. initStyleOption does this for painting and textoMostrado repeats it outside a
 * paint, so that helpEvent can tell whether an entry was shortened and show it whole in a tip.
 * sizeHint asks only for the width of the shortest form. All of them rest on textoNaLargura.
 */
#include "widgets/delegadocontagem.h"

#include "widgets/dicatextosimples.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>

namespace {

const QChar RETICENCIAS(0x2026);

// Where the count in brackets at the end begins, or -1.
int inicioContagem(const QString &texto)
{
    // The space before the bracket is part of the match, so it stays with the count: "Portas (5)"
    // gives 6, and the description is elided without a trailing blank.
    static const QRegularExpression contagem(QStringLiteral(" \\(\\d+\\)$"));
    const QRegularExpressionMatch achado = contagem.match(texto);
    return achado.hasMatch() ? achado.capturedStart() : -1;
}

// The room the style leaves an entry's text: its text rectangle less the margins the style
// draws the text within.
int larguraDoTexto(const QStyleOptionViewItem &opcao)
{
    const QStyle *estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
    // The style insets the text by this much on each side, so it comes off twice; otherwise a text
    // judged to fit could be clipped.
    const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opcao.widget) + 1;
    return estilo->subElementRect(QStyle::SE_ItemViewItemText, &opcao, opcao.widget).width()
           - 2 * margem;
}

} // namespace

DelegadoContagem::~DelegadoContagem() = default;

QString DelegadoContagem::textoNaLargura(const QString &texto, const QFontMetrics &metricas,
                                         int largura)
{
    if (metricas.horizontalAdvance(texto) <= largura)
        return texto;
    const int inicio = inicioContagem(texto);
    if (inicio < 0)
        return metricas.elidedText(texto, Qt::ElideRight, largura);
    const QString contagem = texto.mid(inicio);
    QString descricao = metricas.elidedText(texto.left(inicio), Qt::ElideRight,
                                            largura - metricas.horizontalAdvance(contagem));
    // With no room left even for an ellipsis, the elided description comes back empty. The
    // ellipsis still marks the cut, so the result can be wider than 'largura'.
    if (descricao.isEmpty())
        descricao = RETICENCIAS;
    return descricao + contagem;
}

QString DelegadoContagem::textoMostrado(const QAbstractItemView *vista,
                                        const QModelIndex &indice) const
{
    QStyleOptionViewItem opcao;
    opcao.initFrom(vista->viewport());
    // initFrom does not set the widget, and larguraDoTexto takes its style and margins from it.
    opcao.widget = vista;
    opcao.font = vista->font();
    opcao.fontMetrics = vista->fontMetrics();
    opcao.decorationSize = vista->iconSize();
    opcao.decorationPosition = QStyleOptionViewItem::Left;
    opcao.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opcao.textElideMode = vista->textElideMode();
    // Needed before initStyleOption, which elides to this rectangle and leaves the text whole when
    // it is empty.
    opcao.rect = vista->visualRect(indice);
    initStyleOption(&opcao, indice);
    return opcao.text;
}

QSize DelegadoContagem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Measured whole, whatever rectangle the view passes.
    QStyleOptionViewItem opcao = option;
    // The base sizeHint calls back the initStyleOption below, which skips eliding for an empty
    // rectangle.
    opcao.rect = QRect();
    const QSize inteiro = QStyledItemDelegate::sizeHint(opcao, index);
    QStyledItemDelegate::initStyleOption(&opcao, index);
    // A width of 0 forces the shortest form: the ellipsis and the count.
    const QString menor = textoNaLargura(opcao.text, opcao.fontMetrics, 0);
    const int sobra = opcao.fontMetrics.horizontalAdvance(opcao.text)
                      - opcao.fontMetrics.horizontalAdvance(menor);
    // Only the text's share shrinks; icon and margins stay. A hint of 300 with a text of 250 and a
    // shortest form of 40 gives 300 - 210 = 90. A description narrower than the ellipsis makes the
    // difference negative, hence the floor at 0.
    return {inteiro.width() - qMax(sobra, 0), inteiro.height()};
}

bool DelegadoContagem::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event && view && event->type() == QEvent::ToolTip) {
        const QString inteiro = index.data(Qt::DisplayRole).toString();
        if (textoMostrado(view, index) != inteiro) {
            const QString dica = index.data(Qt::ToolTipRole).toString();
            QToolTip::showText(
                event->globalPos(),
                dicaTextoSimples(dica.isEmpty() ? inteiro : dica + QLatin1Char('\n') + inteiro),
                view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void DelegadoContagem::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Comes first: it fills in the text, font and icon that the width is worked out from.
    QStyledItemDelegate::initStyleOption(option, index);
    // Sized for its hint (the rectangle of no entry yet), the text stays whole.
    if (!option->rect.isValid() || option->rect.width() <= 0)
        return;
    option->text = textoNaLargura(option->text, option->fontMetrics, larguraDoTexto(*option));
    // The style would otherwise elide at the end again, where the count is.
    option->textElideMode = Qt::ElideNone;
}
