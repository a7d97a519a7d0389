#include "areas/frmconfiggrupoareasqzt.h"

#include "comum/sdebug.h"

frmConfigGrupoAreasQzt::frmConfigGrupoAreasQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmConfigGrupoAreasQzt::frmConfigGrupoAreasQzt", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk(uint16_t, QStringList)
{
    VELTO_LOG("frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk", SDebug::Metodos, ">\n");
}

void frmConfigGrupoAreasQzt::show()
{
    VELTO_LOG("frmConfigGrupoAreasQzt::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmconfiggrupoareasqzt.cpp"
