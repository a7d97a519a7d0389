#include "jornada/frmcadgrpmotorista.h"

#include "comum/sdebug.h"

frmCadGrpMotorista::frmCadGrpMotorista(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrpMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadgrpmotorista.cpp"
