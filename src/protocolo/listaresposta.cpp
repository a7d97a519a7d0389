/*
 * Reads a one-byte chunk count, then drives the caller's two callbacks through the elements of
 * each chunk, all sharing one set of destinations.
 */
#include "protocolo/listaresposta.h"

#include "comum/sdebug.h"
#include "protocolo/tcpclient.h"

int32_t listaResposta::ler(tcpClient *origem, const char *metodo, const destinoParametro *destinos,
                           size_t quantidade, const limpeza &limpar, const elemento &aoLer)
{
    uint8_t chunks = 0;
    if (origem->leia(&chunks, 1) != 1) {
        VELTO_LOG_EM(metodo, SDebug::Rede, "%s\n", " Erro ao obter quantidade de arrays.");
        return 1;
    }
    for (uint8_t i = 0; i < chunks; ++i) {
        if (origem->parser_array() == 255) {
            VELTO_LOG_EM(metodo, SDebug::Rede, "%s\n", " Erro ao obter dados do array.");
            return 1;
        }
        origem->get_array_count(0);
        for (;;) {
            // Also runs before the read that finds the end: 3 elements mean 4 clearings, and the
            // destinations are left cleared.
            limpar();
            const int32_t guardados = origem->get_next_element(destinos, quantidade);
            // Zero is still an element, one that stored no value.
            if (guardados < 0)
                break;
            aoLer(guardados);
        }
    }
    return 0;
}
