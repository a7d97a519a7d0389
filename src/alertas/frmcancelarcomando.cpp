#include "alertas/frmcancelarcomando.h"

#include "comum/sdebug.h"

frmCancelarComando::frmCancelarComando(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCancelarComando::getComandosPendentesOk(uint16_t, QList<uint64_t>, QList<uint32_t>,
                                                QStringList, QStringList, QStringList, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCancelarComando::cancelarComandoOk(uint16_t, uint64_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCancelarComando::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcancelarcomando.cpp"
