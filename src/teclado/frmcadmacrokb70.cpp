#include "teclado/frmcadmacrokb70.h"

#include "comum/sdebug.h"

frmCadMacroKb70::frmCadMacroKb70(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadMacroKb70::insMacroKb70Ok(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMacroKb70::getMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMacroKb70::delMacroOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMacroKb70::getDetalheMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadmacrokb70.cpp"
