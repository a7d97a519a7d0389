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
    static int32_t parser_buffer(const uint8_t *bloco, const uint8_t *fim, uint32_t *consumidos,
                                 const destinoParametro *destinos, size_t quantidade,
                                 bool *completo = nullptr);

    // Matches parameter ids to destinations by position: ids rise through a block, gaps
    // leave destinations untouched, and an id that goes back or passes the last
    // destination drops that value and every later one.
    class casador
    {
    public:
        explicit casador(size_t quantidade)
            : m_quantidade(quantidade)
            , m_esgotado(quantidade == 0)
        {}
        // Index of the destination for this id, or -1 when the value is to be dropped.
        int32_t destinoDe(uint8_t id)
        {
            if (!m_esgotado) {
                if (id == m_posicao)
                    return static_cast<int32_t>(m_posicao);
                // The next id in order: one step forward.
                if (id == m_posicao + 1 && m_posicao + 1 < m_quantidade)
                    return static_cast<int32_t>(++m_posicao);
            }
            return avancar(id);
        }

    private:
        int32_t avancar(uint8_t id);

        size_t m_quantidade;
        size_t m_posicao = 0;
        bool m_esgotado;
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
    // Stores up to 'tamanho' bytes of a value into a destination, bounded by it, and ends
    // a text with its zero. Returns whether the destination was given.
    static bool guardar(const destinoParametro &destino, const uint8_t *valor, uint32_t tamanho)
    {
        if (destino.vazio())
            return false;
        auto *alvo = static_cast<uint8_t *>(destino.endereco);
        // Numbers of their exact width are the common case: copies of a fixed size.
        if (!destino.texto && tamanho == destino.capacidade) {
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
        const uint32_t copiar = destino.cabem(tamanho);
        std::memcpy(alvo, valor, copiar);
        if (destino.texto)
            alvo[copiar] = 0;
        return true;
    }
};
