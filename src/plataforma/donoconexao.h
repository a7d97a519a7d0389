#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QtGlobal>

// The account that owns the other end of a local TCP connection. A listener on loopback tells
// by it the user's own programs from another account's. The kernel's socket diagnostics look
// the one socket up; where they cannot answer, its tables of TCP sockets (/proc/net/tcp and
// /proc/net/tcp6, each socket's uid on a row) are read instead.
class DonoConexao
{
public:
    static constexpr qint64 DESCONHECIDO = -1;

    // The uid of the socket bound at 'origem':'portaOrigem' and connected to
    // 'destino':'portaDestino'; DESCONHECIDO when no table has it (it closed meanwhile).
    static qint64 uid(const QHostAddress &origem, quint16 portaOrigem, const QHostAddress &destino,
                      quint16 portaDestino);
    // The diagnostics' answer alone: false when they cannot be asked here; else '*uid' is the
    // owner, or DESCONHECIDO when no such socket is open.
    static bool uidPeloNucleo(const QHostAddress &origem, quint16 portaOrigem,
                              const QHostAddress &destino, quint16 portaDestino, qint64 *uid);
    // The same from the text of one table, kept apart from the files so that damaged input
    // can be tested.
    static qint64 uidNaTabela(const QByteArray &tabela, const QHostAddress &origem,
                              quint16 portaOrigem, const QHostAddress &destino,
                              quint16 portaDestino);
    // The account this process runs under.
    static qint64 uidAtual();
};
