#pragma once

#include <QVariant>
#include <QVariantList>

#include <functional>

class QListWidget;

// The operator's place in a register's list, read before the list is filled again (a save's
// reload empties it) and put back on the new rows: the filter still typed hides what it hid,
// the entries chosen (by the record id each row keeps as Qt::UserRole data) are chosen again
// and the current one stays current and in view, so that the next Editar or Excluir acts on
// the record the operator was on.
class LugarLista
{
public:
    explicit LugarLista(const QListWidget *lista);

    // 'filtrar' applies the window's own filter to the rows as they are now.
    void restaurar(QListWidget *lista, const std::function<void()> &filtrar) const;

private:
    QVariant m_atual;
    QVariantList m_escolhidos;
};
