#pragma once

#include <QImage>

#include <cstdint>

// The vehicle pictures of every map, by icon colour: each colour's picture is read from the
// resources once for the whole program; a colour without a picture gives an empty image,
// also remembered, so it is not looked up again.
QImage imagemVeiculo(uint8_t corIcone);

// How many pictures the cache has read from the resources so far.
int leiturasImagemVeiculo();
