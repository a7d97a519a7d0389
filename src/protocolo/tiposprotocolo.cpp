/*
 * Registers with Qt's meta-type system the types that signals and slots pass around, so that
 * queued connections can copy them between threads. It must run before the first queued use of
 * such a type, otherwise Qt drops the call with a warning.
 */
#include "protocolo/tiposprotocolo.h"

#include "dados/notificacaokorvan.h"
#include "protocolo/tcpclient.h"

#include <QList>
#include <QMetaType>
#include <QVector>

#include <cstdint>

void tiposProtocolo::registrar()
{
    // The lambda runs once, when the static is initialised, and later calls skip it; the language
    // also makes that initialisation thread-safe.
    static const bool feito = [] {
        // The names are given explicitly because Qt looks types up by the text in the signature,
        // and an alias such as uint8_t is otherwise known only as its underlying type.
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<int8_t>("int8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<int16_t>("int16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<int32_t>("int32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<int64_t>("int64_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<uint64_t>>("QList<uint64_t>");
        qRegisterMetaType<QList<uint16_t>>("QList<uint16_t>");
        qRegisterMetaType<QList<uint8_t>>("QList<uint8_t>");
        qRegisterMetaType<QList<double>>("QList<double>");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
        qRegisterMetaType<tcpClient *>("tcpClient*");
        qRegisterMetaType<notificacaoKorvan>("notificacaoKorvan");
        qRegisterMetaType<QList<notificacaoKorvan>>("QList<notificacaoKorvan>");
        qRegisterMetaType<QAbstractSocket::SocketError>();
        return true;
    }();
    Q_UNUSED(feito)
}
