#include "acoes/frmcadacaoembarcada.h"

#include "comum/sdebug.h"

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int,
                                                    QString, QString, int, QString, QString, int,
                                                    QString, QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadAcaoEmbarcada::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadAcaoEmbarcada::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadacaoembarcada.cpp"
