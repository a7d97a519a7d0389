#include "jornada/frmcadgrupotdparametros.h"

#include "comum/sdebug.h"

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupoTDParametros::getRegrasTempoDirecaoOk(uint16_t, const QList<stTempoDirecaoRegra> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoTDParametros::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadgrupotdparametros.cpp"
