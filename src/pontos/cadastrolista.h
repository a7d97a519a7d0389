#pragma once

#include <QString>

#include <QList>

#include <cstdint>

class QDialog;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The shape the registers of this folder share: a list under its label and a filter on the
// left, a column of buttons on the right.
namespace cadastroLista {

// Lays the left column out on the dialog and returns the right one, for the buttons.
QVBoxLayout *montar(QDialog *dialogo, const QString &rotuloLista, const QString &rotuloFiltro,
                    QLineEdit *filtro, QListWidget *lista);

// Appends a button named for the tests; an empty icon leaves it without one.
QPushButton *botao(QDialog *dialogo, QVBoxLayout *coluna, const char *nome, const QString &texto,
                   const QString &icone = QString());

// Shows the entries whose text holds the filter, whatever the case; an empty one shows all.
void filtrar(QListWidget *lista, const QString &filtro);

// The ids (user-role data) of the selected entries, in the order the list reports them.
QList<uint32_t> idsSelecionados(const QListWidget *lista);

// Selects every entry, the ones the filter hides included (the view's own select-all skips
// them).
void selecionarTodos(QListWidget *lista);

} // namespace cadastroLista
