#pragma once

#include "mapa/graphicsponto.h"

class graphicsLinhaPontos;

// A point of a route (kind 0) or of a measurement (kind 1), linked to the lines that join it
// to its neighbours; the links are not owned.
class graphicsPontoLinhas : public graphicsPonto
{
public:
    enum Tipo : uint32_t { Rota = 0, Distancia = 1 };

    graphicsPontoLinhas(QGraphicsScene *cena, graphicsViewMapa *view, const QString &rotulo,
                        uint32_t raio, double longitude, double latitude, bool mostrarLinha,
                        uint32_t tipo);
    ~graphicsPontoLinhas() override = default;

    int type() const override;
    // Places the point and the line that reaches it for a viewport. Every point of a chain is
    // placed with each picture, so the line that leaves it is placed with the next one: each
    // point placing both of its lines placed every line of a route at the cap twice.
    void ajustarPosicao(double lon0, double lat0, uint64_t zoom);

    graphicsLinhaPontos *m_linhaAnterior = nullptr;
    graphicsLinhaPontos *m_linhaProxima = nullptr;
    bool m_mostrarLinha;
};
