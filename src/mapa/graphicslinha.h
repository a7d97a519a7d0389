#pragma once

#include "mapa/tiposmapa.h"

#include <QGraphicsLineItem>
#include <QString>

class QGraphicsScene;
class graphicsViewMapa;

// A line of the map; the view gives it its pen. Made without a scene, it enters one with the
// item it is given to.
class graphicsLinha : public QGraphicsLineItem
{
public:
    graphicsLinha(QGraphicsScene *cena, graphicsViewMapa *view);
    ~graphicsLinha() override = default;

    int type() const override { return tiposMapa::Linha; }

protected:
    graphicsViewMapa *m_view;
    QString m_texto;
};
