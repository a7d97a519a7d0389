#include "areas/frmcadsequenciapontos.h"

#include "comum/sdebug.h"

frmCadSequenciaPontos::frmCadSequenciaPontos(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadSequenciaPontos::embarcarSequenciaPontosQztOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaPontos::getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaPontos::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadSequenciaPontos::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadsequenciapontos.cpp"
