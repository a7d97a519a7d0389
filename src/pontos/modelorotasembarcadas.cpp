#include "pontos/modelorotasembarcadas.h"

#include "pontos/frmcadrotaembarcada.h"

#include <utility>

ModeloRotasEmbarcadas::ModeloRotasEmbarcadas(const QStringList &titulos,
                                             const QPixmap &marcaDisponivel, QObject *parent)
    : QAbstractTableModel(parent)
    , m_titulos(titulos)
    , m_marcaDisponivel(marcaDisponivel)
{}

void ModeloRotasEmbarcadas::esvaziar()
{
    carregar({});
}

void ModeloRotasEmbarcadas::carregar(QVector<Rota> rotas)
{
    beginResetModel();
    m_rotas = std::move(rotas);
    m_mostradas = 0;
    endResetModel();
}

bool ModeloRotasEmbarcadas::mostrarMais(int quantidade)
{
    const int fim = qMin(m_rotas.size(), m_mostradas + qMax(0, quantidade));
    if (fim > m_mostradas) {
        beginInsertRows(QModelIndex(), m_mostradas, fim - 1);
        m_mostradas = fim;
        endInsertRows();
    }
    return m_mostradas == m_rotas.size();
}

int ModeloRotasEmbarcadas::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_mostradas;
}

int ModeloRotasEmbarcadas::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : frmCadRotaEmbarcada::NumColunas;
}

QVariant ModeloRotasEmbarcadas::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_mostradas)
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

QVariant ModeloRotasEmbarcadas::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
        return m_titulos.value(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags ModeloRotasEmbarcadas::flags(const QModelIndex &indice) const
{
    return indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
