#pragma once

#include <QTableWidgetItem>

// A grid's cell whose tip is its own text shown as it is (dicaTextoSimples), made when the tip
// is asked for: a grid of thousands of rows makes no tip for a cell nobody points at (the tips'
// HTML was half the time of laying 50,000 generated reports in).
class ItemDica : public QTableWidgetItem
{
public:
    explicit ItemDica(const QString &texto)
        : QTableWidgetItem(texto)
    {}

    QVariant data(int papel) const override;
    QTableWidgetItem *clone() const override { return new ItemDica(*this); }
};

// Whether an item whose tip is made when asked for makes it: asked for its tip, it holds none
// of its own (a tip set on the item itself still wins).
inline bool faltaDica(const QVariant &proprio, int papel)
{
    return papel == Qt::ToolTipRole && !proprio.isValid();
}
