#include "pontos/frmcadpontoreferencia.h"

#include "comum/sdebug.h"

frmCadPontoReferencia::frmCadPontoReferencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadPontoReferencia::frmCadPontoReferencia", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t)
{
    VELTO_LOG("frmCadPontoReferencia::getPontosReferenciaOk", SDebug::Metodos, ">\n");
}

void frmCadPontoReferencia::show()
{
    VELTO_LOG("frmCadPontoReferencia::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadPontoReferencia::limpar()
{
    VELTO_LOG("frmCadPontoReferencia::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmcadpontoreferencia.cpp"
