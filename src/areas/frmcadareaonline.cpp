#include "areas/frmcadareaonline.h"

#include "comum/sdebug.h"

FrmCadAreaOnline::FrmCadAreaOnline(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void FrmCadAreaOnline::getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque> &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getAreasQztOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getAreasOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::atualizaAreaGrupos(GruposRotograma &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::exibir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::fecharJanelas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void FrmCadAreaOnline::incrementarProgresso()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadareaonline.cpp"
