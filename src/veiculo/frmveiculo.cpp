#include "veiculo/frmveiculo.h"

#include "comum/sdebug.h"

frmVeiculo::frmVeiculo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmVeiculo::senhaOfflineOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::getDispositivosInibidosOk(uint16_t, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::getMapaImagemOk(uint16_t, QString, QString, QPixmap)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::getMotoristaOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::requestUpdateOccurrences()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::decodificaSenhaOk(uint16_t, double, double, uint8_t, QString, uint8_t, uint8_t,
                                   uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::contraSenhaOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::getSenhaMotoristaPadraoOk(uint16_t, QList<uint32_t> &, QList<uint32_t> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::decodificaSenhaPWX7Ok(uint32_t, QString, uint32_t, QString, double, double,
                                       uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::decodificaSenhaTRAKONOk(uint16_t, uint8_t, QString, double, double,
                                         QVector<int32_t>, QVector<int32_t>, uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::gerarContraSenhaTRAKONOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::decodificaSenhaHZL745Ok(uint16_t, uint8_t, QString, double, double,
                                         QVector<int32_t>, QVector<int32_t>, uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::gerarContraSenhaHZL745Ok(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::atualizarAcessoriosObrigacaoFinanceira()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::slot_estadoVeiculoPanicoTeste(uint32_t, uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::insVeiculo_posicao(dadosVeiculo_posicao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::insOcorrencia(dadosOcorrencia)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::insOcorrenciasCargaInicial(QList<dadosOcorrencia>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::atualizarOcorrencia(dadosOcorrencia &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmVeiculo::accept()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::accept();
}

#include "moc_frmveiculo.cpp"
