#pragma once

#include "comum/ponto.h"
#include "mapa/tiposmapa.h"

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPixmap>

class QGraphicsScene;

// A picture centred on its coordinate's pixel: the item's position is that pixel, so the
// operator points at the middle of the icon to read the place it stands for.
class graphicsImagemItem : public QGraphicsPixmapItem, public ponto
{
public:
    graphicsImagemItem(const QImage &imagem, QGraphicsScene *cena);
    explicit graphicsImagemItem(const QPixmap &pixmap);
    ~graphicsImagemItem() override = default;

    int type() const override { return tiposMapa::ImagemItem; }
    // The pixmap of a picture, shared by every item made from that picture.
    static QPixmap pixmapDaImagem(const QImage &imagem);
};
