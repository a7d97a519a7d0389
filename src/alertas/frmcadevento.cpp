#include "alertas/frmcadevento.h"

#include "comum/sdebug.h"

frmCadEvento::frmCadEvento(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadEvento::frmCadEvento", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEvento::getAssociacaoEventoVeiculoOk(uint16_t)
{
    VELTO_LOG("frmCadEvento::getAssociacaoEventoVeiculoOk", SDebug::Metodos, ">\n");
}

void frmCadEvento::show()
{
    VELTO_LOG("frmCadEvento::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEvento::limpar()
{
    VELTO_LOG("frmCadEvento::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadevento.cpp"
