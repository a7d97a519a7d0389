#include "alertas/frmcadeventodlx.h"

#include "comum/sdebug.h"

frmCadEventoDlx::frmCadEventoDlx(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadEventoDlx::frmCadEventoDlx", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoDlx::getAssociacaoEventoVeiculoDlxOk(uint16_t)
{
    VELTO_LOG("frmCadEventoDlx::getAssociacaoEventoVeiculoDlxOk", SDebug::Metodos, ">\n");
}

void frmCadEventoDlx::fecharJanelaAguardeDLX()
{
    VELTO_LOG("frmCadEventoDlx::fecharJanelaAguardeDLX", SDebug::Metodos, ">\n");
}

void frmCadEventoDlx::show()
{
    VELTO_LOG("frmCadEventoDlx::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadEventoDlx::limpar()
{
    VELTO_LOG("frmCadEventoDlx::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadeventodlx.cpp"
