#include "relatorios/frmrelatorioimagens.h"

#include "comum/sdebug.h"

frmRelatorioImagens::frmRelatorioImagens(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmRelatorioImagens::frmRelatorioImagens", SDebug::Metodos, "> Criando objeto\n");
}

void frmRelatorioImagens::getUltimaImagemOk(uint16_t, QString, QPixmap)
{
    VELTO_LOG("frmRelatorioImagens::getUltimaImagemOk", SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::getListaPosImagemOk(uint16_t, QString)
{
    VELTO_LOG("frmRelatorioImagens::getListaPosImagemOk", SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::getPontoReferenciaOk(uint16_t, QString)
{
    VELTO_LOG("frmRelatorioImagens::getPontoReferenciaOk", SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::requisistarImagemOk(uint16_t, uint8_t, uint32_t)
{
    VELTO_LOG("frmRelatorioImagens::requisistarImagemOk", SDebug::Metodos, ">\n");
}

void frmRelatorioImagens::show()
{
    VELTO_LOG("frmRelatorioImagens::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmRelatorioImagens::setInformacoes(uint32_t)
{
    VELTO_LOG("frmRelatorioImagens::setInformacoes", SDebug::Metodos, ">\n");
}

#include "moc_frmrelatorioimagens.cpp"
