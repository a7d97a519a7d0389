// Family: report and information commands.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::cmdVerMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetNotas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtual()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtualPWX7()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtualAvl()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdLast()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioMensagens()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioOperacao()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioLoginOnline()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetGrupoAtual()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetAcaoEmbarcadaAtual()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ultimosComandos()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ultimasPosicoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirInformacao(uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirNota1()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirNota2()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirDescr1()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirDescr2()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirFrota()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdInserirGrupo()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutAtualKb70()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioImagens()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRelatorioAcaoEmbarcadaQzt()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutRotograma(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutRotogramaAlteracao(QObject *, int32_t, int32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGetLayoutRotogramaOK(MapIntStr &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
