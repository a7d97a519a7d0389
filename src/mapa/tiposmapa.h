#pragma once

#include <QGraphicsItem>

// The type() numbers of the map's items; the scene and the view tell the items apart by them.
namespace tiposMapa {
enum : int {
    Linha = QGraphicsItem::UserType + 1,
    LinhaPontos = QGraphicsItem::UserType + 2,
    LinhaDistancia = QGraphicsItem::UserType + 3,
    PontoReferencia = QGraphicsItem::UserType + 4,
    Area = QGraphicsItem::UserType + 5,
    ImagemItem = QGraphicsItem::UserType + 6,
    ImagemVeiculo = QGraphicsItem::UserType + 7,
    Ponto = QGraphicsItem::UserType + 8,
    PontoRota = QGraphicsItem::UserType + 10,
    PontoDistancia = QGraphicsItem::UserType + 11,
    AreaQzt = QGraphicsItem::UserType + 12,
    CelulaVeiculos = QGraphicsItem::UserType + 13
};
} // namespace tiposMapa
