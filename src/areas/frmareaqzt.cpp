#include "areas/frmareaqzt.h"

#include "comum/sdebug.h"

frmAreaQzt::frmAreaQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmAreaQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmareaqzt.cpp"
