/*
 * Answers a row's data from the base item, filling in column 0's tip when missing.
 */
#include "widgets/itemarvoredica.h"

#include "widgets/dicatextosimples.h"
#include "widgets/itemdica.h"

QVariant ItemArvoreDica::data(int coluna, int papel) const
{
    const QVariant proprio = QTreeWidgetItem::data(coluna, papel);
    return coluna == 0 && faltaDica(proprio, papel) ? dicaTextoSimples(m_dica) : proprio;
}
