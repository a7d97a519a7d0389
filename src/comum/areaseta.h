#pragma once

#include <cstdint>

// An arrow drawn on an area with a road direction. The arrow editor page gives meaning to
// the numbers (speed, waiting time, audio message and the arrow's geometry among them); the
// client only carries them between the page and the server.
struct areaSeta
{
    uint32_t id = 0;
    char sentido[4] = {}; // "E" entering, "S" leaving
    uint32_t numero = 0;
    double angulo = 0;
    uint32_t valores[5] = {};
    uint8_t opcao = 0;
    double reais[4] = {};
};
