#include "acoes/frmcadacaoembarcadakrv410.h"

#include "comum/sdebug.h"

frmCadAcaoEmbarcadaKRV410::frmCadAcaoEmbarcadaKRV410(QWidget *parent, cliConf *,
                                                     frmCadAcaoEmbarcadaDetalheKRV410 *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410Ok(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getMacroKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getMotoristasOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getAreasQztOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::getLayoutKb70Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcadaKRV410::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadAcaoEmbarcadaKRV410::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadacaoembarcadakrv410.cpp"
