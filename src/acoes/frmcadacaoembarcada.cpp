#include "acoes/frmcadacaoembarcada.h"

#include "comum/sdebug.h"

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadAcaoEmbarcada::frmCadAcaoEmbarcada", SDebug::Metodos, "> Criando objeto\n");
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t)
{
    VELTO_LOG("frmCadAcaoEmbarcada::getAcaoEmbarcadaOk", SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int,
                                                    QString, QString, int, QString, QString, int,
                                                    QString, QString)
{
    VELTO_LOG("frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk", SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t, uint32_t)
{
    VELTO_LOG("frmCadAcaoEmbarcada::insAcaoEmbarcadaOk", SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t)
{
    VELTO_LOG("frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk", SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::show()
{
    VELTO_LOG("frmCadAcaoEmbarcada::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadAcaoEmbarcada::limpar()
{
    VELTO_LOG("frmCadAcaoEmbarcada::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadacaoembarcada.cpp"
