#pragma once

#include "comum/ponto.h"
#include "mapa/tiposmapa.h"

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPixmap>

class QGraphicsScene;

// A picture placed with its top-left corner on its coordinate's pixel.
class graphicsImagemItem : public QGraphicsPixmapItem, public ponto
{
public:
    graphicsImagemItem(const QImage &imagem, QGraphicsScene *cena);
    ~graphicsImagemItem() override = default;

    int type() const override { return tiposMapa::ImagemItem; }
    void ajustarPosicao(double lon0, double lat0, uint64_t zoom);

protected:
    QImage m_imagem;
    QPixmap m_pixmap;
};
