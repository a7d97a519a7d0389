#pragma once

#include "protocolo/destinoparametro.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

class tcpClient;

// Walks a chunked list answer (the chunk count, then each chunk and its elements) for the
// answer handlers. Before each element the caller clears its destinations, so that a value
// missing from an element reads as empty and never as the previous element's.
class listaResposta
{
public:
    using limpeza = std::function<void()>;
    // Receives the number of values the element stored.
    using elemento = std::function<void(int32_t)>;

    // Returns 0, or 1 when the chunk count or a chunk could not be read; the connection's
    // stream is then lost and the handler must store nothing more.
    static int32_t ler(tcpClient *origem, const char *metodo, const destinoParametro *destinos,
                       size_t quantidade, const limpeza &limpar, const elemento &aoLer);
    static int32_t ler(tcpClient *origem, const char *metodo,
                       std::initializer_list<destinoParametro> destinos, const limpeza &limpar,
                       const elemento &aoLer)
    {
        return ler(origem, metodo, destinos.begin(), destinos.size(), limpar, aoLer);
    }
};
