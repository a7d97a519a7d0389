/*
 * Hands the chat address kept since construction to the desktop's URL handler, and shows a modal
 * warning with that address when it cannot be opened. Both slots end in the same code, and neither
 * shows the dialog itself.
 */
#include "widgets/frmchatlogin.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"

#include <QDesktopServices>
#include <QMessageBox>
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
    // An empty address is never handed over: it goes straight to the warning, which then leaves
    // out the address line.
    if (url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url))
        return;
    VELTO_LOG(SDebug::Erros, "Falha ao abrir a página do chat: %s\n",
              qPrintable(url.toDisplayString()));
    // Without a browser the menu entry would do nothing visible: the operator is told, with
    // the address to open by other means.
    QMessageBox aviso(QMessageBox::Warning, tr("Chat-Online"),
                      tr("Não foi possível abrir o chat no navegador.")
                          + (url.isEmpty()
                                 ? QString()
                                 : QStringLiteral("\n") + trechoLegivel::de(url.toDisplayString())),
                      QMessageBox::Ok, parentWidget());
    // The address becomes part of the message, so plain text keeps Qt from reading markup in it.
    aviso.setTextFormat(Qt::PlainText);
    aviso.exec();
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
