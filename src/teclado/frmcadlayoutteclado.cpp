#include "teclado/frmcadlayoutteclado.h"

#include "comum/sdebug.h"

frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLayoutTeclado::getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList,
                                                     QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutTeclado::getLayoutTecladoOk(uint16_t, QList<uint32_t>, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutTeclado::atualizarLayoutTecladoOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLayoutTeclado::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLayoutTeclado::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadlayoutteclado.cpp"
