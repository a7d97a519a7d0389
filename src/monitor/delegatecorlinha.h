#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Paints a cell that has no background of its own with its row's colour, kept on one cell of
// the row: the grid colours a row by its state, and holding that brush on each of a row's
// forty-odd cells cost more memory, at the largest fleets, than the row's own texts.
class DelegateCorLinha : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // 'colunaCor' gives the model column whose cell holds the row's colour.
    explicit DelegateCorLinha(std::function<int()> colunaCor, QObject *parent = nullptr);
    ~DelegateCorLinha() override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    std::function<int()> m_colunaCor;
};
