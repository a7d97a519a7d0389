#include "jornada/frmcadgrpmotorista.h"

#include "comum/sdebug.h"

frmCadGrpMotorista::frmCadGrpMotorista(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadGrpMotorista::frmCadGrpMotorista", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t)
{
    VELTO_LOG("frmCadGrpMotorista::getListaGrpMotoristas", SDebug::Metodos, ">\n");
}

void frmCadGrpMotorista::show()
{
    VELTO_LOG("frmCadGrpMotorista::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadgrpmotorista.cpp"
