#include "areas/frmcadgrupoareasqzt.h"

#include "comum/sdebug.h"

frmCadGrupoAreasQZT::frmCadGrupoAreasQZT(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupoAreasQZT::getGrupoAreasQztOk(uint16_t, QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoAreasQZT::getAreasQztGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoAreasQZT::inserirGrupoAreasQztOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoAreasQZT::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadGrupoAreasQZT::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadgrupoareasqzt.cpp"
