/*
 * Serves the entry's separate m_dica as its tip when the base item holds none.
 */
#include "widgets/itemlistadica.h"

#include "widgets/dicatextosimples.h"
#include "widgets/itemdica.h"

QVariant ItemListaDica::data(int papel) const
{
    const QVariant proprio = QListWidgetItem::data(papel);
    return faltaDica(proprio, papel) ? dicaTextoSimples(m_dica) : proprio;
}
