#include "alertas/frmcadeventokrv410.h"

#include "comum/sdebug.h"

frmCadEventoKRV410::frmCadEventoKRV410(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoKRV410::fecharJanelaAguardeQZT()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoKRV410::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoKRV410::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventokrv410.cpp"
