#include "areas/frmlayoutareasqzt.h"

#include "comum/sdebug.h"

frmLayoutAreasQzt::frmLayoutAreasQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmLayoutAreasQzt::getConfigGrupoAreasQztOk(uint16_t, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutAreasQzt::getLayoutsGrupoAreasQztOk(uint16_t, QStringList, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutAreasQzt::getDetalheLayoutGrupoAreasQztOk(uint16_t, QStringList, QList<uint32_t>,
                                                        QList<uint16_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutAreasQzt::getGrupoAreasQztOk(uint16_t, QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutAreasQzt::getAreasQztGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutAreasQzt::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmLayoutAreasQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmlayoutareasqzt.cpp"
