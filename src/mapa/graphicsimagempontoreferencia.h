#pragma once

#include "dados/dadospontoreferencia.h"
#include "mapa/tiposmapa.h"

#include <QGraphicsRectItem>
#include <QObject>
#include <QString>

class QGraphicsScene;
class graphicsViewMapa;

// The rectangle of a reference point, anchored at its first corner.
class graphicsImagemPontoReferencia : public QGraphicsRectItem
{
public:
    graphicsImagemPontoReferencia(QGraphicsScene *cena, graphicsViewMapa *view);
    ~graphicsImagemPontoReferencia() override = default;

    int type() const override { return tiposMapa::PontoReferencia; }
    void ajustarPosicao(double lon0, double lat0, uint64_t zoom);

    graphicsViewMapa *m_view;
    dadosPontoReferencia m_registro;
    // Destroyed with the item: a menu opened on the item watches it through a QPointer.
    QObject m_guarda;

private:
    QString m_classe = QStringLiteral("graphicsImagemPontoReferencia");
};
