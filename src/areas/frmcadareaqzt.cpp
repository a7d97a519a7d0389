#include "areas/frmcadareaqzt.h"

#include "comum/sdebug.h"

frmCadAreaQzt::frmCadAreaQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadAreaQzt::frmCadAreaQzt", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadAreaQzt::getAreasQztOk(uint16_t)
{
    VELTO_LOG("frmCadAreaQzt::getAreasQztOk", SDebug::Metodos, ">\n");
}

void frmCadAreaQzt::show()
{
    VELTO_LOG("frmCadAreaQzt::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadAreaQzt::limpar()
{
    VELTO_LOG("frmCadAreaQzt::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadareaqzt.cpp"
