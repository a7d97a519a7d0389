#include "widgets/itemdica.h"

#include "widgets/dicatextosimples.h"

// A tip set on the cell itself still wins.
QVariant ItemDica::data(int papel) const
{
    const QVariant proprio = QTableWidgetItem::data(papel);
    if (papel != Qt::ToolTipRole || proprio.isValid())
        return proprio;
    return dicaTextoSimples(text());
}
