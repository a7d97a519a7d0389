#pragma once

#include "comum/comando.h"
#include "sessao/cliconf.h"

// Whether every request the session recorded from ticket 'desde' on has had its answer (an
// acceptance or a refusal): what a window's opening waits for, rather than a fixed time,
// before a test reads or pictures it. A keep-alive has no answer. The table is emptied at each
// login: 'desde' is read in the same session.
inline bool pedidosRespondidos(const cliConf &conf, int desde)
{
    for (int ticket = desde; ticket < conf.quantidadeComandos(); ++ticket) {
        const stComando pedido = conf.getComando(uint16_t(ticket));
        if (pedido.nrComando != Comando::KeepAlive && !pedido.respondido)
            return false;
    }
    return true;
}
