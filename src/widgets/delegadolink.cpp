/*
 * Draws a cell in the look of a link and emits linkAtivado when the left button is released over
 * it. Painting, clicks and tips all look up the address through endereco, and an empty one leaves
 * the cell to the base class.
 */
#include "widgets/delegadolink.h"

#include "widgets/dicatextosimples.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

DelegadoLink::DelegadoLink(int colunaDados, int papelTexto, int papelEndereco, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_colunaDados(colunaDados)
    , m_papelTexto(papelTexto)
    , m_papelEndereco(papelEndereco)
{}

DelegadoLink::~DelegadoLink() = default;

QString DelegadoLink::endereco(const QModelIndex &index) const
{
    return index.sibling(index.row(), m_colunaDados).data(m_papelEndereco).toString();
}

QString DelegadoLink::texto(const QModelIndex &index) const
{
    return index.sibling(index.row(), m_colunaDados).data(m_papelTexto).toString();
}

void DelegadoLink::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (endereco(index).isEmpty())
        return;
    // The text is drawn as text, never read as markup: the server names the link.
    option->text = texto(index);
    // The base class sets this flag only when the painted cell has display data of its own;
    // without it the link's text would not be drawn.
    option->features |= QStyleOptionViewItem::HasDisplay;
    option->font.setUnderline(true);
    const QColor cor = option->palette.color(QPalette::Link);
    option->palette.setColor(QPalette::Text, cor);
    // Selected rows draw their text in this colour, so the link looks the same there.
    option->palette.setColor(QPalette::HighlightedText, cor);
}

bool DelegadoLink::editorEvent(QEvent *event, QAbstractItemModel *model,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QString alvo = endereco(index);
        // Button and position are checked here because a release of another button, or one outside
        // the cell, must not open the link.
        if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->pos())
            && !alvo.isEmpty())
            emit linkAtivado(alvo);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool DelegadoLink::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || endereco(index).isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The cell's rectangle makes the tip close once the pointer leaves this cell.
    QToolTip::showText(event->globalPos(), dicaTextoSimples(texto(index)), view, option.rect);
    return true;
}
