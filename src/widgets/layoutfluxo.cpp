/*
 * Flows items into lines through one routine, dispor(), which both measures and places.
 * heightForWidth() runs it dry on a rectangle of the asked width, and setGeometry() runs it again
 * to move the items, so both break lines alike at the same width. Adding or taking an item
 * invalidates the layout, so that its sizes are asked for afresh.
 */
#include "widgets/layoutfluxo.h"

#include <QWidget>

LayoutFluxo::LayoutFluxo(QWidget *parent)
    : QLayout(parent)
{}

LayoutFluxo::~LayoutFluxo()
{
    // The items are the layout's own; their widgets belong to the parent widget.
    qDeleteAll(m_itens);
}

void LayoutFluxo::addItem(QLayoutItem *item)
{
    m_itens.append(item);
    invalidate();
}

int LayoutFluxo::count() const
{
    return m_itens.size();
}

QLayoutItem *LayoutFluxo::itemAt(int indice) const
{
    // value() gives null past either end, which tells Qt's walks over a layout to stop.
    return m_itens.value(indice);
}

QLayoutItem *LayoutFluxo::takeAt(int indice)
{
    if (indice < 0 || indice >= m_itens.size())
        return nullptr;
    // The caller owns the item from here: the destructor no longer reaches it.
    QLayoutItem *item = m_itens.takeAt(indice);
    invalidate();
    return item;
}

Qt::Orientations LayoutFluxo::expandingDirections() const
{
    return {};
}

bool LayoutFluxo::hasHeightForWidth() const
{
    return true;
}

int LayoutFluxo::heightForWidth(int largura) const
{
    return dispor(QRect(0, 0, largura, 0), false);
}

// As narrow as the widest item: everything else wraps.
QSize LayoutFluxo::minimumSize() const
{
    QSize tamanho;
    for (const QLayoutItem *item : m_itens)
        tamanho = tamanho.expandedTo(item->minimumSize());
    const QMargins margens = contentsMargins();
    return tamanho + QSize(margens.left() + margens.right(), margens.top() + margens.bottom());
}

// All the items on one line.
QSize LayoutFluxo::sizeHint() const
{
    int largura = 0;
    int altura = 0;
    for (const QLayoutItem *item : m_itens) {
        if (item->isEmpty())
            continue;
        const QSize dica = item->sizeHint();
        largura += (largura > 0 ? spacing() : 0) + dica.width();
        altura = qMax(altura, dica.height());
    }
    const QMargins margens = contentsMargins();
    return {largura + margens.left() + margens.right(), altura + margens.top() + margens.bottom()};
}

void LayoutFluxo::setGeometry(const QRect &area)
{
    QLayout::setGeometry(area);
    dispor(area, true);
}

int LayoutFluxo::dispor(const QRect &area, bool aplicar) const
{
    const QRect util = area.marginsRemoved(contentsMargins());
    // spacing() can be negative, which would make neighbours overlap.
    const int espaco = qMax(spacing(), 0);
    int x = util.x();
    int y = util.y();
    int alturaLinha = 0;
    for (QLayoutItem *item : m_itens) {
        if (item->isEmpty())
            continue;
        const QSize dica = item->sizeHint();
        // A new line when this item would pass the edge, unless it is the line's first.
        if (x > util.x() && x + dica.width() > util.right() + 1) {
            x = util.x();
            y += alturaLinha + espaco;
            alturaLinha = 0;
        }
        if (aplicar)
            item->setGeometry(QRect(QPoint(x, y), dica));
        x += dica.width() + espaco;
        alturaLinha = qMax(alturaLinha, dica.height());
    }
    // y began below the top margin, so only the bottom one is added. In an area 100 wide at y 0,
    // without margins and with spacing 5, three 40x20 items give 45: the third would end at 130,
    // so it wraps to y 25.
    return y + alturaLinha - area.y() + contentsMargins().bottom();
}
