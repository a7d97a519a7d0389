// Family: message panel, occurrence pop-ups, vehicle shortcuts and report windows built from answers.

#include "principal/frmmain.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "veiculo/frmveiculo.h"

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

void frmMain::progresso(uint16_t, uint16_t, QString)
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
