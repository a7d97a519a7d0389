#include "pontos/frmlocalizarendereco.h"

#include "comum/sdebug.h"

frmLocalizarEndereco::frmLocalizarEndereco(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmLocalizarEndereco::reportOk(uint16_t, tcpClient *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLocalizarEndereco::getMapaEnderecoOk(uint16_t, QStringList, QStringList, QStringList,
                                             QList<uint32_t>, QList<double>, QList<double>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmlocalizarendereco.cpp"
