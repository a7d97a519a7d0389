#include "areas/frmcadareaonline.h"

#include "comum/sdebug.h"

FrmCadAreaOnline::FrmCadAreaOnline(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("FrmCadAreaOnline::FrmCadAreaOnline", SDebug::Metodos, "> Criando objeto\n");
}

void FrmCadAreaOnline::getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>)
{
    VELTO_LOG("FrmCadAreaOnline::getPontosAreaOk", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque> &)
{
    VELTO_LOG("FrmCadAreaOnline::getRotogramaEmbarqueOk", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getAreasQztOk(uint16_t)
{
    VELTO_LOG("FrmCadAreaOnline::getAreasQztOk", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getAreasOk(uint16_t)
{
    VELTO_LOG("FrmCadAreaOnline::getAreasOk", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t)
{
    VELTO_LOG("FrmCadAreaOnline::getAreaCircularOk", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString)
{
    VELTO_LOG("FrmCadAreaOnline::autenticacaoAreaOnlineOk", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::atualizaAreaGrupos(GruposRotograma &)
{
    VELTO_LOG("FrmCadAreaOnline::atualizaAreaGrupos", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::exibir()
{
    VELTO_LOG("FrmCadAreaOnline::exibir", SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::fecharJanelas()
{
    VELTO_LOG("FrmCadAreaOnline::fecharJanelas", SDebug::Metodos, ">\n");
}

#include "moc_frmcadareaonline.cpp"
