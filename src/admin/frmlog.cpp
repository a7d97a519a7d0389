#include "admin/frmlog.h"

#include "comum/sdebug.h"

frmLog::frmLog(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmLog::getLoginsOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLog::getAcaoEmbarcadaKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLog::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLog::mostrar(QAction *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmlog.cpp"
