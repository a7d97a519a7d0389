#include "alertas/frmcadeventobramolixlight.h"

#include "comum/sdebug.h"

frmCadEventoBramolixLight::frmCadEventoBramolixLight(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmCadEventoBramolixLight::frmCadEventoBramolixLight", SDebug::Metodos,
              "> Criando objeto\n");
}

void frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLightOk(uint16_t)
{
    VELTO_LOG("frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLightOk",
              SDebug::Metodos, ">\n");
}

void frmCadEventoBramolixLight::show()
{
    VELTO_LOG("frmCadEventoBramolixLight::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmcadeventobramolixlight.cpp"
