#pragma once

#include "widgets/modeloemblocos.h"

#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The embeddable routes as the register's grid shows them (its columns, frmCadRotaEmbarcada::
// Coluna), read-only: a cell's text is made when the view asks for it, so that a list at an
// answer's limit costs no item per cell (nine a route, 450,000 items and over 100 MiB at 50,000
// routes). The view is given the rows a block at a time (mostrarMais).
class ModeloRotasEmbarcadas : public ModeloEmBlocos
{
    Q_OBJECT

public:
    struct Rota
    {
        uint32_t id = 0;
        uint32_t tolerancia = 0;
        uint32_t clioid = 0;
        uint32_t geroid = 0;
        uint8_t reacao = 0;
        uint8_t disponivel = 0;
        QString nome;
    };

    // 'marcaDisponivel' is the map column's picture of a route whose path is drawn.
    ModeloRotasEmbarcadas(const QStringList &titulos, const QPixmap &marcaDisponivel,
                          QObject *parent);

    void esvaziar();
    // The routes in the order they are shown; none of them is shown until mostrarMais.
    void carregar(QVector<Rota> rotas);
    // The route shown on that row.
    const Rota &rota(int linha) const { return m_rotas.at(linha); }

    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

protected:
    int total() const override { return m_rotas.size(); }

private:
    QPixmap m_marcaDisponivel;
    QVector<Rota> m_rotas;
};
