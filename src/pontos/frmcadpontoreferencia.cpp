#include "pontos/frmcadpontoreferencia.h"

#include "comum/sdebug.h"

frmCadPontoReferencia::frmCadPontoReferencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadPontoReferencia::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadPontoReferencia::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadpontoreferencia.cpp"
