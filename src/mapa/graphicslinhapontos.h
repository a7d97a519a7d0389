#pragma once

#include "mapa/graphicslinha.h"

class graphicsPontoLinhas;

// The line of a route or measurement joining two points; the points are not owned.
class graphicsLinhaPontos : public graphicsLinha
{
public:
    graphicsLinhaPontos(QGraphicsScene *cena, graphicsViewMapa *view, graphicsPontoLinhas *p1,
                        graphicsPontoLinhas *p2);
    ~graphicsLinhaPontos() override = default;

    int type() const override { return tiposMapa::LinhaPontos; }

    graphicsPontoLinhas *m_ponto1;
    graphicsPontoLinhas *m_ponto2;
};
