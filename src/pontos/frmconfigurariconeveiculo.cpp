#include "pontos/frmconfigurariconeveiculo.h"

#include "comum/sdebug.h"

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

int frmConfigurarIconeVeiculo::exec()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    return QDialog::exec();
}

#include "moc_frmconfigurariconeveiculo.cpp"
