#pragma once

#include <QAbstractScrollArea>
#include <QWidget>

// The widgets laid over a view's cells (cell widgets and open editors): a list that makes a
// widget per row shows here as many as it has rows.
inline int widgetsNaArea(const QAbstractScrollArea *vista)
{
    return vista->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size();
}
