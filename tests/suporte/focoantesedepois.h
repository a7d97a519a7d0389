#pragma once

#include "suporte/cargaconcluida.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>

// A window shown before its list comes in is given the focus by the window system on a later
// turn of the event loop: before the list is laid in, or after. Tests of what a window shows
// once its list is in run both orders from this table.
namespace focoAntesEDepois {

inline void casos()
{
    QTest::addColumn<bool>("focoAntes");
    QTest::newRow("foco antes da lista") << true;
    QTest::newRow("foco depois da lista") << false;
}

// Makes 'janela' the active window, and so gives the focus to its first widget; whether that
// is 'lista'.
inline bool focar(QWidget *janela, const QWidget *lista)
{
    QApplication::setActiveWindow(janela);
    return QTest::qWaitForWindowActive(janela)
           && QTest::qWaitFor([lista] { return QApplication::focusWidget() == lista; });
}

// Lays in the list of a window already shown with 'carga', the window given the focus before or
// after, and waits for the load to end; whether all went as asked.
inline bool carregar(QWidget *janela, const QWidget *lista, bool focoAntes,
                     const std::function<void()> &carga)
{
    if (focoAntes && !focar(janela, lista))
        return false;
    carga();
    if (!QTest::qWaitFor([janela] { return cargaConcluida(janela); }))
        return false;
    return focoAntes || focar(janela, lista);
}

} // namespace focoAntesEDepois
