#include "monitor/iconcenterdelegate.h"

IconCenterDelegate::~IconCenterDelegate() = default;

void IconCenterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem centrada(option);
    initStyleOption(&centrada, index);
    centrada.displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    centrada.decorationAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, centrada, index);
}
