#pragma once

#include <QListWidgetItem>

// A list's entry whose tip is a text of its own (a point's or an area's description from the
// server) shown as it is, made when the tip is asked for: a list of thousands of entries
// makes no tip for an entry nobody points at.
class ItemListaDica : public QListWidgetItem
{
public:
    ItemListaDica(const QString &texto, const QString &dica)
        : QListWidgetItem(texto)
        , m_dica(dica)
    {}

    QVariant data(int papel) const override;
    QListWidgetItem *clone() const override { return new ItemListaDica(*this); }

private:
    QString m_dica;
};
