#include "alertas/frmcadeventoquirandela.h"

#include "comum/sdebug.h"

frmCadEventoQuirandela::frmCadEventoQuirandela(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadEventoQuirandela::frmCadEventoQuirandela", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk(uint16_t)
{
    VELTO_LOG("frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk", SDebug::Metodos,
              ">\n");
}

void frmCadEventoQuirandela::show()
{
    VELTO_LOG("frmCadEventoQuirandela::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoQuirandela::limpar()
{
    VELTO_LOG("frmCadEventoQuirandela::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventoquirandela.cpp"
