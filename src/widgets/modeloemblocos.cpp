/*
 * Reveals rows by raising m_mostradas towards total(): rowCount() reports just that count, and
 * recomecar() puts it back to 0, so mostrarMais() has to be called again after a replacement.
 */
#include "widgets/modeloemblocos.h"

ModeloEmBlocos::ModeloEmBlocos(const QStringList &titulos, QObject *parent)
    : QAbstractTableModel(parent)
    , m_titulos(titulos)
{}

bool ModeloEmBlocos::mostrarMais(int quantidade)
{
    // With 2,500 rows and blocks of 1,000 the count goes 1,000, 2,000, 2,500, and the third call
    // returns true.
    const int fim = qMin(total(), m_mostradas + qMax(0, quantidade));
    if (fim > m_mostradas) {
        beginInsertRows(QModelIndex(), m_mostradas, fim - 1);
        m_mostradas = fim;
        endInsertRows();
    }
    return m_mostradas == total();
}

int ModeloEmBlocos::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_mostradas;
}

QVariant ModeloEmBlocos::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
        return m_titulos.value(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

void ModeloEmBlocos::recomecar(const std::function<void()> &trocar)
{
    beginResetModel();
    trocar();
    m_mostradas = 0;
    endResetModel();
}
