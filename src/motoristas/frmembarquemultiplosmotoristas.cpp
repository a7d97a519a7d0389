#include "motoristas/frmembarquemultiplosmotoristas.h"

#include "comum/sdebug.h"

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG("frmEmbarqueMultiplosMotoristas::getMotoristasOk", SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>,
                                                               QStringList, QList<uint32_t>,
                                                               QStringList, QStringList, char,
                                                               QString)
{
    VELTO_LOG("frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk", SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t,
                                                                            uint32_t)
{
    VELTO_LOG("frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo",
              SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::show()
{
    VELTO_LOG("frmEmbarqueMultiplosMotoristas::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    VELTO_LOG("frmEmbarqueMultiplosMotoristas::limpar", SDebug::Metodos, ">\n");
}

#include "moc_frmembarquemultiplosmotoristas.cpp"
