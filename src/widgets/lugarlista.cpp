#include "widgets/lugarlista.h"

#include <QListWidget>

LugarLista::LugarLista(const QListWidget *lista)
{
    if (const QListWidgetItem *atual = lista->currentItem())
        m_atual = atual->data(Qt::UserRole);
    for (const QListWidgetItem *item : lista->selectedItems())
        m_escolhidos.append(item->data(Qt::UserRole));
}

void LugarLista::restaurar(QListWidget *lista, const std::function<void()> &filtrar) const
{
    if (filtrar)
        filtrar();
    QListWidgetItem *atual = nullptr;
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *item = lista->item(i);
        const QVariant id = item->data(Qt::UserRole);
        if (!atual && m_atual.isValid() && id == m_atual)
            atual = item;
        item->setSelected(m_escolhidos.contains(id));
    }
    if (!atual)
        return;
    // The selection was set above: making a row current must not toggle or replace it.
    lista->setCurrentItem(atual, QItemSelectionModel::NoUpdate);
    lista->scrollToItem(atual);
}
