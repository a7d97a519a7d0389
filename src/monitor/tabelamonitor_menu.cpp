// Family: the grid's context menu, built per vehicle from the function menu.

#include "monitor/tabelamonitor.h"

void tabelaMonitor::contextMenuEvent(QContextMenuEvent *evento)
{
    QTableWidget::contextMenuEvent(evento);
}
