/*
 * Builds an array in a fixed buffer: a six-byte header, then elements appended at m_tamanho. The
 * count is kept in memory and reaches the header only in finalizar_array, which must run before
 * the bytes are used. One refused element marks the whole array as overflowed until iniciar_array
 * starts it again.
 */
#include "protocolo/montadorarray.h"

#include "comum/sdebug.h"
#include "protocolo/codecparametros.h"

#include <cstring>

namespace {
constexpr uint32_t TAM_CABECALHO_ARRAY = 6;
}

montadorArray::montadorArray()
    : m_area(new uint8_t[CAPACIDADE])
{
    iniciar_array();
}

void montadorArray::iniciar_array()
{
    m_area[0] = 0x01;
    m_area[1] = 0x00;
    codecParametros::escrever16(m_area.get() + 2, 2);
    // A placeholder that finalizar_array overwrites.
    codecParametros::escrever16(m_area.get() + 4, 0);
    m_tamanho = TAM_CABECALHO_ARRAY;
    m_elementos = 0;
    m_estourou = false;
}

int32_t montadorArray::adicionar_elemento(const char *formato,
                                          std::initializer_list<valorParametro> valores)
{
    // The header's count has two bytes, so 65535 elements is the limit.
    if (m_estourou || m_elementos == 0xFFFF) {
        m_estourou = true;
        return -1;
    }
    const int32_t escritos = codecParametros::montar_parametros(
        formato, m_area.get() + m_tamanho, CAPACIDADE - m_tamanho, true, valores);
    if (escritos < 0) {
        VELTO_LOG(SDebug::Rede, "%s\n", " Elemento não cabe no array.");
        m_estourou = true;
        return -1;
    }
    m_tamanho += static_cast<uint32_t>(escritos);
    ++m_elementos;
    return escritos;
}

int32_t montadorArray::adicionar_elemento_bruto(const void *bytes, uint32_t quantidade)
{
    // Comparing with the room left avoids a sum that could wrap; an empty array has 65535 - 6 =
    // 65529 bytes free. A null pointer is accepted only with zero bytes, which still counts as an
    // element.
    if (m_estourou || m_elementos == 0xFFFF || quantidade > CAPACIDADE - m_tamanho
        || (quantidade > 0 && !bytes)) {
        m_estourou = true;
        return -1;
    }
    if (quantidade > 0)
        std::memcpy(m_area.get() + m_tamanho, bytes, quantidade);
    m_tamanho += quantidade;
    ++m_elementos;
    return static_cast<int32_t>(quantidade);
}

int32_t montadorArray::finalizar_array()
{
    if (m_estourou)
        return -1;
    codecParametros::escrever16(m_area.get() + 4, m_elementos);
    return static_cast<int32_t>(m_tamanho);
}
