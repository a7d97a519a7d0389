#pragma once

#include "comum/stentradalista.h"

#include <QHash>
#include <QList>
#include <QVector>

#include <cstdint>

// Which entries of a list (ids in the list's order) a group's members take, each member the
// first entry of its id not yet taken: what a walk of the list per member gave, in one pass of
// each through a hash by id (a walk per member took members x entries).
struct MembrosPorId
{
    // For each member, the entry it took, or -1 when none of its id is left.
    QVector<int> entradaDoMembro;
    // For each entry, whether a member took it.
    QVector<bool> tomada;

    MembrosPorId(const QVector<stEntradaLista> &entradas, const QList<uint32_t> &membros)
        : MembrosPorId(ids(entradas), membros)
    {}

    MembrosPorId(const QVector<uint32_t> &entradas, const QList<uint32_t> &membros)
        : tomada(entradas.size(), false)
    {
        // Each id's first entry, and for each entry the next of the same id.
        QHash<uint32_t, int> primeira;
        primeira.reserve(entradas.size());
        QVector<int> seguinte(entradas.size(), -1);
        for (int i = entradas.size() - 1; i >= 0; --i) {
            auto lugar = primeira.find(entradas.at(i));
            if (lugar == primeira.end()) {
                primeira.insert(entradas.at(i), i);
            } else {
                seguinte[i] = lugar.value();
                lugar.value() = i;
            }
        }
        entradaDoMembro.reserve(membros.size());
        for (const uint32_t id : membros) {
            auto lugar = primeira.find(id);
            if (lugar == primeira.end() || lugar.value() < 0) {
                entradaDoMembro.append(-1);
                continue;
            }
            const int entrada = lugar.value();
            entradaDoMembro.append(entrada);
            tomada[entrada] = true;
            lugar.value() = seguinte.at(entrada);
        }
    }

private:
    static QVector<uint32_t> ids(const QVector<stEntradaLista> &entradas)
    {
        QVector<uint32_t> lista;
        lista.reserve(entradas.size());
        for (const stEntradaLista &e : entradas)
            lista.append(e.id);
        return lista;
    }
};
