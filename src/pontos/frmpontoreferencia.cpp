#include "pontos/frmpontoreferencia.h"

#include "comum/sdebug.h"

frmPontoReferencia::frmPontoReferencia(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmPontoReferencia::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmPontoReferencia::adicionarItemAcao(const QString &acao)
{
    VELTO_LOG(SDebug::Metodos, "> %s\n", qPrintable(acao));
}

#include "moc_frmpontoreferencia.cpp"
