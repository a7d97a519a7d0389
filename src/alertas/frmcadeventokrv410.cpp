#include "alertas/frmcadeventokrv410.h"

#include "comum/sdebug.h"

frmCadEventoKRV410::frmCadEventoKRV410(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadEventoKRV410::frmCadEventoKRV410", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410Ok(uint16_t)
{
    VELTO_LOG("frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410Ok", SDebug::Metodos, ">\n");
}

void frmCadEventoKRV410::fecharJanelaAguardeQZT()
{
    VELTO_LOG("frmCadEventoKRV410::fecharJanelaAguardeQZT", SDebug::Metodos, ">\n");
}

void frmCadEventoKRV410::show()
{
    VELTO_LOG("frmCadEventoKRV410::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoKRV410::limpar()
{
    VELTO_LOG("frmCadEventoKRV410::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventokrv410.cpp"
