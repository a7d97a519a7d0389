#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

// Packets written the way the server writes them, for the tests that feed a connection
// byte for byte. Kept apart from the client's codec on purpose: a mistake there must not
// be repeated here.
namespace montagem {

// One parameter: id, 16-bit length, value.
inline QByteArray parametro(uint8_t id, const QByteArray &valor)
{
    QByteArray p;
    p.append(char(id));
    p.append(char(valor.size() & 0xFF)).append(char((valor.size() >> 8) & 0xFF));
    return p + valor;
}

template <typename T>
QByteArray numero(T valor)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    qToLittleEndian(valor, bytes.data());
    return bytes;
}

inline QByteArray real(double valor)
{
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &valor, 8);
    return bytes;
}

inline QByteArray latin1(const QString &texto)
{
    return texto.toLatin1();
}

// A block of values given in id order from 0.
inline QByteArray blocoEmOrdem(const QList<QByteArray> &valores)
{
    QByteArray b;
    b.append(char(valores.size()));
    for (int i = 0; i < valores.size(); ++i)
        b += montagem::parametro(uint8_t(i), valores.at(i));
    return b;
}

// A chunked list: one chunk per inner list, each element a block.
inline QByteArray listaDeBlocos(const QList<QList<QByteArray>> &chunks)
{
    QByteArray corpo;
    corpo.append(char(chunks.size()));
    for (int c = 0; c < chunks.size(); ++c) {
        QByteArray array("\x01\x00\x02\x00", 4);
        array += numero<uint16_t>(uint16_t(chunks.at(c).size()));
        for (const QByteArray &elemento : chunks.at(c))
            array += elemento;
        corpo += montagem::parametro(uint8_t(c), array);
    }
    return corpo;
}

inline QByteArray cabecalho(char tipo, uint16_t codigo, uint16_t ticket)
{
    QByteArray h(1, tipo);
    return h + numero(codigo) + numero(ticket);
}

} // namespace montagem
