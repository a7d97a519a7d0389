#include "admin/frmcadlogin.h"

#include "comum/sdebug.h"

frmCadLogin::frmCadLogin(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmCadLogin::getLoginsOk(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLogin::getAssociacaoLoginVeiculoOk(uint16_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t, QList<QStringList>, uint32_t, uint32_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(uint16_t, QList<QStringList>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmCadLogin::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmCadLogin::limpar()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmcadlogin.cpp"
