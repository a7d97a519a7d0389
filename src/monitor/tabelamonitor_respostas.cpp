// Family: the answers the grid's requests receive.

#include "monitor/tabelamonitor.h"
#include "comum/sdebug.h"

void tabelaMonitor::reportGetRelatorio(uint32_t, uint32_t, QString, QStringList, uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::reportGetUltimaImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getRotasOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, QList<uint32_t>,
                                                QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList,
                                              QList<uint32_t>, QStringList, QStringList, char,
                                              QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::textoLivreAlterado(QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
