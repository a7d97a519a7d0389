#pragma once

#include "comum/stentradaveiculo.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QComboBox;

// A box of vehicles (plates, each with its id as the entry's data), after an optional first
// entry without data ("Selecione..."). A fleet at its largest, put in entry by entry and
// measured entry by entry for the box's width, held the event loop for over half a second:
// the box is given its whole list in one model, and is as wide as its longest plate's
// characters.
class CaixaVeiculos : public QAbstractListModel
{
    Q_OBJECT

public:
    CaixaVeiculos(const QString &primeira, QVector<stEntradaVeiculo> veiculos, QObject *parent);

    // Replaces what the box lists by the vehicles, the first entry (when not null) before them.
    static void preencher(QComboBox *caixa, const QString &primeira,
                          QVector<stEntradaVeiculo> veiculos);
    // The same, with only the vehicles the window takes.
    static void preencher(QComboBox *caixa, const QString &primeira,
                          QVector<stEntradaVeiculo> veiculos,
                          const std::function<bool(const stEntradaVeiculo &)> &aceito);

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    // Only the first entry's data, which the box's setItemData(0, ...) gives.
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel) override;
    // What the box's clear() asks for.
    bool removeRows(int linha, int quantidade, const QModelIndex &pai = QModelIndex()) override;

private:
    int primeiras() const { return m_primeira.isNull() ? 0 : 1; }

    QString m_primeira;
    QVariant m_dadoPrimeira;
    QVector<stEntradaVeiculo> m_veiculos;
};
