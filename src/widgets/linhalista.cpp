#include "widgets/linhalista.h"

#include <QListWidget>

namespace linhaLista {

namespace {
uint32_t idDe(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toUInt();
}
} // namespace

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

} // namespace linhaLista
