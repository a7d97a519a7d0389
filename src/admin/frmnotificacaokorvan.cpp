#include "admin/frmnotificacaokorvan.h"

#include "comum/sdebug.h"

frmNotificacaoKorvan::frmNotificacaoKorvan(QWidget *parent, cliConf *, tcpClient *)
    : QDialog(parent)
{
    VELTO_LOG("frmNotificacaoKorvan::frmNotificacaoKorvan", SDebug::Metodos, "> Criando objeto\n");
}

void frmNotificacaoKorvan::insereNotificacaoKorvan(notificacaoKorvan)
{
    VELTO_LOG("frmNotificacaoKorvan::insereNotificacaoKorvan", SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::insereNotificacoesKorvan(QList<notificacaoKorvan>)
{
    VELTO_LOG("frmNotificacaoKorvan::insereNotificacoesKorvan", SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::removeNotificacaoKorvan(notificacaoKorvan)
{
    VELTO_LOG("frmNotificacaoKorvan::removeNotificacaoKorvan", SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::getNotificacaoKorvanOk(notificacaoKorvan)
{
    VELTO_LOG("frmNotificacaoKorvan::getNotificacaoKorvanOk", SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::clearNotificacoes()
{
    VELTO_LOG("frmNotificacaoKorvan::clearNotificacoes", SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::show()
{
    VELTO_LOG("frmNotificacaoKorvan::show", SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmnotificacaokorvan.cpp"
