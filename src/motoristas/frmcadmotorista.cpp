#include "motoristas/frmcadmotorista.h"

#include "comum/sdebug.h"

frmCadMotorista::frmCadMotorista(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadMotorista::getListaMotoristasOk(QList<QStringList>, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMotorista::inserirAtualizarMotoristaOk(uint32_t, uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMotorista::getDetalheMotoristaOk(uint16_t, QString, QString, QString, QString, QString,
                                            QString, QString, QString, QString, uint32_t, uint32_t,
                                            uint64_t, uint32_t, uint32_t, QPixmap, bool, uint32_t,
                                            QString)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadMotorista::mostrarSenhaMotorista()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadmotorista.cpp"
