/*
 * Fills in a cell's background from its row's colour cell just before painting. A brush of the
 * cell's own wins, and the colour column is asked for at each call, so it may change.
 */
#include "monitor/delegatecorlinha.h"

DelegateCorLinha::DelegateCorLinha(std::function<int()> colunaCor, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_colunaCor(std::move(colunaCor))
{}

DelegateCorLinha::~DelegateCorLinha() = default;

void DelegateCorLinha::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->backgroundBrush.style() != Qt::NoBrush)
        return;
    const QVariant cor = index.sibling(index.row(), m_colunaCor()).data(Qt::BackgroundRole);
    if (cor.canConvert<QBrush>())
        option->backgroundBrush = qvariant_cast<QBrush>(cor);
}
