#pragma once

#include <QImage>
#include <QPixmap>

#include <cstdint>

// The vehicle pictures of every map, by icon colour: each colour's picture is read from the
// resources once for the whole program; a colour without a picture gives an empty image,
// also remembered, so it is not looked up again.
QImage imagemVeiculo(uint8_t corIcone);

// The same picture as a pixmap, one for every icon of that colour on every map: a login
// places tens of thousands of icons, and a pixmap looked up by a text key per icon cost more
// than placing it.
QPixmap pixmapVeiculo(uint8_t corIcone);

// How many pictures the cache has read from the resources so far.
int leiturasImagemVeiculo();
