#include "teclado/frmlayoutembarcado.h"

#include "comum/sdebug.h"

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

#include "moc_frmlayoutembarcado.cpp"
