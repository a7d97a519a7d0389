#include "admin/frmnotificacaokorvan.h"

#include "comum/sdebug.h"

frmNotificacaoKorvan::frmNotificacaoKorvan(QWidget *parent, cliConf *, tcpClient *)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

void frmNotificacaoKorvan::insereNotificacaoKorvan(notificacaoKorvan)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::insereNotificacoesKorvan(QList<notificacaoKorvan>)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::removeNotificacaoKorvan(notificacaoKorvan)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::getNotificacaoKorvanOk(notificacaoKorvan)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::clearNotificacoes()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
}

void frmNotificacaoKorvan::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    QDialog::show();
}

#include "moc_frmnotificacaokorvan.cpp"
