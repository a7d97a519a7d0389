#pragma once

#include "monitor/delegatecorlinha.h"

// Paints a cell with its icon and text centred both ways: the grid's video column shows only
// an icon, which would otherwise sit at the cell's left edge. Like the row's other cells, it
// takes the row's colour from the cell that holds it.
class IconCenterDelegate : public DelegateCorLinha
{
    Q_OBJECT

public:
    using DelegateCorLinha::DelegateCorLinha;
    ~IconCenterDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
