/*
 * Judges a URL by its scheme and host alone, without touching the network, and words the refusal.
 */
#include "comum/enderecoweb.h"

#include "comum/trecholegivel.h"

#include <QHostAddress>
#include <QUrl>

namespace {

bool ehLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // No name is looked up: one other than localhost parses to a null address and is refused, even
    // if it resolves to 127.0.0.1.
    const QHostAddress endereco(host);
    return !endereco.isNull() && endereco.isLoopback();
}

} // namespace

bool EnderecoWeb::permitido(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("https"))
        return true;
    return esquema == QLatin1String("http") && ehLoopback(url.host());
}

QString EnderecoWeb::recusa(const QUrl &url)
{
    // User name, password and query stay out of the message, as they can carry secrets.
    return tr("O endereço %1 não foi aberto: só são aceitos endereços https e, deste "
              "computador (localhost), http.")
        .arg(trechoLegivel::de(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
}

QString EnderecoWeb::tituloRecusa()
{
    return tr("Endereço recusado");
}
