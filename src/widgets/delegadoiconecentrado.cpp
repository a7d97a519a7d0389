/*
 * Overrides the alignment of a cell's text and icon just before it is drawn.
 */
#include "widgets/delegadoiconecentrado.h"

void centrarConteudo(QStyleOptionViewItem &opcao)
{
    opcao.displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    opcao.decorationAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

DelegadoIconeCentrado::~DelegadoIconeCentrado() = default;

void DelegadoIconeCentrado::initStyleOption(QStyleOptionViewItem *option,
                                            const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // After the base class, which would replace the text's alignment with the model's own.
    centrarConteudo(*option);
}
