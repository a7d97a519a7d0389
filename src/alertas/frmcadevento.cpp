#include "alertas/frmcadevento.h"

#include "comum/sdebug.h"

frmCadEvento::frmCadEvento(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEvento::getAssociacaoEventoVeiculoOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEvento::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEvento::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadevento.cpp"
