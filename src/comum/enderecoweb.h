#pragma once

#include <QCoreApplication>
#include <QString>

class QUrl;

// Which addresses from outside (the server's answers, a page's links and pop-ups) the client
// opens or fetches: https to any host, and plain http to this machine's loopback address only
// (local services that never cross the network). Anything else (file:, other schemes, plain
// http to another host, where a token or a page could be read or changed on the way) is
// refused, with the same text everywhere.
class EnderecoWeb
{
    Q_DECLARE_TR_FUNCTIONS(EnderecoWeb)

public:
    static bool permitido(const QUrl &url);

    // The operator's explanation of a refusal, naming the address.
    static QString recusa(const QUrl &url);
    static QString tituloRecusa();
};
