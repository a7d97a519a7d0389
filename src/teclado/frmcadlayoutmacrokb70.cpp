#include "teclado/frmcadlayoutmacrokb70.h"

#include "comum/sdebug.h"

frmCadLayoutMacroKb70::frmCadLayoutMacroKb70(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLayoutMacroKb70::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList,
                                                      QList<uint32_t>, QStringList, QStringList,
                                                      char, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacroKb70::insLayoutKb70Ok(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacroKb70::blockLayoutKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacroKb70::getLayoutKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacroKb70::getDetalheLayoutKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLayoutMacroKb70::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadlayoutmacrokb70.cpp"
