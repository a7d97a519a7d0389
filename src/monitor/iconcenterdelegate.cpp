/*
 * Fills a copy of the view's option from the cell, centres it and hands it to Qt's stock item
 * painting.
 */
#include "monitor/iconcenterdelegate.h"

#include "widgets/delegadoiconecentrado.h"

IconCenterDelegate::~IconCenterDelegate() = default;

void IconCenterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem centrada(option);
    initStyleOption(&centrada, index);
    centrarConteudo(centrada);
    QStyledItemDelegate::paint(painter, centrada, index);
}
