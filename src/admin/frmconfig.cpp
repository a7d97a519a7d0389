#include "admin/frmconfig.h"

#include "comum/sdebug.h"

frmConfig::frmConfig(QWidget *parent, cliConf *, QApplication *, QMainWindow *, const QString &)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmConfig::getConfTempoExpOk(uint16_t, uint32_t, uint32_t, uint8_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfig::getPerfilRestricaoOk(int16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfig::getIpsRestricaoOk(int16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfig::getLoginsRestricaoOk(int16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfig::tratarLookAndFeel(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfig::setLookAndFeel(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

int frmConfig::exec()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    return QDialog::exec();
}

void frmConfig::logon()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfig::logoff()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmconfig.cpp"
