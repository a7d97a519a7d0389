#include "areas/frmcadareaqzt.h"

#include "comum/sdebug.h"

frmCadAreaQzt::frmCadAreaQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadAreaQzt::getAreasQztOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAreaQzt::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadAreaQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadareaqzt.cpp"
