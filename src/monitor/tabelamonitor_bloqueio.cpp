// Family: blocking and communication commands.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::cmdBloqueioOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdBloqueioOff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPausarGprs()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdMascaramentoEntradas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdMascaramentoSaidas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdCancelarComando()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPanicoTeste()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPausaAutomaticaAtivar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdPausaAutomaticaDesativar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
