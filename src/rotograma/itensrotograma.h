#pragma once

#include "comum/chaveitemrotograma.h"
#include "comum/gruposrotograma.h"

#include <QList>

#include <optional>

struct RelacaoGrupoPontoArea;

// The key a link between a group and a point or area names; none for a combination of kinds
// the guide does not know.
std::optional<chaveItemRotograma> chaveDaRelacao(const RelacaoGrupoPontoArea &relacao);

// Fills the groups' contents from the server's links, in link order. A link to a group the
// map does not hold is dropped: it must not create a group no layout shows.
void aplicarRelacoes(GruposRotograma &grupos, const QList<RelacaoGrupoPontoArea> &relacoes);
