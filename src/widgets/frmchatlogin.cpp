#include "widgets/frmchatlogin.h"

#include "comum/sdebug.h"

#include <QDesktopServices>
#include <QUrl>

frmChatLogin::frmChatLogin(QWidget *parent, const QString &enderecoChat, cliConf *conf)
    : QDialog(parent)
    , m_enderecoChat(enderecoChat)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
}

void frmChatLogin::mostraTelaLogin(const QString &)
{
    VELTO_LOG(SDebug::Metodos, "> mostraTelaLogin()\n");
    const QUrl url(m_enderecoChat, QUrl::TolerantMode);
    if (!url.isValid() || !QDesktopServices::openUrl(url))
        VELTO_LOG(SDebug::Erros, "Falha ao abrir a página do chat: %s\n",
                  qPrintable(url.toDisplayString()));
}

void frmChatLogin::mostraTelaLogin()
{
    mostraTelaLogin(QString());
}

int frmChatLogin::closeWindowQTByJavaScript()
{
    hide();
    return 0;
}
