#include "widgets/ponteirosobre.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

bool ponteiroSobre(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QPoint ponto = QCursor::pos();
    if (!widget->rect().contains(widget->mapFromGlobal(ponto)))
        return false;
    // The window under the pointer, asked of the window system: a window over the widget, or
    // an open menu, has the pointer instead.
    const QWidget *sob = QApplication::widgetAt(ponto);
    return sob && (sob == widget || widget->isAncestorOf(sob));
}
