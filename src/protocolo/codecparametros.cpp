/*
 * Writes the outgoing side of the protocol: parameter blocks driven by a format string, packet
 * headers, and the two replies to an event. A block is measured in full before its first byte is
 * written, and both passes take their widths from the same function, so the measured size is the
 * written size. The refusal reply joins a header and a block, and keeps that all-or-nothing rule.
 */
#include "protocolo/codecparametros.h"

#include <cstring>

namespace {

bool letraConhecida(char letra)
{
    // strchr also finds the terminating zero, so without the first test '\0' would count as a
    // letter.
    return letra != '\0' && std::strchr("0ucHhUiLdsx", letra) != nullptr;
}

// Bytes of the value that a format letter writes; -1 for a letter the writer does not know.
int32_t larguraLetra(char letra, const valorParametro &v)
{
    switch (letra) {
    case '0':
        return 0;
    case 'u':
    case 'c':
        return 1;
    case 'H':
    case 'h':
        return 2;
    case 'U':
    case 'i':
        return 4;
    case 'L':
    case 'd':
        return 8;
    case 's':
        return v.tipo == valorParametro::Tipo::Texto ? v.texto.size() : 0;
    case 'x':
        return v.tipo == valorParametro::Tipo::Bytes ? static_cast<int32_t>(v.tamanho) : 0;
    default:
        return -1;
    }
}

uint64_t comoInteiro(const valorParametro &v)
{
    // Drops the fraction and goes through a signed type, as converting a negative real straight to
    // unsigned is undefined: -2.7 becomes -2, which 'i' writes as FE FF FF FF.
    if (v.tipo == valorParametro::Tipo::Real)
        return static_cast<uint64_t>(static_cast<int64_t>(v.real));
    return v.inteiro;
}

void escreverValor(char letra, const valorParametro &v, uint8_t *destino, uint32_t largura)
{
    // Covers '0' and empty values, whose pointer may be null and must not reach memcpy.
    if (largura == 0)
        return;
    switch (letra) {
    case 'd': {
        codecParametros::escreverReal(destino,
                                      v.tipo == valorParametro::Tipo::Real
                                          ? v.real
                                          : static_cast<double>(static_cast<int64_t>(v.inteiro)));
        return;
    }
    case 's':
        std::memcpy(destino, v.texto.constData(), largura);
        return;
    case 'x':
        std::memcpy(destino, v.bytes, largura);
        return;
    default: {
        // Only the low bytes are kept, lowest first: 300 goes out as 2C 01 under 'H', but as 2C
        // (44) under 'u'.
        const uint64_t inteiro = comoInteiro(v);
        for (uint32_t i = 0; i < largura; ++i)
            destino[i] = static_cast<uint8_t>(inteiro >> (8 * i));
        return;
    }
    }
}

} // namespace

int32_t codecParametros::vmontar_parametros(const char *formato, uint8_t *onde, uint32_t capacidade,
                                            bool contar, const valorParametro *valores,
                                            size_t quantidade)
{
    if (!formato || !onde)
        return -1;

    // First pass: measure, so that a block that does not fit writes nothing at all.
    uint64_t total = contar ? 1 : 0;
    size_t proximo = 0;
    uint32_t reconhecidas = 0;
    for (const char *p = formato; *p; ++p) {
        // An unknown letter is skipped without using up a value; the second pass must skip the
        // same ones to stay in step.
        if (!letraConhecida(*p))
            continue;
        if (proximo >= quantidade)
            return -1;
        const int32_t largura = larguraLetra(*p, valores[proximo++]);
        if (largura > static_cast<int32_t>(TAM_MAX_VALOR))
            return -1;
        // One id byte and two length bytes precede each value: "us" with a 3-byte text and the
        // count byte takes 1 + 4 + 6 = 11.
        total += 3 + static_cast<uint64_t>(largura);
        ++reconhecidas;
    }
    if (total > capacidade || (contar && reconhecidas > 255))
        return -1;

    uint8_t *cursor = onde + (contar ? 1 : 0);
    proximo = 0;
    for (const char *p = formato; *p; ++p) {
        if (!letraConhecida(*p))
            continue;
        const valorParametro &v = valores[proximo++];
        const auto largura = static_cast<uint32_t>(larguraLetra(*p, v));
        cursor[0] = v.id;
        escrever16(cursor + 1, static_cast<uint16_t>(largura));
        escreverValor(*p, v, cursor + 3, largura);
        cursor += 3 + largura;
    }
    if (contar)
        onde[0] = static_cast<uint8_t>(reconhecidas);
    return static_cast<int32_t>(total);
}

uint32_t codecParametros::montar_cabecalho(uint8_t *onde, uint8_t tipo, uint16_t codigo,
                                           uint16_t ticket)
{
    onde[0] = tipo;
    escrever16(onde + 1, codigo);
    escrever16(onde + 3, ticket);
    return TAM_CABECALHO;
}

uint32_t codecParametros::montar_ack(uint8_t *onde, uint16_t codigo, uint16_t ticket)
{
    return montar_cabecalho(onde, PKT_ACK, codigo, ticket);
}

int32_t codecParametros::montar_nack(uint8_t *onde, uint32_t capacidade, uint16_t codigo,
                                     uint16_t ticket, const QString &texto)
{
    // Also keeps the unsigned subtraction below from wrapping round to a huge capacity.
    if (capacidade < TAM_CABECALHO)
        return -1;
    const int32_t bloco = montar_parametros("s", onde + TAM_CABECALHO, capacidade - TAM_CABECALHO,
                                            true, {{texto, 0}});
    if (bloco < 0)
        return -1;
    // The header goes in last, so a text that does not fit leaves the buffer untouched.
    montar_cabecalho(onde, PKT_NACK, codigo, ticket);
    return static_cast<int32_t>(TAM_CABECALHO) + bloco;
}
