#include "jornada/frmcadjustificativatempodirecao.h"

#include "comum/sdebug.h"

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadjustificativatempodirecao.cpp"
