#include "jornada/frmcadgrupoferiado.h"

#include "comum/sdebug.h"

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupoFeriado::getFeriadosOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoFeriado::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadgrupoferiado.cpp"
