#include "relatorios/frmrelatorioimagens.h"

#include "comum/sdebug.h"

frmRelatorioImagens::frmRelatorioImagens(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmRelatorioImagens::getUltimaImagemOk(uint16_t, QString, QPixmap)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::getListaPosImagemOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::getPontoReferenciaOk(uint16_t, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::requisistarImagemOk(uint16_t, uint8_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmRelatorioImagens::setInformacoes(uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmrelatorioimagens.cpp"
