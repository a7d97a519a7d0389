#include "principal/frmsenha.h"

#include "comum/sdebug.h"

frmSenha::frmSenha(QWidget *parent, cliConf *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmSenha::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

void frmSenha::alterarSenha()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

#include "moc_frmsenha.cpp"
