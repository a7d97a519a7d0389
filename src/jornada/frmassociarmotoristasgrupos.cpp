#include "jornada/frmassociarmotoristasgrupos.h"

#include "comum/sdebug.h"

frmassociarmotoristasgrupos::frmassociarmotoristasgrupos(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmassociarmotoristasgrupos::getDadosMotoristasOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmassociarmotoristasgrupos::setGrupoMotoristaOk(uint16_t, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmassociarmotoristasgrupos::getListaMotoristasOk(QList<QStringList>, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

int frmassociarmotoristasgrupos::exec()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    return QDialog::exec();
}

void frmassociarmotoristasgrupos::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmassociarmotoristasgrupos.cpp"
