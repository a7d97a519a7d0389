/*
 * Builds a missing tip from the cell's current text at each request.
 */
#include "widgets/itemdica.h"

#include "widgets/dicatextosimples.h"

QVariant ItemDica::data(int papel) const
{
    const QVariant proprio = QTableWidgetItem::data(papel);
    return faltaDica(proprio, papel) ? dicaTextoSimples(text()) : proprio;
}
