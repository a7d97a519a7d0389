#include "teclado/frmcadlayoutavl.h"

#include "comum/sdebug.h"

frmCadLayoutAvl::frmCadLayoutAvl(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLayoutAvl::insLayoutAvlOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAvl::getLayoutAvlOk(uint16_t, QList<uint32_t>, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAvl::getDetalheLayoutAvlOk(uint16_t, QString, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAvl::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLayoutAvl::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadlayoutavl.cpp"
