#include "alertas/frmcadeventokorvancaminhoneiro.h"

#include "comum/sdebug.h"

frmCadEventoKorvanCaminhoneiro::frmCadEventoKorvanCaminhoneiro(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoKorvanCaminhoneiro::getLayoutPWX7Ok(uint16_t, QList<uint32_t>, QStringList,
                                                     QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoKorvanCaminhoneiro::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadeventokorvancaminhoneiro.cpp"
