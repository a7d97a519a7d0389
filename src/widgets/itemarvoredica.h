#pragma once

#include <QTreeWidgetItem>

// A tree's row whose first column's tip is a text of its own shown as it is, made when the
// tip is asked for: a tree of thousands of rows makes no tip for a row nobody points at.
class ItemArvoreDica : public QTreeWidgetItem
{
public:
    ItemArvoreDica(QTreeWidgetItem *pai, const QString &dica)
        : QTreeWidgetItem(pai)
        , m_dica(dica)
    {}

    QVariant data(int coluna, int papel) const override;
    QTreeWidgetItem *clone() const override { return new ItemArvoreDica(*this); }

private:
    QString m_dica;
};
