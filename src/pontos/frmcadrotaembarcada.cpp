#include "pontos/frmcadrotaembarcada.h"

#include "comum/sdebug.h"

frmCadRotaEmbarcada::frmCadRotaEmbarcada(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadRotaEmbarcada::getRotasEmbarcadasOk(QList<DadosRotas> *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadRotaEmbarcada::delRotasEmbarcadasOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadRotaEmbarcada::embarcarRotaOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadRotaEmbarcada::desembarcarRotaOk(uint32_t &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadRotaEmbarcada::exibir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadrotaembarcada.cpp"
