#pragma once

#include <QStyledItemDelegate>

// Paints a cell with its icon and text centred both ways: the grid's video column shows only
// an icon, which would otherwise sit at the cell's left edge.
class IconCenterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~IconCenterDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
