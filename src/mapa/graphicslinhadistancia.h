#pragma once

#include "mapa/graphicslinhapontos.h"

#include <QString>

// A measured segment; its text is the segment's length, shown as its tool tip.
class graphicsLinhaDistancia : public graphicsLinhaPontos
{
public:
    graphicsLinhaDistancia(QGraphicsScene *cena, graphicsViewMapa *view, graphicsPontoLinhas *p1,
                           graphicsPontoLinhas *p2);
    ~graphicsLinhaDistancia() override = default;

    int type() const override { return tiposMapa::LinhaDistancia; }

    QString m_distancia;
};
