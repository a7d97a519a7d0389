// Family: the event video opened from the grid.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::on_tbMonitor_itemDoubleClicked(QTableWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cleanupFinishedBrowsers()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::onVideoTokenAtualizado()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
