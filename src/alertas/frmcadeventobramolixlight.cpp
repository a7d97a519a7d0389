#include "alertas/frmcadeventobramolixlight.h"

#include "comum/sdebug.h"

frmCadEventoBramolixLight::frmCadEventoBramolixLight(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLightOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadEventoBramolixLight::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadeventobramolixlight.cpp"
