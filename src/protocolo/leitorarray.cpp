/*
 * Turns a chunk's bytes, which it points into and does not copy, into a cursor and an element
 * count that the inline get_next_element consumes, so the region must be set before the header is
 * read.
 */
#include "protocolo/leitorarray.h"

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"

void leitorArray::definirRegiao(const uint8_t *inicio, uint32_t tamanho)
{
    m_inicio = inicio;
    m_fim = inicio ? inicio + tamanho : nullptr;
    m_cursor = m_inicio;
    m_contador = 0;
    m_quantidade = 0;
    m_inconsistente = false;
}

uint16_t leitorArray::get_array_count(uint32_t posicao)
{
    m_contador = 0;
    m_quantidade = 0;
    const uint32_t tamanho = tamanhoRegiao();
    // Testing the offset first keeps the subtraction from wrapping.
    if (!m_inicio || posicao >= tamanho || tamanho - posicao < 4) {
        m_cursor = m_fim;
        return 0;
    }
    const uint8_t *p = m_inicio + posicao;
    const uint16_t larguraContagem = codecParametros::ler16(p + 2);
    p += 4;
    if (larguraContagem > 4 || static_cast<uint32_t>(m_fim - p) < larguraContagem) {
        m_cursor = m_fim;
        return 0;
    }
    uint32_t contagem = 0;
    // Least significant byte first: bytes 02 01 give 0x0102, 258 elements.
    for (uint16_t i = 0; i < larguraContagem; ++i)
        contagem |= static_cast<uint32_t>(p[i]) << (8 * i);
    m_cursor = p + larguraContagem;
    m_quantidade = static_cast<uint16_t>(contagem);
    return m_quantidade;
}

int32_t leitorArray::foraDaRegiao()
{
    // Named after the reading that failed, not this helper.
    VELTO_LOG_EM("leitorArray::get_next_element", SDebug::Rede, "%s\n",
                 "Array inconsistente: elemento fora dos limites.");
    // Sticky: a new header does not clear it, only a new region does.
    m_inconsistente = true;
    return -1;
}
