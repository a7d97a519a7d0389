#include "alertas/frmcadeventoquirandela.h"

#include "comum/sdebug.h"

frmCadEventoQuirandela::frmCadEventoQuirandela(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoQuirandela::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoQuirandela::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventoquirandela.cpp"
