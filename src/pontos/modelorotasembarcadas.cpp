/*
 * Answers a Qt view's questions about a list of routes held in one vector, making each cell's
 * text, picture or alignment on request. carregar replaces the whole vector through the base
 * class's recomecar, and data reads a row only once the base counts it among mostradas().
 */
#include "pontos/modelorotasembarcadas.h"

#include "pontos/frmcadrotaembarcada.h"

#include <utility>

ModeloRotasEmbarcadas::ModeloRotasEmbarcadas(const QStringList &titulos,
                                             const QPixmap &marcaDisponivel, QObject *parent)
    : ModeloEmBlocos(titulos, parent)
    , m_marcaDisponivel(marcaDisponivel)
{}

void ModeloRotasEmbarcadas::esvaziar()
{
    carregar({});
}

void ModeloRotasEmbarcadas::carregar(QVector<Rota> rotas)
{
    // The vector is replaced inside the callback, so the base class decides at which point of its
    // restart the old rows go.
    recomecar([this, &rotas] { m_rotas = std::move(rotas); });
}

int ModeloRotasEmbarcadas::columnCount(const QModelIndex &pai) const
{
    // The table is flat: a valid parent is a cell, and a cell has no children, hence no columns.
    return pai.isValid() ? 0 : frmCadRotaEmbarcada::NumColunas;
}

QVariant ModeloRotasEmbarcadas::data(const QModelIndex &indice, int papel) const
{
    // With 500 routes loaded and 100 shown, row 100 gives an empty value although m_rotas holds
    // it.
    if (!indice.isValid() || indice.row() >= mostradas())
        return {};
    const Rota &r = m_rotas.at(indice.row());
    const int coluna = indice.column();
    if (papel == Qt::DecorationRole)
        return coluna == frmCadRotaEmbarcada::ColMapa && r.disponivel != 0
                   ? QVariant(m_marcaDisponivel)
                   : QVariant();
    if (papel == Qt::TextAlignmentRole)
        return coluna == frmCadRotaEmbarcada::ColRota
                   ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                   : QVariant();
    if (papel != Qt::DisplayRole && papel != Qt::EditRole)
        return {};
    switch (coluna) {
    case frmCadRotaEmbarcada::ColId:
        return QString::number(r.id);
    case frmCadRotaEmbarcada::ColRota:
        return r.nome;
    case frmCadRotaEmbarcada::ColTolerancia:
        return QString::number(r.tolerancia);
    case frmCadRotaEmbarcada::ColReacao:
        return QString::number(r.reacao);
    case frmCadRotaEmbarcada::ColEmbarque:
        return QString();
    case frmCadRotaEmbarcada::ColDisponivel:
        return QString::number(r.disponivel);
    case frmCadRotaEmbarcada::ColClioid:
        return QString::number(r.clioid);
    case frmCadRotaEmbarcada::ColGeroid:
        return QString::number(r.geroid);
    default:
        return {};
    }
}

Qt::ItemFlags ModeloRotasEmbarcadas::flags(const QModelIndex &indice) const
{
    return indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
