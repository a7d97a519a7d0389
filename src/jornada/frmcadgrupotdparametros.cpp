#include "jornada/frmcadgrupotdparametros.h"

#include "comum/sdebug.h"

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadGrupoTDParametros::frmCadGrupoTDParametros", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmCadGrupoTDParametros::getRegrasTempoDirecaoOk(uint16_t, QList<stTempoDirecaoRegra> *)
{
    VELTO_LOG("frmCadGrupoTDParametros::getRegrasTempoDirecaoOk", SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK(uint16_t)
{
    VELTO_LOG("frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK", SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK(uint16_t)
{
    VELTO_LOG("frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK", SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK(uint16_t)
{
    VELTO_LOG("frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK", SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::show()
{
    VELTO_LOG("frmCadGrupoTDParametros::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadgrupotdparametros.cpp"
