#pragma once

#include <QString>

#include <cstdint>

// What a list of stored records shows of each: its id, its name and its description (the tip).
struct stEntradaLista
{
    uint32_t id = 0;
    QString nome;
    QString descricao;
};
