#include "teclado/frmcadlayoutmacro.h"

#include "comum/sdebug.h"

frmCadLayoutMacro::frmCadLayoutMacro(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLayoutMacro::insLayoutMacroOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacro::getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacro::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLayoutMacro::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadlayoutmacro.cpp"
