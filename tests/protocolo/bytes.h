#pragma once

#include <QByteArray>
#include <QString>

// Bytes written out as hex pairs ("43 81 00"), the way the protocol's examples are written.
inline QByteArray hexa(const char *texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

inline QString comoHexa(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}
