#pragma once

#include "dados/dadosareaqzt.h"
#include "mapa/tiposmapa.h"

#include <QGraphicsRectItem>
#include <QObject>
#include <QString>

class QGraphicsScene;
class graphicsViewMapa;

// The rectangle of a QZT avoidance area, anchored at its first corner.
class graphicsImagemAreaQzt : public QGraphicsRectItem
{
public:
    graphicsImagemAreaQzt(QGraphicsScene *cena, graphicsViewMapa *view);
    ~graphicsImagemAreaQzt() override = default;

    int type() const override { return tiposMapa::AreaQzt; }
    void ajustarPosicao(double lon0, double lat0, uint64_t zoom);

    graphicsViewMapa *m_view;
    dadosAreaQzt m_registro;
    QString m_nome;
    // Destroyed with the item: a menu opened on the item watches it through a QPointer.
    QObject m_guarda;

private:
    QString m_classe = QStringLiteral("graphicsImagemAreaQzt");
};
