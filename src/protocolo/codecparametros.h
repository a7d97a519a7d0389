#pragma once

#include "protocolo/destinoparametro.h"
#include "protocolo/valorparametro.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

// The byte layout of the server protocol: the 5-byte packet header and the parameter block
// (count byte, then id, 16-bit length and value per parameter, all little-endian). Pure
// functions over memory, shared by the connection, its reader and the array helpers.
class codecParametros
{
public:
    static constexpr uint32_t TAM_BUFFER = 65536;
    static constexpr uint32_t TAM_CABECALHO = 5;
    static constexpr uint32_t TAM_MAX_VALOR = 65535;

    // Packet types.
    static constexpr uint8_t PKT_REQUISICAO = 'C';
    static constexpr uint8_t PKT_LOGIN = 'L';
    static constexpr uint8_t PKT_REPORT = 'R';
    static constexpr uint8_t PKT_KEEPALIVE = 'K';
    static constexpr uint8_t PKT_ACK = 'A';
    static constexpr uint8_t PKT_NACK = 'N';
    static constexpr uint8_t PKT_EVENTO = 'E';

    // Writes a parameter block at 'onde', taking one value per recognised letter of
    // 'formato'. Returns the bytes written, or -1 when the block would pass 'capacidade',
    // a value would pass 65535 bytes, the count would pass 255 or the values run short;
    // then nothing at all is written.
    static int32_t vmontar_parametros(const char *formato, uint8_t *onde, uint32_t capacidade,
                                      bool contar, const valorParametro *valores,
                                      size_t quantidade);
    static int32_t montar_parametros(const char *formato, uint8_t *onde, uint32_t capacidade,
                                     bool contar, std::initializer_list<valorParametro> valores)
    {
        return vmontar_parametros(formato, onde, capacidade, contar, valores.begin(),
                                  valores.size());
    }

    static uint32_t montar_cabecalho(uint8_t *onde, uint8_t tipo, uint16_t codigo, uint16_t ticket);
    // An 'A' reply to an event: 5 bytes.
    static uint32_t montar_ack(uint8_t *onde, uint16_t codigo, uint16_t ticket);
    // An 'N' reply to an event with its text under id 0; -1 when it does not fit.
    static int32_t montar_nack(uint8_t *onde, uint32_t capacidade, uint16_t codigo, uint16_t ticket,
                               const QString &texto);

    // Decodes the block at 'bloco' by the rules of the socket reader, never reading at or
    // past 'fim'. 'consumidos' receives the bytes used; 'completo' (optional) tells whether
    // the whole block lay inside the bounds. Returns the number of values stored.
    // Inline: the array reader calls it once per element, and most elements are a few short
    // values, where a call and its checks of the optional outputs would cost as much as the
    // values themselves.
    static int32_t parser_buffer(const uint8_t *bloco, const uint8_t *fim, uint32_t *consumidos,
                                 const destinoParametro *destinos, size_t quantidade,
                                 bool *completo = nullptr)
    {
        if (consumidos)
            *consumidos = 0;
        if (completo)
            *completo = false;
        if (!bloco || !fim || bloco >= fim)
            return 0;

        const uint8_t *cursor = bloco;
        const uint8_t contagem = *cursor++;
        casador casa(quantidade);
        int32_t guardados = 0;
        bool inteiro = true;
        for (uint32_t i = 0; i < contagem; ++i) {
            const auto resta = static_cast<size_t>(fim - cursor);
            if (resta < 3 || resta - 3 < ler16(cursor + 1)) {
                cursor = fim;
                inteiro = false;
                break;
            }
            const uint16_t tamanho = ler16(cursor + 1);
            const int32_t indice = casa.destinoDe(cursor[0]);
            if (indice >= 0 && guardar(destinos[indice], cursor + 3, tamanho))
                ++guardados;
            cursor += 3 + tamanho;
        }
        if (consumidos)
            *consumidos = static_cast<uint32_t>(cursor - bloco);
        if (completo)
            *completo = inteiro;
        return guardados;
    }

    // Matches parameter ids to destinations by position: ids rise through a block, gaps
    // leave destinations untouched, and an id that goes back or passes the last
    // destination drops that value and every later one.
    class casador
    {
    public:
        explicit casador(size_t quantidade)
            : m_quantidade(quantidade)
        {}
        // Index of the destination for this id, or -1 when the value is to be dropped.
        int32_t destinoDe(uint8_t id)
        {
            if (id >= m_posicao && id < m_quantidade) {
                m_posicao = id;
                return id;
            }
            m_posicao = ESGOTADO;
            return -1;
        }

    private:
        // Above every id: nothing matches any more.
        static constexpr size_t ESGOTADO = 256;

        size_t m_quantidade;
        size_t m_posicao = 0;
    };

    static uint16_t ler16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
    static uint32_t ler32(const uint8_t *p)
    {
        return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16)
               | (uint32_t(p[3]) << 24);
    }
    static void escrever16(uint8_t *p, uint16_t v)
    {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    // A real as a value and a raw record carry it: its eight bytes, little-endian.
    static double lerReal(const uint8_t *p)
    {
        uint64_t bits = 0;
        for (uint32_t i = 0; i < 8; ++i)
            bits |= uint64_t(p[i]) << (8 * i);
        double real;
        std::memcpy(&real, &bits, sizeof real);
        return real;
    }
    static void escreverReal(uint8_t *p, double real)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        for (uint32_t i = 0; i < 8; ++i)
            p[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    // Stores up to 'tamanho' bytes of a value into a destination, bounded by it, and ends
    // a text with its zero. Returns whether the destination was given.
    static bool guardar(const destinoParametro &destino, const uint8_t *valor, uint32_t tamanho)
    {
        if (destino.vazio())
            return false;
        auto *alvo = static_cast<uint8_t *>(destino.endereco);
        if (destino.texto) {
            const uint32_t copiar = destino.cabem(tamanho);
            copiarBytes(alvo, valor, copiar);
            alvo[copiar] = 0;
            return true;
        }
        // Numbers of their exact width are the common case: copies of a fixed size.
        if (tamanho == destino.capacidade) {
            switch (tamanho) {
            case 1:
                *alvo = *valor;
                return true;
            case 2:
                std::memcpy(alvo, valor, 2);
                return true;
            case 4:
                std::memcpy(alvo, valor, 4);
                return true;
            case 8:
                std::memcpy(alvo, valor, 8);
                return true;
            default:
                break;
            }
        }
        copiarBytes(alvo, valor, destino.cabem(tamanho));
        return true;
    }

    // Copies exactly 'n' bytes. Most values are a few dozen bytes long: up to 32 they go as
    // two fixed-size copies that may overlap in the middle, inline, instead of a call to the
    // library's memcpy per value.
    static void copiarBytes(uint8_t *alvo, const uint8_t *origem, uint32_t n)
    {
        if (n >= 16) {
            if (n > 32) {
                std::memcpy(alvo, origem, n);
                return;
            }
            copiarPontas<16>(alvo, origem, n);
        } else if (n >= 8) {
            copiarPontas<8>(alvo, origem, n);
        } else if (n >= 4) {
            copiarPontas<4>(alvo, origem, n);
        } else if (n >= 2) {
            copiarPontas<2>(alvo, origem, n);
        } else if (n == 1) {
            *alvo = *origem;
        }
    }

private:
    // The first and the last W bytes of n, W <= n <= 2W: together they cover all n.
    template <uint32_t W>
    static void copiarPontas(uint8_t *alvo, const uint8_t *origem, uint32_t n)
    {
        uint8_t inicio[W];
        uint8_t fim[W];
        std::memcpy(inicio, origem, W);
        std::memcpy(fim, origem + n - W, W);
        std::memcpy(alvo, inicio, W);
        std::memcpy(alvo + n - W, fim, W);
    }
};
