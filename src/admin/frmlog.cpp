#include "admin/frmlog.h"

#include "comum/sdebug.h"

frmLog::frmLog(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmLog::frmLog", SDebug::Metodos, "> Criando objeto\n");
}

void frmLog::getLoginsOk(uint16_t)
{
    VELTO_LOG("frmLog::getLoginsOk", SDebug::Metodos, ">\n");
}

void frmLog::getAcaoEmbarcadaKRV410Ok(uint16_t)
{
    VELTO_LOG("frmLog::getAcaoEmbarcadaKRV410Ok", SDebug::Metodos, ">\n");
}

void frmLog::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG("frmLog::reportOk", SDebug::Metodos, ">\n");
}

void frmLog::mostrar(QAction *)
{
    VELTO_LOG("frmLog::mostrar", SDebug::Metodos, ">\n");
}

#include "moc_frmlog.cpp"
