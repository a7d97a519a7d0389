#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The field of a text in most answers: 511 bytes and the terminating zero.
constexpr size_t TAM_TEXTO = 512;
// The configuration and the event texts of an event and of a pending occurrence: 4095 bytes and
// the terminator.
constexpr size_t TAM_CONFIGURACAO_EVENTO = 4096;
// The date of a last embark's status (a layout's, a vehicle's drivers'): 31 bytes and the
// terminator.
constexpr size_t TAM_DATA_EMBARQUE = 32;

// Where the block reader stores the value of one parameter id. The capacity bounds every
// copy: a longer value is cut and the rest of it is still taken from the stream. A text
// destination keeps its last byte for the terminating zero.
struct destinoParametro
{
    void *endereco = nullptr;
    uint32_t capacidade = 0;
    bool texto = false;

    // An empty destination: the value is read and dropped, and not counted.
    destinoParametro() = default;

    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    destinoParametro(T &numero)
        : endereco(&numero)
        , capacidade(sizeof(T))
    {}

    template <size_t N>
    destinoParametro(char (&textoDestino)[N])
        : endereco(textoDestino)
        , capacidade(static_cast<uint32_t>(N))
        , texto(true)
    {
        static_assert(N > 1, "a text destination needs room for its terminator");
    }

    template <size_t N>
    destinoParametro(uint8_t (&bytesDestino)[N])
        : endereco(bytesDestino)
        , capacidade(static_cast<uint32_t>(N))
    {}

    destinoParametro(void *area, uint32_t tamanho, bool ehTexto)
        : endereco(area)
        , capacidade(area ? tamanho : 0)
        , texto(ehTexto && area && tamanho > 0)
    {}

    bool vazio() const { return endereco == nullptr || capacidade == 0; }

    // Bytes of a value of the given length that land in the destination.
    uint32_t cabem(uint32_t tamanhoValor) const
    {
        if (vazio())
            return 0;
        const uint32_t limite = texto ? capacidade - 1 : capacidade;
        return tamanhoValor < limite ? tamanhoValor : limite;
    }
};
