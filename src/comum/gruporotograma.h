#pragma once

#include "comum/acoesembarcadas.h"
#include "comum/chaveitemrotograma.h"

#include <QList>
#include <QString>

#include <cstdint>

// One group of a spoken-guide layout: the points and areas it names share its actions.
struct grupoRotograma
{
    QString nome;
    uint32_t idLayout = 0;
    uint32_t id = 0;
    acoesEmbarcadas acoes;
    QList<chaveItemRotograma> pontos;
    QList<chaveItemRotograma> areas;
};
