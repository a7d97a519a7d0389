#include "alertas/frmcadeventomotos.h"

#include "comum/sdebug.h"

frmCadEventoMotos::frmCadEventoMotos(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadEventoMotos::frmCadEventoMotos", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk(uint16_t)
{
    VELTO_LOG("frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk", SDebug::Metodos, ">\n");
}

void frmCadEventoMotos::show()
{
    VELTO_LOG("frmCadEventoMotos::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoMotos::limpar()
{
    VELTO_LOG("frmCadEventoMotos::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventomotos.cpp"
