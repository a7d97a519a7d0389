#pragma once

#include <QStyledItemDelegate>

// Centres a cell's icon and text both ways (a column that shows only an icon would have it at
// the cell's left edge).
void centrarConteudo(QStyleOptionViewItem &opcao);

// Paints a cell with its icon and text centred: a picture per row without a widget per row.
class DelegadoIconeCentrado : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~DelegadoIconeCentrado() override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
