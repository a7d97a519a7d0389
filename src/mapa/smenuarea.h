#pragma once

#include "mapa/smenuitemmapa.h"

class graphicsImagemArea;

// The right-click menu of a area on the map.
class sMenuArea : public sMenuItemMapa
{
    Q_OBJECT

public:
    sMenuArea(const QString &titulo, graphicsImagemArea *item, QWidget *parent = nullptr);
};
