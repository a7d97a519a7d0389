#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

// How the spoken-guide windows name a point or an area: the kind text ("PONTO",
// "AREA QZT", "AREA", "CIRCULAR") and the id within that kind. Keys sort by id first, so
// that the ids a group sends after an edit come out in the server's order.
struct chaveItemRotograma
{
    QString tipo;
    uint32_t id = 0;

    bool operator<(const chaveItemRotograma &outra) const
    {
        if (id != outra.id)
            return id < outra.id;
        return tipo < outra.tipo;
    }
    bool operator==(const chaveItemRotograma &outra) const
    {
        return id == outra.id && tipo == outra.tipo;
    }
};

// What the windows know of a point or an area.
struct itemRotograma
{
    QString nome;
    int32_t vertices = 0;
    bool sentidoVia = false;
};

using MapaItensRotograma = QMap<chaveItemRotograma, itemRotograma>;

// The kind texts of the keys.
namespace TipoItemRotograma {
inline const QString ponto = QStringLiteral("PONTO");
inline const QString areaQzt = QStringLiteral("AREA QZT");
inline const QString area = QStringLiteral("AREA");
inline const QString circular = QStringLiteral("CIRCULAR");
} // namespace TipoItemRotograma
