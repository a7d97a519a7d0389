#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// A read-only table, its columns titled, whose rows are given to its view a block at a time
// (mostrarMais), so that a list of tens of thousands joins the view over turns of the event loop:
// one insertion of 50,000 rows held the loop, a block of a thousand costs the view little.
class ModeloEmBlocos : public QAbstractTableModel
{
    Q_OBJECT

public:
    ModeloEmBlocos(const QStringList &titulos, QObject *parent);

    // Shows up to 'quantidade' more rows; whether every row is shown.
    bool mostrarMais(int quantidade);
    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

protected:
    // The rows the model holds, shown or not.
    virtual int total() const = 0;
    // Replaces the rows ('trocar' puts the new ones in place), none of them shown yet.
    void recomecar(const std::function<void()> &trocar);
    int mostradas() const { return m_mostradas; }

private:
    QStringList m_titulos;
    int m_mostradas = 0;
};
