#include "teclado/frmcadlayoutmacro.h"

#include "comum/sdebug.h"

frmCadLayoutMacro::frmCadLayoutMacro(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadLayoutMacro::frmCadLayoutMacro", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLayoutMacro::insLayoutMacroOk(uint16_t, uint32_t)
{
    VELTO_LOG("frmCadLayoutMacro::insLayoutMacroOk", SDebug::Metodos, ">\n");
}

void frmCadLayoutMacro::getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG("frmCadLayoutMacro::getLayoutMacroOk", SDebug::Metodos, ">\n");
}

void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t, QString)
{
    VELTO_LOG("frmCadLayoutMacro::getLayoutMacroDetalheOk", SDebug::Metodos, ">\n");
}

void frmCadLayoutMacro::show()
{
    VELTO_LOG("frmCadLayoutMacro::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLayoutMacro::limpar()
{
    VELTO_LOG("frmCadLayoutMacro::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadlayoutmacro.cpp"
