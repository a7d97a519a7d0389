#pragma once

#include "mapa/smenuitemmapa.h"

class graphicsImagemAreaQzt;

// The right-click menu of a QZT area on the map.
class sMenuAreaQzt : public sMenuItemMapa
{
    Q_OBJECT

public:
    sMenuAreaQzt(const QString &titulo, graphicsImagemAreaQzt *item, QWidget *parent = nullptr);
};
