#pragma once

#include "mapa/tiposmapa.h"

#include <QGraphicsItem>
#include <QRectF>

// A square of the map holding, as its children, the vehicle icons that stand in it. It paints
// nothing, and its area holds every icon it holds whole, so that a paint whose area misses the
// cell, and the scene's walk of its moved items, skip all of them (ItemContainsChildrenInShape),
// where a scene of thousands of top-level icons went over every one at each paint.
// An icon joins the cell of its place and stays in it while its place stays within the cell's
// reach, its square widened by a slack: moving an icon to another cell costs a walk of both
// cells' children (Qt's lists of children), and a vehicle going to and fro across a square's
// edge, or a crowd of icons over a few squares, would pay it at nearly every position.
class graphicsCelulaVeiculos : public QGraphicsItem
{
public:
    enum { Type = tiposMapa::CelulaVeiculos };

    graphicsCelulaVeiculos(const QRectF &quadrado, qreal folga);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_area; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    // Where an icon of the cell may stand.
    const QRectF &alcance() const { return m_alcance; }
    // Widens the cell, when needed, so that it holds a child drawn over 'limites' (in the
    // child's coordinates, its position being the cell's point).
    void abranger(const QRectF &limites);

private:
    QRectF m_alcance;
    QRectF m_area;
    qreal m_margem = 0;
};
