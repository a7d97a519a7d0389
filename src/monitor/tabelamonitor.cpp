/*
 * Builds the grid widget and answers calls made to it with a trace message: the constructor and
 * the methods each pass one short text to VELTO_LOG under SDebug::Metodos and return. The methods
 * leave their parameters unnamed and share no state here, so one call does not affect the next and
 * they need no order. The moc output included at the end compiles the class's signal and
 * meta-object code into this same unit.
 */
#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"

// The parent goes to the base widget, so Qt deletes the grid together with a non-null parent. The
// configuration and the filter list are neither kept nor released here, so both stay the caller's
// to manage.
tabelaMonitor::tabelaMonitor(QWidget *parent, cliConf *, QList<QLineEdit *> *)
    : QTableWidget(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void tabelaMonitor::enableUpdateGrid()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

// Nothing is counted or stored, so repeated or unpaired calls with enableUpdateGrid() have no
// added effect.
void tabelaMonitor::disableUpdateGrid()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getRotasOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::getSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

// The connection pointer is not dereferenced or kept, so its ownership does not change here.
void tabelaMonitor::reportOk(uint16_t, tcpClient *)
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

// Although the reference is not const, the caller's object comes back unchanged.
void tabelaMonitor::insVeiculo(dadosVeiculo &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::insVeiculo_posicao(dadosVeiculo_posicao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::removerVeiculo(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

// An empty list takes the same path as a full one, since the list is not walked.
void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::insOcorrencia(dadosOcorrencia)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::insOcorrenciasCargaInicial(QList<dadosOcorrencia>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::filtrarColunas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::filtrar(const QString &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ajustarTamColunas(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ajustarTamLinhas(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::repintarTabela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t)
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

void tabelaMonitor::cmdRequisitarImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdGravarImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::cmdTextoLivreKB70()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

// The two overloads are independent: neither forwards to the other, and neither dereferences the
// action.
void tabelaMonitor::montarJanRelatorio(QAction *, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::montarJanRelatorio(QAction *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::setLogado(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::ocultarColuna(int, bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void tabelaMonitor::removerFiltro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_tabelamonitor.cpp"
