#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"

// What the main window does at these points comes with the login flow, the docks,
// the pop-ups, the message panel, the reports and the terminal layouts; until then each only
// logs that it was reached.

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

void frmMain::mostrarPopup()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::mostrarVeiculoImagem()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::mostrarVeiculoAlerta()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::mostrarVeiculoTexto()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::mostrarVeiculoMacro()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

// The answer to the inhibited-device request opens the vehicle window.
void frmMain::mostrarVeiculo(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (veioid != 0)
        m_conf->getDispositivosInibidos(veioid);
}

void frmMain::mostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivosInibidos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (veioid == 0)
        VELTO_LOG(SDebug::Erros, " sem veioid para mostrar o veículo\n");
    m_frmVeiculo->accept();
    m_frmVeiculo->mostrarVeiculo(veioid, dispositivosInibidos, true);
}

void frmMain::aplicarIconesVideo()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::novaJanelaMapa()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::notificarLookAndFeel()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::comandoRecusado(uint16_t, uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::comandoAceito(uint16_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::comandoAceito_ou_duplicado_msg(uint16_t, uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::novoEvento(uint16_t, QVariantList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::comandoComErro(uint16_t, uint16_t, QString)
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

void frmMain::progresso(uint16_t, uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::eventoSelecionado(QListWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getNotasOk(uint16_t, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::relatorioMensagensOk(uint16_t, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::relatorioOperacaoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList,
                                  QStringList, QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::relatorioLoginOnlineOk(uint16_t, QList<uint32_t>, QStringList, QStringList,
                                     QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::relatorioVeiculosPanicoTeste(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutVLQRAtualOk(uint16_t, uint32_t, QString, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAtualMacroKb70Ok(uint16_t, uint32_t, QString, QList<QStringList>, char,
                                        QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getMacroKb70AtualOk(dadosMacroKb70, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::abreLayoutEmbarcadoOk(QList<QStringList>, dadosVeiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAcaoEmbarcadaAtualKRV410Ok(uint16_t, QList<QStringList>, char, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutPWX7Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getDetalhesLayoutPWX7Ok(uint16_t, QStringList, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::getLayoutAtualPWX7Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmMain::criarToolBars()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}
