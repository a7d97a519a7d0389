#include "widgets/columnalignedlayout.h"

#include <QHeaderView>

ColumnAlignedLayout::ColumnAlignedLayout() = default;

ColumnAlignedLayout::ColumnAlignedLayout(QWidget *parent)
    : QHBoxLayout(parent)
{}

void ColumnAlignedLayout::setHeaderView(QHeaderView *header)
{
    m_headerView = header;
}

QHeaderView *ColumnAlignedLayout::headerView() const
{
    return m_headerView;
}

void ColumnAlignedLayout::setGeometry(const QRect &r)
{
    QHBoxLayout::setGeometry(r);

    const QWidget *pai = parentWidget();
    if (!m_headerView || !pai || m_headerView->count() != count())
        return;

    // Section positions are relative to the header; the items live in our parent widget.
    const int deslocamento
        = m_headerView->mapToGlobal(QPoint(0, 0)).x() - pai->mapToGlobal(QPoint(0, 0)).x();

    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        QRect geometria = item->geometry();
        // The viewport position already accounts for horizontal scrolling and moved sections.
        geometria.setLeft(m_headerView->sectionViewportPosition(i) + deslocamento);
        geometria.setWidth(m_headerView->sectionSize(i));
        // A widget item would squeeze a column scrolled partly out of view into the visible
        // part; placed directly, the widget keeps its column's width and is cut by the edge.
        if (QWidget *widget = item->widget())
            widget->setGeometry(geometria);
        else
            item->setGeometry(geometria);
    }
}

QSize ColumnAlignedLayout::minimumSize() const
{
    const QMargins margens = contentsMargins();
    return QSize(margens.left() + margens.right(), QHBoxLayout::minimumSize().height());
}

QSize ColumnAlignedLayout::sizeHint() const
{
    const QMargins margens = contentsMargins();
    return QSize(margens.left() + margens.right(), QHBoxLayout::sizeHint().height());
}
