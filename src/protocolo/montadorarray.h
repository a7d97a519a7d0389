#pragma once

#include "protocolo/valorparametro.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

// Composes one array (tag 01 00, count length 2, element count, then one block per element)
// in an area of its own. Each request that sends an array makes its own builder, so that
// nothing it writes is shared with the reader of its connection.
class montadorArray
{
public:
    // An array travels as the value of one parameter, so it can hold at most 65535 bytes.
    static constexpr uint32_t CAPACIDADE = 65535;

    montadorArray();

    void iniciar_array();
    // Appends one element as a block with its count byte. Returns its bytes, or -1 when it
    // does not fit; the array is then refused by finalizar_array.
    int32_t adicionar_elemento(const char *formato, std::initializer_list<valorParametro> valores);
    int32_t adicionar_elemento_bruto(const void *bytes, uint32_t quantidade);
    // Writes the element count and returns the array's whole length, or -1 when an element
    // did not fit.
    int32_t finalizar_array();

    const uint8_t *dados() const { return m_area.get(); }
    uint32_t tamanho() const { return m_tamanho; }
    uint16_t elementos() const { return m_elementos; }
    bool valido() const { return !m_estourou; }

    // The 'x' value that carries the finished array under the given id.
    valorParametro comoParametro(uint8_t id) const { return {m_area.get(), id, m_tamanho}; }

private:
    std::unique_ptr<uint8_t[]> m_area;
    uint32_t m_tamanho = 0;
    uint16_t m_elementos = 0;
    bool m_estourou = false;
};
