#include "areas/frmconfiggrupoareasqzt.h"

#include "comum/sdebug.h"

frmConfigGrupoAreasQzt::frmConfigGrupoAreasQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk(uint16_t, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfigGrupoAreasQzt::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmconfiggrupoareasqzt.cpp"
