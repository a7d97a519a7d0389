#include "pontos/frmpontoreferencia.h"

#include "comum/sdebug.h"

frmPontoReferencia::frmPontoReferencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmPontoReferencia::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmpontoreferencia.cpp"
