#pragma once

#include "protocolo/comandos.h"
#include "protocolo/leitorlista.h"

#include <utility>

// A list answer that is not stored: every element is handed to 'acumular' as it is read,
// and only once the whole list has been read, and if the ticket recorded this request, does
// 'anunciar' hand the result to the windows.
template <typename Elemento, typename Acumular, typename Anunciar>
int32_t comandos::repassarLista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                const char *metodo, Acumular &&acumular, Anunciar &&anunciar)
{
    leitorLista lista(origem, metodo);
    if (!lista.template lerTudo<Elemento>(std::forward<Acumular>(acumular)))
        return falhaLista(origem, nrComando);
    if (respondePedido(metodo, nrComando, nrTicket))
        anunciar();
    return 0;
}

template <typename Elemento, typename Ticket, typename Registro>
int32_t comandos::repassarRegistros(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                    const char *metodo,
                                    void (comandos::*sinal)(Ticket, QList<Registro>))
{
    QList<Registro> registros;
    return repassarLista<Elemento>(
        origem, nrComando, nrTicket, metodo,
        [&](const Elemento &e) { registros.append(e.registro()); },
        [&] { emit(this->*sinal)(Ticket(nrTicket), registros); });
}
