// Family: adjustment and alarm-state commands.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::cmdBloqueioGradualOn()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteFusoHorarioKB70()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteHorimetro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteHodometro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdSetarSenhaCoacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdResetEstadoAlarme()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdUndoEstadoAlarme()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdAjusteFusoHorarioPWX7()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
