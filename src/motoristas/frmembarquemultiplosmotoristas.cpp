#include "motoristas/frmembarquemultiplosmotoristas.h"

#include "comum/sdebug.h"

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>,
                                                               QStringList, QList<uint32_t>,
                                                               QStringList, QStringList, char,
                                                               QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t,
                                                                            uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmEmbarqueMultiplosMotoristas::adicionarMensagem(QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmembarquemultiplosmotoristas.cpp"
