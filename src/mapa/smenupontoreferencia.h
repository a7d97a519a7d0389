#pragma once

#include "mapa/smenuitemmapa.h"

class graphicsImagemPontoReferencia;

// The right-click menu of a reference point on the map.
class sMenuPontoReferencia : public sMenuItemMapa
{
    Q_OBJECT

public:
    sMenuPontoReferencia(const QString &titulo, graphicsImagemPontoReferencia *item,
                         QWidget *parent = nullptr);
};
