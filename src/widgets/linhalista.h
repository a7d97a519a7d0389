#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

class CargaEmTurnos;
class QAbstractItemView;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

// The rows of the register lists keep their record's id as data (Qt::UserRole), 0 for a row
// not saved yet.
namespace linhaLista {

// The row a question was about, found again after the question's loop, which may have reloaded
// the list and freed every row: a stored record by its id, an unsaved one at the place it had
// if that row is still unsaved. -1 when the record is no longer listed.
int reencontrar(const QListWidget *lista, uint32_t id, int linhaAntes);

// The id of a row; 0 for no row or a row not saved.
uint32_t idDe(const QListWidgetItem *item);

// The id of the current row; 0 when no row is current or the current one is not saved.
uint32_t idAtual(const QListWidget *lista);

// After the list was filled again (a save's reload), the record the operator was on stays
// current, so that the next action acts on it: the row of 'id', else the first row; an empty
// list keeps none. The row made current, -1 when none.
int tornarAtual(QListWidget *lista, uint32_t id);

// Leaves the list or table with no row current until the operator picks one. A view given the
// focus without a current row makes its first one current, and so runs what a pick runs: a list
// filled before its window took the focus started on its first row, one filled after on none.
void semAtual(QAbstractItemView *vista);

// A row at the end with its record's id (any data of its own, as the record holds it), given
// before the row goes in: given after, each new row made a shown list lay out every row again
// to find where to repaint, and 50,000 rows held the loop 400-850 ms.
QListWidgetItem *acrescentar(QListWidget *lista, const QString &texto, const QVariant &id);
// The same row not yet in a list, for a caller that gives it more (a tip, an icon) before it
// goes in with addItem, which takes it.
QListWidgetItem *nova(const QString &texto, const QVariant &id);

// Empties the list at once, its view and selection told once, and lets its rows go over the
// turns of 'turnos' (CargaEmTurnos::descartar): a reload that cleared a list of 50,000 rows
// held the loop 79-84 ms freeing them.
void esvaziar(QListWidget *lista, CargaEmTurnos &turnos);
// The same for a table: its cells go over the turns and it is left with no row; its columns
// and headers stay as they were. Taking a cell out costs about what freeing it does, so this
// pays where rows hold few cells: a table of 50,000 rows of one or four cells held its reload's
// turn 15-25 ms less, a grid of nine cells a row no less.
void esvaziar(QTableWidget *tabela, CargaEmTurnos &turnos);

} // namespace linhaLista
