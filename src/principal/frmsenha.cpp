#include "principal/frmsenha.h"

#include "comum/sdebug.h"

frmSenha::frmSenha(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG("frmSenha::frmSenha", SDebug::Metodos, "> Criando objeto\n");
}

void frmSenha::show()
{
    VELTO_LOG("frmSenha::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmSenha::alterarSenha()
{
    VELTO_LOG("frmSenha::alterarSenha", SDebug::Metodos, ">\n");
}

#include "moc_frmsenha.cpp"
