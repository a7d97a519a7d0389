#pragma once

#include <QString>

#include <cstdint>

class QAuthenticator;
class cliConf;

// Answers a proxy that asks for credentials. The operator's proxy user and password go only to
// the proxy the operator enabled and named, at that host and port; any other proxy that asks,
// or any proxy while the setting is off, is given nothing, which cancels its request.
// Returns whether the credentials were given.
bool entregarCredenciaisProxy(const cliConf &conf, const QString &host, uint16_t porta,
                              QAuthenticator *autenticador);
