// Family: the start of an operation.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::cmdIniOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
