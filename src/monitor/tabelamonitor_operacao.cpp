// Family: operation and route commands.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::cmdFimOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAtiAnaliseRef()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDesAnaliseRef()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdDisparoAudioQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTrocarRotaVeiculoOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
