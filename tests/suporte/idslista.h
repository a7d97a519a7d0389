#pragma once

#include <QList>
#include <QListWidget>
#include <QVariant>

#include <cstdint>

// The ids a list widget's entries keep in the user role, in the list's order.
inline QList<uint32_t> idsDaLista(const QListWidget *lista)
{
    QList<uint32_t> ids;
    for (int i = 0; i < lista->count(); ++i)
        ids << lista->item(i)->data(Qt::UserRole).toUInt();
    return ids;
}
