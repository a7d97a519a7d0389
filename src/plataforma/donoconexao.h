#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QtGlobal>

// The account that owns the other end of a local TCP connection, from the kernel's tables of
// TCP sockets (/proc/net/tcp and /proc/net/tcp6 give each socket's uid). A listener on
// loopback tells by it the user's own programs from another account's.
class DonoConexao
{
public:
    static constexpr qint64 DESCONHECIDO = -1;

    // The uid of the socket bound at 'origem':'portaOrigem' and connected to
    // 'destino':'portaDestino'; DESCONHECIDO when no table has it (it closed meanwhile).
    static qint64 uid(const QHostAddress &origem, quint16 portaOrigem, const QHostAddress &destino,
                      quint16 portaDestino);
    // The same from the text of one table, kept apart from the files so that damaged input
    // can be tested.
    static qint64 uidNaTabela(const QByteArray &tabela, const QHostAddress &origem,
                              quint16 portaOrigem, const QHostAddress &destino,
                              quint16 portaDestino);
    // The account this process runs under.
    static qint64 uidAtual();
};
