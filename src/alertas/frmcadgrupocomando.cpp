#include "alertas/frmcadgrupocomando.h"

#include "comum/sdebug.h"

frmCadGrupoComando::frmCadGrupoComando(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadGrupoComando::frmCadGrupoComando", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t, uint32_t)
{
    VELTO_LOG("frmCadGrupoComando::inserirGrupoComandoOk", SDebug::Metodos, ">\n");
}

void frmCadGrupoComando::getGrupoComandoOk(uint16_t)
{
    VELTO_LOG("frmCadGrupoComando::getGrupoComandoOk", SDebug::Metodos, ">\n");
}

void frmCadGrupoComando::show()
{
    VELTO_LOG("frmCadGrupoComando::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadGrupoComando::limpar()
{
    VELTO_LOG("frmCadGrupoComando::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadgrupocomando.cpp"
