#pragma once

#include <QSet>
#include <QString>

#include <functional>

class QAbstractItemView;

// The operator's place in a register's list, read before the list is filled again (a save's
// reload empties it) and put back on the new rows: the filter still typed hides what it hid,
// the entries chosen (by the record id each row keeps: Qt::UserRole data of the first column
// in a list, a column's text in a table) are chosen again and the current one stays current
// and in view, so that the next Editar or Excluir acts on the record the operator was on.
class LugarLista
{
public:
    explicit LugarLista(const QAbstractItemView *lista, int colunaId = 0,
                        int papelId = Qt::UserRole);

    // 'filtrar' applies the window's own filter to the rows as they are now. True when the
    // entry the operator was on is current again.
    bool restaurar(QAbstractItemView *lista, const std::function<void()> &filtrar) const;
    // Whether the operator stood on an entry.
    bool temAtual() const { return !m_atual.isNull(); }

private:
    QString idDaLinha(const QAbstractItemView *lista, int linha) const;

    int m_colunaId;
    int m_papelId;
    QString m_atual;
    // By text: a register with every entry chosen looks each row up once, not in a list.
    QSet<QString> m_escolhidos;
};
