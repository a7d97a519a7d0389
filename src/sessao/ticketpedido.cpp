#include "sessao/ticketpedido.h"

#include "sessao/cliconf.h"

std::optional<uint16_t> ticketDoPedido(const cliConf *conf, int antes, int32_t codigo,
                                       const QObject *solicitante)
{
    if (!conf)
        return std::nullopt;
    const int depois = conf->quantidadeComandos();
    const int primeiro = depois < antes ? 0 : antes;
    for (int t = depois - 1; t >= primeiro; --t) {
        const stComando registro = conf->getComando(uint16_t(t));
        if (registro.nrComando == codigo && registro.solicitante == solicitante)
            return uint16_t(t);
    }
    return std::nullopt;
}
