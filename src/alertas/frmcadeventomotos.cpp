#include "alertas/frmcadeventomotos.h"

#include "comum/sdebug.h"

frmCadEventoMotos::frmCadEventoMotos(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoMotos::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoMotos::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventomotos.cpp"
