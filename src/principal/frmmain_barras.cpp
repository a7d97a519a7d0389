// Family: tool bars, status bar, grid filters, dock windows and the occurrence summary.

#include "principal/frmmain.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"

void frmMain::processarFiltros()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::limparFiltros()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::atualizarOcorrencia(dadosOcorrencia)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::atualizarNotificacoes(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::reconstruirResumoOcorrencias()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::notificarLookAndFeel()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::colunaAlterado(sCheckColuna *, int)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::filtrar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::eventoSelecionado(QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::criarToolBars()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
