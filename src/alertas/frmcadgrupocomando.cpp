#include "alertas/frmcadgrupocomando.h"

#include "comum/sdebug.h"

frmCadGrupoComando::frmCadGrupoComando(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoComando::getGrupoComandoOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoComando::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadGrupoComando::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadgrupocomando.cpp"
