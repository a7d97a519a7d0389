#pragma once

#include <cstdint>

// What a vehicle does on entering and leaving the items of a spoken-guide group: speed
// limits in dry weather and in rain, the audio messages, the activation time. The last
// field comes only from the server's answers.
struct acoesEmbarcadas
{
    uint32_t velEntradaSeco = 0;
    uint32_t velEntradaChuva = 0;
    uint32_t velSaidaChuva = 0;
    uint32_t velSaidaSeco = 0;
    uint8_t restaurarPadrao = 0;
    uint32_t tempoAtivacao = 0;
    uint32_t audioEntrada = 0;
    uint32_t audioSaida = 0;
    uint32_t limiteEntradaLigado = 0;
    uint32_t limiteSaidaLigado = 0;
    uint32_t complemento = 0;
};
