/*
 * Turns the server's links into item keys and files each key in its group's list of points or
 * areas, skipping a link without a known group or key.
 */
#include "rotograma/itensrotograma.h"

#include "comum/gruporotograma.h"
#include "comum/relacaogrupopontoarea.h"

// tipoItem decides first: for 'P' the tipo is not read, while 'A' needs one of the three area
// kinds.
std::optional<chaveItemRotograma> chaveDaRelacao(const RelacaoGrupoPontoArea &relacao)
{
    if (relacao.tipoItem == 'P')
        return chaveItemRotograma{TipoItemRotograma::ponto, relacao.itemId};
    if (relacao.tipoItem != 'A')
        return std::nullopt;
    if (relacao.tipo == QLatin1String("QZT"))
        return chaveItemRotograma{TipoItemRotograma::areaQzt, relacao.itemId};
    if (relacao.tipo == TipoItemRotograma::area)
        return chaveItemRotograma{TipoItemRotograma::area, relacao.itemId};
    if (relacao.tipo == TipoItemRotograma::circular)
        return chaveItemRotograma{TipoItemRotograma::circular, relacao.itemId};
    return std::nullopt;
}

// The lists are appended to, not cleared: applying the same links twice doubles every entry.
void aplicarRelacoes(GruposRotograma &grupos, const QList<RelacaoGrupoPontoArea> &relacoes)
{
    for (const RelacaoGrupoPontoArea &relacao : relacoes) {
        const auto grupo = grupos.find(relacao.grupoId);
        const std::optional<chaveItemRotograma> chave = chaveDaRelacao(relacao);
        if (grupo == grupos.end() || !chave)
            continue;
        if (chave->tipo == TipoItemRotograma::ponto)
            grupo->pontos.append(*chave);
        else
            grupo->areas.append(*chave);
    }
}
