#pragma once

#include "protocolo/codecparametros.h"
#include "protocolo/destinoparametro.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Walks the arrays of one chunk held in memory (the array region): the array header, then
// its elements, each a parameter block. Every read stays inside the region.
class leitorArray
{
public:
    // The region becomes the given bytes; an empty region has no elements.
    void definirRegiao(const uint8_t *inicio, uint32_t tamanho);
    void limpar() { definirRegiao(nullptr, 0); }

    uint32_t tamanhoRegiao() const { return static_cast<uint32_t>(m_fim - m_inicio); }

    // Reads the header of the array at 'posicao' (an offset into the region) and puts the
    // cursor on its first element. Returns its element count, 0 for a bad header.
    uint16_t get_array_count(uint32_t posicao = 0);

    // Decodes the next element. Returns the values stored, or -1 at the end of the array or
    // when the cursor has left the region. Inline: lists decode element by element, and most
    // elements are a few short values.
    int32_t get_next_element(const destinoParametro *destinos, size_t quantidade)
    {
        if (m_contador >= m_quantidade)
            return -1;
        if (!m_inicio || m_cursor < m_inicio || m_cursor >= m_fim)
            return foraDaRegiao();
        uint32_t consumidos = 0;
        bool completo = true;
        const int32_t guardados = codecParametros::parser_buffer(m_cursor, m_fim, &consumidos,
                                                                 destinos, quantidade, &completo);
        if (!completo)
            m_inconsistente = true;
        ++m_contador;
        m_cursor += consumidos;
        return guardados;
    }
    int32_t get_next_element(std::initializer_list<destinoParametro> destinos)
    {
        return get_next_element(destinos.begin(), destinos.size());
    }

    // Whether an element ran past the end of the region: the chunk was not what its
    // headers said.
    bool inconsistente() const { return m_inconsistente; }

private:
    // Logs and marks the array inconsistent; -1.
    int32_t foraDaRegiao();

    const uint8_t *m_inicio = nullptr;
    const uint8_t *m_fim = nullptr;
    const uint8_t *m_cursor = nullptr;
    uint16_t m_contador = 0;
    uint16_t m_quantidade = 0;
    bool m_inconsistente = false;
};
