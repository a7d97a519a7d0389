#pragma once

#include <cstdint>

// One embeddable route as the server lists it, zero-filled before it is filled.
struct DadosRotas
{
    uint32_t idRota = 0;
    // Latin-1, always terminated: at most 511 bytes of name.
    char rtenome[512] = {};
    uint32_t rtetolerancia = 0;
    uint8_t rtereacao = 0;
    // 1 once a path is associated with the route on the routing service.
    uint8_t rtedisponivel = 0;
    uint32_t clioid = 0;
    // The risk manager attached to the route.
    uint32_t geroid = 0;
};

// The route handed to the drawing dialog.
struct DadosMapa
{
    uint32_t idRota = 0;
    char rtenome[512] = {};
    uint32_t rtetolerancia = 0;
    uint8_t rtedisponivel = 0;
    uint32_t clioid = 0;
    uint32_t geroid = 0;
};
