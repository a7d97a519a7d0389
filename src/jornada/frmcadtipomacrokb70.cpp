#include "jornada/frmcadtipomacrokb70.h"

#include "comum/sdebug.h"

frmCadTipoMacroKb70::frmCadTipoMacroKb70(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadTipoMacroKb70::getMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTipoMacroKb70::getTiposTempoDirecaoOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTipoMacroKb70::comandoAceito(uint16_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTipoMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadtipomacrokb70.cpp"
