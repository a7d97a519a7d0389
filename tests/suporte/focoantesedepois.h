#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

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

} // namespace focoAntesEDepois
