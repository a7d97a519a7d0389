#include "admin/frmcadgrupoveiculos.h"

#include "comum/sdebug.h"

frmCadGrupoVeiculos::frmCadGrupoVeiculos(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadGrupoVeiculos::carregarGrupoVeiculosOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoVeiculos::checkloginsOk(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadGrupoVeiculos::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadgrupoveiculos.cpp"
