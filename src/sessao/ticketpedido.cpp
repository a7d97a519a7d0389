#include "sessao/ticketpedido.h"

#include "sessao/cliconf.h"

std::optional<uint16_t> ticketDoPedido(const cliConf *conf, qint64 antes, int32_t codigo,
                                       const QObject *solicitante)
{
    if (!conf)
        return std::nullopt;
    // A table emptied in between counts from 0 again: every request it holds is newer.
    const qint64 desde = conf->quantidadeComandos() < antes ? 0 : antes;
    return conf->ticketPedidoDesde(desde, codigo, solicitante);
}
