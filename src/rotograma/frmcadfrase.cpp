#include "rotograma/frmcadfrase.h"

#include "comum/sdebug.h"

frmCadFrase::frmCadFrase(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadFrase::frmCadFrase", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadFrase::mostra_janela()
{
    VELTO_LOG("frmCadFrase::mostra_janela", SDebug::Metodos, ">\n");
}

#include "moc_frmcadfrase.cpp"
