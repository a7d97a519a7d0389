#include "alertas/frmcadeventodlx.h"

#include "comum/sdebug.h"

frmCadEventoDlx::frmCadEventoDlx(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoDlx::getAssociacaoEventoVeiculoDlxOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoDlx::fecharJanelaAguardeDLX()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoDlx::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoDlx::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventodlx.cpp"
