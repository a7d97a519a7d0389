#include "pontos/frmlayoutponto.h"

#include "comum/sdebug.h"

frmLayoutPonto::frmLayoutPonto(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmLayoutPonto::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutPonto::getConfigGrupoPontoOk(uint16_t, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutPonto::getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList,
                                      QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutPonto::getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutPonto::getDetalheLayoutGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>,
                                                  QList<uint16_t>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmLayoutPonto::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmLayoutPonto::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmlayoutponto.cpp"
