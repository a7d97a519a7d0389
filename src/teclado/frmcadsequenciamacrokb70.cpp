#include "teclado/frmcadsequenciamacrokb70.h"

#include "comum/sdebug.h"

frmCadSequenciaMacroKb70::frmCadSequenciaMacroKb70(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaMacroKb70::getSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70Ok(uint16_t, uint32_t, QString,
                                                              QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadSequenciaMacroKb70::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadSequenciaMacroKb70::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadsequenciamacrokb70.cpp"
