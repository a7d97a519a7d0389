#include "areas/frmcadarea.h"

#include "comum/sdebug.h"

frmCadArea::frmCadArea(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadArea::frmCadArea", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadArea::getAreasOk(uint16_t)
{
    VELTO_LOG("frmCadArea::getAreasOk", SDebug::Metodos, ">\n");
}

void frmCadArea::limpar()
{
    VELTO_LOG("frmCadArea::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadarea.cpp"
