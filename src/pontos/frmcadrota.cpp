#include "pontos/frmcadrota.h"

#include "comum/sdebug.h"

frmCadRota::frmCadRota(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadRota::frmCadRota", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadRota::getRotasOk(uint16_t)
{
    VELTO_LOG("frmCadRota::getRotasOk", SDebug::Metodos, ">\n");
}

void frmCadRota::limpar()
{
    VELTO_LOG("frmCadRota::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadrota.cpp"
