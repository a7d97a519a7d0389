#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>

// Bytes written out as hex pairs ("43 81 00"), the way the protocol's examples are written.
inline QByteArray hexa(const char *texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

inline QString comoHexa(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

// A number as the protocol writes it: its bytes, least significant first.
inline QByteArray le16(uint16_t valor)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(valor, bytes.data());
    return bytes;
}

inline QByteArray le32(uint32_t valor)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(valor, bytes.data());
    return bytes;
}
