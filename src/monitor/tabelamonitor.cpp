#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"

tabelaMonitor::tabelaMonitor(QWidget *parent, cliConf *, QList<QLineEdit *> *)
    : QTableWidget(parent)
{
    VELTO_LOG("tabelaMonitor::tabelaMonitor", SDebug::Metodos, "> Criando objeto\n");
}

void tabelaMonitor::enableUpdateGrid()
{
    VELTO_LOG("tabelaMonitor::enableUpdateGrid", SDebug::Metodos, ">\n");
}

void tabelaMonitor::disableUpdateGrid()
{
    VELTO_LOG("tabelaMonitor::disableUpdateGrid", SDebug::Metodos, ">\n");
}

void tabelaMonitor::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG("tabelaMonitor::getGrupoOk", SDebug::Metodos, ">\n");
}

void tabelaMonitor::getRotasOk(uint16_t)
{
    VELTO_LOG("tabelaMonitor::getRotasOk", SDebug::Metodos, ">\n");
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t, QString)
{
    VELTO_LOG("tabelaMonitor::getPontoReferenciaOk", SDebug::Metodos, ">\n");
}

void tabelaMonitor::getSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG("tabelaMonitor::getSequenciaMacroKb70Ok", SDebug::Metodos, ">\n");
}

void tabelaMonitor::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG("tabelaMonitor::reportOk", SDebug::Metodos, ">\n");
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, QList<uint32_t>,
                                                QStringList, QStringList)
{
    VELTO_LOG("tabelaMonitor::getLayoutGruposPontoAtualOk", SDebug::Metodos, ">\n");
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList,
                                              QList<uint32_t>, QStringList, QStringList, char,
                                              QString)
{
    VELTO_LOG("tabelaMonitor::getMotoristasEmbarcadosOk", SDebug::Metodos, ">\n");
}

void tabelaMonitor::insVeiculo(dadosVeiculo &)
{
    VELTO_LOG("tabelaMonitor::insVeiculo", SDebug::Metodos, ">\n");
}

void tabelaMonitor::insVeiculo_posicao(dadosVeiculo_posicao)
{
    VELTO_LOG("tabelaMonitor::insVeiculo_posicao", SDebug::Metodos, ">\n");
}

void tabelaMonitor::removerVeiculo(uint32_t)
{
    VELTO_LOG("tabelaMonitor::removerVeiculo", SDebug::Metodos, ">\n");
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &)
{
    VELTO_LOG("tabelaMonitor::insVeiculo_posicao_carga_inicial", SDebug::Metodos, ">\n");
}

void tabelaMonitor::insOcorrencia(dadosOcorrencia)
{
    VELTO_LOG("tabelaMonitor::insOcorrencia", SDebug::Metodos, ">\n");
}

void tabelaMonitor::insOcorrenciasCargaInicial(QList<dadosOcorrencia>)
{
    VELTO_LOG("tabelaMonitor::insOcorrenciasCargaInicial", SDebug::Metodos, ">\n");
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia &)
{
    VELTO_LOG("tabelaMonitor::atualizarOcorrencia", SDebug::Metodos, ">\n");
}

void tabelaMonitor::filtrarColunas()
{
    VELTO_LOG("tabelaMonitor::filtrarColunas", SDebug::Metodos, ">\n");
}

void tabelaMonitor::filtrar(const QString &)
{
    VELTO_LOG("tabelaMonitor::filtrar", SDebug::Metodos, ">\n");
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t>)
{
    VELTO_LOG("tabelaMonitor::filtroResumoEventos", SDebug::Metodos, ">\n");
}

void tabelaMonitor::ajustarTamColunas(bool)
{
    VELTO_LOG("tabelaMonitor::ajustarTamColunas", SDebug::Metodos, ">\n");
}

void tabelaMonitor::ajustarTamLinhas(bool)
{
    VELTO_LOG("tabelaMonitor::ajustarTamLinhas", SDebug::Metodos, ">\n");
}

void tabelaMonitor::repintarTabela()
{
    VELTO_LOG("tabelaMonitor::repintarTabela", SDebug::Metodos, ">\n");
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t)
{
    VELTO_LOG("tabelaMonitor::recuperaRelatorioMotoristasEmbarcados", SDebug::Metodos, ">\n");
}

void tabelaMonitor::ultimosComandos()
{
    VELTO_LOG("tabelaMonitor::ultimosComandos", SDebug::Metodos, ">\n");
}

void tabelaMonitor::ultimasPosicoes()
{
    VELTO_LOG("tabelaMonitor::ultimasPosicoes", SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdRequisitarImagem()
{
    VELTO_LOG("tabelaMonitor::cmdRequisitarImagem", SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGravarImagem()
{
    VELTO_LOG("tabelaMonitor::cmdGravarImagem", SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTextoLivreKB70()
{
    VELTO_LOG("tabelaMonitor::cmdTextoLivreKB70", SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *, uint32_t)
{
    VELTO_LOG("tabelaMonitor::montarJanRelatorio", SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *)
{
    VELTO_LOG("tabelaMonitor::montarJanRelatorio", SDebug::Metodos, ">\n");
}

void tabelaMonitor::limpar()
{
    VELTO_LOG("tabelaMonitor::limpar", SDebug::Metodos, ">\n");
}

void tabelaMonitor::setLogado(bool)
{
    VELTO_LOG("tabelaMonitor::setLogado", SDebug::Metodos, ">\n");
}

void tabelaMonitor::ocultarColuna(int, bool)
{
    VELTO_LOG("tabelaMonitor::ocultarColuna", SDebug::Metodos, ">\n");
}

void tabelaMonitor::removerFiltro()
{
    VELTO_LOG("tabelaMonitor::removerFiltro", SDebug::Metodos, ">\n");
}

#include "moc_tabelamonitor.cpp"
