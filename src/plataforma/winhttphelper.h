#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

// One synchronous HTTPS GET that returns the whole body, directly or through a named proxy
// with its credentials. Each call opens and closes its own connection; nothing is kept
// between calls. It blocks the calling thread, so connecting and the whole transfer are
// bounded in time, and so is the body. The address and every redirection must be https
// (plain http only to this machine's loopback address, see EnderecoWeb, and never by a
// redirection): the headers may carry a token.
class WinHttpHelper
{
    Q_DECLARE_TR_FUNCTIONS(WinHttpHelper)

public:
    struct ProxyConfig
    {
        bool habilitado = false;
        QString host;
        uint16_t porta = 0;
        QString usuario;
        QString senha;
    };

    using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

    static constexpr long TEMPO_CONEXAO_MS = 15000;
    static constexpr long TEMPO_TOTAL_MS = 60000;
    // A body longer than this ends the transfer as a failed read: the pages fetched here are
    // a few kilobytes of HTML.
    static constexpr int LIMITE_CORPO = 4 * 1024 * 1024;

    // True when the body was read to its end, whatever the HTTP status (an error page is a
    // body too). Each output may be null. On failure the body stays empty and *error names
    // the step that failed. Another thread may set *cancelado: the transfer then stops at its
    // next progress check (within about a second) and fails.
    static bool httpGet(const QString &url, const Cabecalhos &headers, QByteArray *body,
                        QString *error, int *status, const ProxyConfig &proxy,
                        const std::atomic<bool> *cancelado = nullptr);

    // The error text of a transfer that ran out of memory.
    static QString erroSemMemoria();

    // Called on the calling thread as every GET starts, before anything is sent: a test sees
    // where the transfers run and holds one there. Empty by default.
    static void setObservadorInicio(std::function<void()> observador);
};

using ConfiguracaoProxyHttp = WinHttpHelper::ProxyConfig;
