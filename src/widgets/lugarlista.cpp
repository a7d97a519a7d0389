#include "widgets/lugarlista.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

LugarLista::LugarLista(const QAbstractItemView *lista, int colunaId, int papelId)
    : m_colunaId(colunaId)
    , m_papelId(papelId)
{
    const QModelIndex atual = lista->currentIndex();
    if (atual.isValid())
        m_atual = idDaLinha(lista, atual.row());
    if (const QItemSelectionModel *selecao = lista->selectionModel())
        for (const QModelIndex &indice : selecao->selectedIndexes())
            m_escolhidos.insert(idDaLinha(lista, indice.row()));
}

QString LugarLista::idDaLinha(const QAbstractItemView *lista, int linha) const
{
    const QAbstractItemModel *modelo = lista->model();
    return modelo->index(linha, m_colunaId).data(m_papelId).toString();
}

// The rows chosen are chosen in one selection, a range for each run of rows: one change told
// the view, not one per row, and a selection of every row is one range, not thousands.
bool LugarLista::restaurar(QAbstractItemView *lista, const std::function<void()> &filtrar) const
{
    if (filtrar)
        filtrar();
    const QAbstractItemModel *modelo = lista->model();
    QItemSelectionModel *selecao = lista->selectionModel();
    const int ultimaColuna = modelo->columnCount() - 1;
    QItemSelection escolhidos;
    QModelIndex atual;
    int inicio = -1;
    const auto fecharTrecho = [&](int fim) {
        if (inicio >= 0)
            escolhidos.select(modelo->index(inicio, 0), modelo->index(fim, ultimaColuna));
        inicio = -1;
    };
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        const QString id = idDaLinha(lista, linha);
        if (!atual.isValid() && !m_atual.isNull() && id == m_atual)
            atual = modelo->index(linha, m_colunaId);
        if (!m_escolhidos.contains(id))
            fecharTrecho(linha - 1);
        else if (inicio < 0)
            inicio = linha;
    }
    fecharTrecho(modelo->rowCount() - 1);
    selecao->select(escolhidos, QItemSelectionModel::ClearAndSelect);
    if (!atual.isValid())
        return false;
    // The selection was set above: making a row current must not toggle or replace it.
    selecao->setCurrentIndex(atual, QItemSelectionModel::NoUpdate);
    lista->scrollTo(atual);
    return true;
}
