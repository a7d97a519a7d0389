#include "areas/frmrelatorioacaoembarcadaqzt.h"

#include "comum/sdebug.h"

frmRelatorioAcaoEmbarcadaQzt::frmRelatorioAcaoEmbarcadaQzt(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmRelatorioAcaoEmbarcadaQzt::getAcaoEmbarcadaAtualKRV410Ok(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatorioAcaoEmbarcadaQzt::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmrelatorioacaoembarcadaqzt.cpp"
