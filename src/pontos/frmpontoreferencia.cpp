#include "frmpontoreferencia.h"

#include "sdebug.h"

frmPontoReferencia::frmPontoReferencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmPontoReferencia::frmPontoReferencia", SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmpontoreferencia.cpp"
