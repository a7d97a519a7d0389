#pragma once

#include "ui_frmchatlogin.h"

#include <QDialog>
#include <QString>

class cliConf;

// Access to the service's online chat, which is a web page: the window keeps the page's
// address and opens it in the user's web browser. The dialog itself is never shown for it.
class frmChatLogin : public QDialog, public Ui::dlgChatLogin
{
    Q_OBJECT

public:
    frmChatLogin(QWidget *parent, const QString &enderecoChat, cliConf *conf);

    QString enderecoChat() const { return m_enderecoChat; }

    // Called by the chat page's script to close the window it believes it runs in.
    Q_INVOKABLE int closeWindowQTByJavaScript();

public slots:
    // The text (the grid passes a plate) is not used: the page is the same for everyone.
    void mostraTelaLogin(const QString &texto);
    void mostraTelaLogin();

private:
    QString m_enderecoChat;
    cliConf *m_conf;
};
