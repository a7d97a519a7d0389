#pragma once

#include "comum/ponto.h"
#include "mapa/tiposmapa.h"

#include <QGraphicsEllipseItem>
#include <QString>

#include <cstdint>

class QGraphicsScene;
class graphicsViewMapa;

// A movable 8 x 8 circle centred on its coordinate's pixel; made without a scene, it enters
// one with the item it is given to (QGraphicsItem::setParentItem).
class graphicsPonto : public QGraphicsEllipseItem, public ponto
{
public:
    graphicsPonto(QGraphicsScene *cena, graphicsViewMapa *view, const QString &rotulo,
                  uint32_t raio, double longitude, double latitude, uint32_t tipo);
    ~graphicsPonto() override = default;

    int type() const override { return tiposMapa::Ponto; }
    void ajustarPosicao(double lon0, double lat0, uint64_t zoom);

    graphicsViewMapa *m_view;
    QString m_rotulo;
    uint32_t m_tipo;
};
