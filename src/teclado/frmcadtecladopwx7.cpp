#include "teclado/frmcadtecladopwx7.h"

#include "comum/sdebug.h"

frmCadTecladoPWX7::frmCadTecladoPWX7(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadTecladoPWX7::excluirLayoutPWX7Ok()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTecladoPWX7::atualizarTecladoPWX7Ok(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTecladoPWX7::getLayoutPWX7Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7Ok(QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTecladoPWX7::getDetalhesLayoutPWX7Ok(uint16_t, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadTecladoPWX7::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadTecladoPWX7::limpar(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadtecladopwx7.cpp"
