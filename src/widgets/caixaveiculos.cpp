/*
 * Feeds a combo box from one list model instead of separate items. The optional first entry takes
 * row 0 and the vehicles follow it, so a row becomes an index in the vector by subtracting
 * primeiras(), which gives -1 for the first entry. The filling functions give the box a new model
 * that it owns; from then on the box reads, tags and clears its entries through data, setData and
 * removeRows.
 */
#include "widgets/caixaveiculos.h"

#include <QComboBox>
#include <QListView>

#include <algorithm>
#include <utility>

CaixaVeiculos::CaixaVeiculos(const QString &primeira, QVector<stEntradaVeiculo> veiculos,
                             QObject *parent)
    : QAbstractListModel(parent)
    , m_primeira(primeira)
    , m_veiculos(std::move(veiculos))
{}

void CaixaVeiculos::preencher(QComboBox *caixa, const QString &primeira,
                              QVector<stEntradaVeiculo> veiculos)
{
    int maisLonga = primeira.size();
    for (const stEntradaVeiculo &v : qAsConst(veiculos))
        maisLonga = std::max(maisLonga, int(v.placa.size()));
    // Measured by characters, not entry by entry with the font.
    caixa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    caixa->setMinimumContentsLength(std::max(1, maisLonga));
    // The box's old model goes with it, when it was the box's own.
    caixa->setModel(new CaixaVeiculos(primeira, std::move(veiculos), caixa));
    // Every entry one line high: the list that drops down lays out only what it shows.
    if (auto *lista = qobject_cast<QListView *>(caixa->view()))
        lista->setUniformItemSizes(true);
}

void CaixaVeiculos::preencher(QComboBox *caixa, const QString &primeira,
                              QVector<stEntradaVeiculo> veiculos,
                              const std::function<bool(const stEntradaVeiculo &)> &aceito)
{
    // remove_if moves the accepted vehicles to the front in their order and erase drops the rest;
    // the vector is a copy, so the caller's list stays whole.
    veiculos.erase(std::remove_if(veiculos.begin(), veiculos.end(),
                                  [&aceito](const stEntradaVeiculo &v) { return !aceito(v); }),
                   veiculos.end());
    preencher(caixa, primeira, std::move(veiculos));
}

int CaixaVeiculos::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : primeiras() + m_veiculos.size();
}

QVariant CaixaVeiculos::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return QVariant();
    const int linha = indice.row() - primeiras();
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return linha < 0 ? m_primeira : m_veiculos.at(linha).placa;
    case Qt::UserRole:
        return linha < 0 ? m_dadoPrimeira : QVariant::fromValue<uint>(m_veiculos.at(linha).veioid);
    default:
        return QVariant();
    }
}

bool CaixaVeiculos::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    // Without a first entry primeiras() is 0, so this refuses every row; with one, only row 0
    // passes.
    if (!indice.isValid() || indice.row() >= primeiras() || papel != Qt::UserRole)
        return false;
    m_dadoPrimeira = valor;
    emit dataChanged(indice, indice, {papel});
    return true;
}

bool CaixaVeiculos::removeRows(int linha, int quantidade, const QModelIndex &pai)
{
    if (pai.isValid() || linha < 0 || quantidade <= 0 || linha + quantidade > rowCount())
        return false;
    beginRemoveRows(pai, linha, linha + quantidade - 1);
    // With a first entry, removing rows 0 to 2 starts here at -1 with a count of 3; after the
    // branch it is index 0 and 2 vehicles.
    int primeiroVeiculo = linha - primeiras();
    if (primeiroVeiculo < 0) {
        // It must be a null string, not just an empty one: primeiras() tests isNull(), and the row
        // would otherwise still be counted.
        m_primeira = QString();
        m_dadoPrimeira = QVariant();
        ++primeiroVeiculo;
        --quantidade;
    }
    m_veiculos.remove(primeiroVeiculo, quantidade);
    endRemoveRows();
    return true;
}

#include "moc_caixaveiculos.cpp"
