#include "widgets/retransmissorproxynavegador.h"

#include <QWebEnginePage>

RetransmissorProxyNavegador &RetransmissorProxyNavegador::instancia()
{
    static RetransmissorProxyNavegador retransmissor;
    return retransmissor;
}

void RetransmissorProxyNavegador::ligar(QWebEnginePage *pagina)
{
    // Direct: the engine reads the authenticator as soon as the page's signal returns.
    connect(pagina, &QWebEnginePage::proxyAuthenticationRequired, this,
            &RetransmissorProxyNavegador::proxyAuthenticationRequired,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}
