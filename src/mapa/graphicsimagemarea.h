#pragma once

#include "comum/ponto.h"
#include "mapa/tiposmapa.h"

#include <QGraphicsPolygonItem>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QString>

#include <cstdint>

class QGraphicsScene;
class graphicsViewMapa;

// The polygon of an area; it keeps its points' coordinates and re-places its polygon.
class graphicsImagemArea : public QGraphicsPolygonItem
{
public:
    graphicsImagemArea(QGraphicsScene *cena, graphicsViewMapa *view);
    ~graphicsImagemArea() override = default;

    int type() const override { return tiposMapa::Area; }
    void ajustarPosicao(double lon0, double lat0, uint64_t zoom);

    graphicsViewMapa *m_view;
    uint32_t m_areoid = 0;
    QString m_nome;
    QPolygonF m_poligono;
    QList<ponto> m_pontos;
    // Destroyed with the item: a menu opened on the item watches it through a QPointer.
    QObject m_guarda;

private:
    QString m_classe = QStringLiteral("graphicsImagemArea");
};
