#include "teclado/frmenviarformulariokb70.h"

#include "comum/sdebug.h"

frmEnviarFormularioKB70::frmEnviarFormularioKB70(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmenviarformulariokb70.cpp"
