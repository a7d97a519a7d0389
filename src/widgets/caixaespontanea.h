#pragma once

#include <QString>

class QDialog;
class QWidget;

// A box the program opens by itself, not at the operator's asking: a server's pop-up, a notice
// of the core, a lost connection, a refusal that comes in late, a question a download asks.
// It stands over the window the operator works in and leaves the other windows where they
// are. A modal box is transient for one window, and the window manager raises that window
// with it: a box transient for the main window raised the maximized main window over the
// report and map windows the operator had open, and gave it the focus once the box closed.
// Such a box is transient for the window the operator works in, or, where the operator works
// in another program, for none of the program's windows in particular. It has no parent of the
// program's, so that no window's end takes it away while it waits in its loop; the window
// placement centres it over the window the operator works in all the same.
namespace caixaEspontanea {

// The window the operator works in: the program's active window, null when another program
// has the focus.
QWidget *janelaDoOperador();

// Makes 'caixa' such a box; call it before the box shows.
void preparar(QDialog &caixa);

// Prepares the box and runs its loop; what exec() returns.
int exibir(QDialog &caixa);

// A yes-or-no question asked so, its buttons named 'sim' and 'nao' in that order, "yes" the
// default and no escape: true only for "yes".
bool perguntar(const QString &titulo, const QString &texto, const QString &sim, const QString &nao);

} // namespace caixaEspontanea
