#include "jornada/frmcadjustificativatempodirecao.h"

#include "comum/sdebug.h"

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao", SDebug::Metodos,
              "> Criando objeto\n");
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    VELTO_LOG("FrmCadJustificativaTempoDirecao::mostra_janela", SDebug::Metodos, ">\n");
}

void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t)
{
    VELTO_LOG("FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk", SDebug::Metodos,
              ">\n");
}

#include "moc_frmcadjustificativatempodirecao.cpp"
