#include "jornada/frmfiltrocadausencia.h"

#include "comum/sdebug.h"

frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmfiltrocadausencia.cpp"
