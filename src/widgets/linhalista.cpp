#include "widgets/linhalista.h"

#include "comum/cargaemturnos.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableWidget>

#include <memory>
#include <vector>

namespace linhaLista {

uint32_t idDe(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

int reencontrar(const QListWidget *lista, uint32_t id, int linhaAntes)
{
    if (id == 0) {
        const QListWidgetItem *item = lista->item(linhaAntes);
        return item && idDe(item) == 0 ? linhaAntes : -1;
    }
    for (int i = 0; i < lista->count(); ++i)
        if (idDe(lista->item(i)) == id)
            return i;
    return -1;
}

uint32_t idAtual(const QListWidget *lista)
{
    const QListWidgetItem *item = lista->currentItem();
    return item ? idDe(item) : 0;
}

void semAtual(QAbstractItemView *vista)
{
    // The view's own setter, unlike the list's and the table's, also marks the current row as
    // chosen, which is what keeps the focus from choosing one; a reset of the view (a list's or
    // a small table's clear) drops that mark.
    vista->QAbstractItemView::setCurrentIndex(QModelIndex());
}

QListWidgetItem *nova(const QString &texto, const QVariant &id)
{
    auto *item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, id);
    return item;
}

QListWidgetItem *acrescentar(QListWidget *lista, const QString &texto, const QVariant &id)
{
    QListWidgetItem *item = nova(texto, id);
    lista->addItem(item);
    return item;
}

int tornarAtual(QListWidget *lista, uint32_t id)
{
    int linha = id != 0 ? reencontrar(lista, id, -1) : -1;
    if (linha < 0 && lista->count() > 0)
        linha = 0;
    if (linha >= 0)
        lista->setCurrentRow(linha);
    return linha;
}

namespace {
// Lets the rows taken out go a step at a time over the turns of 'turnos'.
template <typename Item>
void descartarEmTurnos(std::shared_ptr<std::vector<std::unique_ptr<Item>>> itens,
                       CargaEmTurnos &turnos)
{
    turnos.descartar([itens] {
        for (int n = 0; n < CargaEmTurnos::ITENS_POR_PASSO && !itens->empty(); ++n)
            itens->pop_back();
        return itens->empty();
    });
}
} // namespace

void esvaziar(QListWidget *lista, CargaEmTurnos &turnos)
{
    if (lista->count() <= CargaEmTurnos::ITENS_POR_PASSO) {
        lista->clear();
        return;
    }
    auto linhas = std::make_shared<std::vector<std::unique_ptr<QListWidgetItem>>>();
    linhas->reserve(size_t(lista->count()));
    lista->selectionModel()->clear();
    // The view keeps a persistent index for each row a filter hid, and each row taken out walks
    // all of them: a list of 50,000 rows, most of them hidden, took 91 s to empty. Its own reset
    // lets them go at once; the rows are going anyway.
    lista->reset();
    {
        // Taken from the end, each in constant time, without the view told of each: clear()
        // below tells it and the selection once, of a list already empty.
        const QSignalBlocker calado(lista->model());
        for (int i = lista->count() - 1; i >= 0; --i)
            linhas->emplace_back(lista->takeItem(i));
    }
    lista->clear();
    descartarEmTurnos(std::move(linhas), turnos);
}

void esvaziar(QTableWidget *tabela, CargaEmTurnos &turnos)
{
    if (tabela->rowCount() <= CargaEmTurnos::ITENS_POR_PASSO) {
        tabela->clearContents();
        tabela->setRowCount(0);
        return;
    }
    auto celulas = std::make_shared<std::vector<std::unique_ptr<QTableWidgetItem>>>();
    celulas->reserve(size_t(tabela->rowCount()) * size_t(tabela->columnCount()));
    tabela->selectionModel()->clear();
    {
        // Without the view told of each cell: the rows' removal below tells it once, of rows
        // already empty.
        const QSignalBlocker calado(tabela->model());
        for (int linha = tabela->rowCount() - 1; linha >= 0; --linha)
            for (int coluna = 0; coluna < tabela->columnCount(); ++coluna)
                if (QTableWidgetItem *celula = tabela->takeItem(linha, coluna))
                    celulas->emplace_back(celula);
    }
    tabela->setRowCount(0);
    descartarEmTurnos(std::move(celulas), turnos);
}

} // namespace linhaLista
