#include "pontos/frmconfiggrupoponto.h"

#include "comum/sdebug.h"

frmConfigGrupoPonto::frmConfigGrupoPonto(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmConfigGrupoPonto::getConfigGrupoPontoOk(uint16_t, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmConfigGrupoPonto::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmconfiggrupoponto.cpp"
