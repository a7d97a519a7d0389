#include "pontos/frmconfigurariconeveiculo.h"

#include "comum/sdebug.h"

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t)
{
    VELTO_LOG("frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk", SDebug::Metodos, ">\n");
}

int frmConfigurarIconeVeiculo::exec()
{
    VELTO_LOG("frmConfigurarIconeVeiculo::exec", SDebug::Metodos, ">\n");
    return QDialog::exec();
}

#include "moc_frmconfigurariconeveiculo.cpp"
