#pragma once

#include <cstdint>

// One embedded route as the server lists it, zero-filled before it is filled. The embedded-route
// register shows "Valor(rtedisponivel) Orig." and "clioid" from the last two fields.
struct DadosRotas
{
    uint32_t id = 0;
    char nome[512] = {};
    uint32_t tolerancia = 0;
    uint8_t reacao = 0;
    uint8_t embarcar = 0;
    uint32_t disponivel = 0;
    uint32_t clioid = 0;
};
