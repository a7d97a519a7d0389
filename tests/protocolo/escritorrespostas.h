#pragma once

#include "protocolo/bytes.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

// Answers written out with a writer of the tests' own, apart from the client's codec.

inline QByteArray le(uint64_t valor, int largura)
{
    QByteArray bytes;
    for (int i = 0; i < largura; ++i)
        bytes.append(char((valor >> (8 * i)) & 0xFF));
    return bytes;
}

inline QByteArray parametro(uint8_t id, const QByteArray &valor)
{
    return char(id) + le(uint64_t(valor.size()), 2) + valor;
}

inline QByteArray U(uint8_t id, uint32_t v)
{
    return parametro(id, le(v, 4));
}
inline QByteArray H(uint8_t id, uint16_t v)
{
    return parametro(id, le(v, 2));
}
inline QByteArray u(uint8_t id, uint8_t v)
{
    return parametro(id, le(v, 1));
}
inline QByteArray L(uint8_t id, uint64_t v)
{
    return parametro(id, le(v, 8));
}
inline QByteArray s(uint8_t id, const QByteArray &texto)
{
    return parametro(id, texto);
}

inline QByteArray bloco(const QList<QByteArray> &parametros)
{
    QByteArray b(1, char(parametros.size()));
    for (const QByteArray &p : parametros)
        b += p;
    return b;
}

using elemento = QList<QByteArray>;

// A list answer's body: the chunk count ('larguraContagem' bytes), then each chunk.
inline QByteArray lista(const QList<QList<elemento>> &chunks, int larguraContagem = 1)
{
    QByteArray corpo = le(uint64_t(chunks.size()), larguraContagem);
    for (int c = 0; c < chunks.size(); ++c) {
        QByteArray array = hexa("01 00 02 00") + le(uint64_t(chunks.at(c).size()), 2);
        for (const elemento &e : chunks.at(c))
            array += bloco(e);
        corpo += char(c) + le(uint64_t(array.size()), 2) + array;
    }
    return corpo;
}

// A list body whose chunks hold 'elementos' empty elements in all, as many to a chunk as its
// 16-bit length allows; the chunk count is 'largura' bytes wide, or 'chunksDeclarados' when
// given.
inline QByteArray listaDeVazios(uint32_t elementos, int largura, uint32_t chunksDeclarados = 0)
{
    constexpr uint32_t PORCHUNK = 0xFFFF - 6;
    QByteArray chunks;
    uint32_t quantos = 0;
    for (uint32_t resto = elementos; resto > 0; ++quantos) {
        const uint32_t n = qMin(resto, PORCHUNK);
        chunks += char(quantos) + le16(uint16_t(6 + n)) + hexa("01 00 02 00") + le16(uint16_t(n))
                  + QByteArray(int(n), '\0');
        resto -= n;
    }
    const uint32_t declarados = chunksDeclarados ? chunksDeclarados : quantos;
    return le32(declarados).left(largura) + chunks;
}

inline QByteArray resposta(uint16_t codigo, uint16_t ticket, const QByteArray &corpo)
{
    return 'A' + le(codigo, 2) + le(ticket, 2) + corpo;
}

// A refusal sent after the packets under test: once it is announced, every packet before it
// has been handled.
inline const QByteArray SENTINELA = hexa("4E 02 00 00 00 01 00 03 00 66 69 6D");
