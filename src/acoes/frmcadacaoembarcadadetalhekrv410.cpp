#include "acoes/frmcadacaoembarcadadetalhekrv410.h"

#include "comum/sdebug.h"

frmCadAcaoEmbarcadaDetalheKRV410::frmCadAcaoEmbarcadaDetalheKRV410(QWidget *parent, cliConf *, int,
                                                                   const QString &, int)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPontoOk(uint16_t, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadacaoembarcadadetalhekrv410.cpp"
