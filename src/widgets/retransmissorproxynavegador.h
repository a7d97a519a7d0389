#pragma once

#include <QAuthenticator>
#include <QObject>
#include <QString>
#include <QUrl>

class QWebEnginePage;

// The one place where the browser engine's proxy questions meet. In Qt 5.15 the engine asks
// for proxy credentials page by page; every page the program makes is joined here, and the
// main window answers the relayed question while the page waits for it.
class RetransmissorProxyNavegador : public QObject
{
    Q_OBJECT

public:
    static RetransmissorProxyNavegador &instancia();

    // Relays the page's questions for as long as the page lives.
    void ligar(QWebEnginePage *pagina);

signals:
    void proxyAuthenticationRequired(QUrl endereco, QAuthenticator *autenticador, QString proxy);

private:
    RetransmissorProxyNavegador() = default;
};
