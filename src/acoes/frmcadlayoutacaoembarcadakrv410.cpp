#include "acoes/frmcadlayoutacaoembarcadakrv410.h"

#include "comum/sdebug.h"

frmCadLayoutAcaoEmbarcadaKRV410::frmCadLayoutAcaoEmbarcadaKRV410(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>,
                                                                QStringList, QList<uint32_t>,
                                                                QStringList, QStringList, char,
                                                                QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaDetalheKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutAcaoEmbarcadaKRV410::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLayoutAcaoEmbarcadaKRV410::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadlayoutacaoembarcadakrv410.cpp"
