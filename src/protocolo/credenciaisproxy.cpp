/*
 * Fills Qt's authenticator with the configured proxy user and password when the proxy asking is
 * the configured one, and otherwise leaves it untouched.
 */
#include "protocolo/credenciaisproxy.h"

#include "sessao/cliconf.h"

#include <QAuthenticator>

bool entregarCredenciaisProxy(const cliConf &conf, const QString &host, uint16_t porta,
                              QAuthenticator *autenticador)
{
    if (!autenticador || !conf.getProxyHabilitado() || conf.getProxyUsuario().isEmpty())
        return false;
    // Host names are case-blind; an address is compared as written.
    const QString configurado = conf.getProxyHost().trimmed();
    // An empty configured host is refused first, or it would equal an empty host asking.
    if (configurado.isEmpty() || configurado.compare(host.trimmed(), Qt::CaseInsensitive) != 0
        || porta != conf.getProxyPorta())
        return false;
    autenticador->setUser(conf.getProxyUsuario());
    autenticador->setPassword(conf.getProxySenha());
    return true;
}
