#include "jornada/frmregrasxmotoristas.h"

#include "comum/sdebug.h"

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmregrasxmotoristas.cpp"
