#pragma once

#include "dados/dadosveiculo.h"
#include "protocolo/destinoparametro.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The 46 parameters of a vehicle as the server sends it, in the vehicle list of the login
// chain and in the vehicle-changed event. A fresh value has every field zero or empty, so a
// parameter that an element leaves out never takes the value of the element before it.
struct elementoVeiculo
{
    static constexpr size_t NUM_PARAMETROS = 46;

    uint32_t veioid = 0;
    uint32_t veiclioid = 0;
    char veiplaca[TAM_TEXTO] = {};
    char veimodelo_marca[TAM_TEXTO] = {};
    char veicor[TAM_TEXTO] = {};
    char veidescricao[TAM_TEXTO] = {};
    uint8_t porta_panico = 0;
    uint8_t porta_bloqueio = 0;
    uint8_t veiserial0 = 0;
    uint8_t veiserial1 = 0;
    uint8_t veisensor[12] = {};
    uint8_t veiatuador[8] = {};
    uint8_t veisatelital = 0;
    uint8_t veioperacao = 0;
    char veirota[TAM_TEXTO] = {};
    char veinota1[TAM_TEXTO] = {};
    char veinota2[TAM_TEXTO] = {};
    char veidescr1[TAM_TEXTO] = {};
    char veidescr2[TAM_TEXTO] = {};
    char veifrota[TAM_TEXTO] = {};
    char veigrupo[TAM_TEXTO] = {};
    uint8_t veiEquipModelo = 0;
    uint8_t veicameras = 0;
    uint8_t veiEquipClasse = 0;
    uint8_t mpba = 0;
    uint8_t veiCorIcone = 0;
    char veidtcriacao[TAM_TEXTO] = {};
    uint32_t veiEquipClasseNova = 0;

    // One destination per parameter id, in id order: sensors 9 to 12 travel after the
    // equipment model, not after sensor 8.
    std::array<destinoParametro, NUM_PARAMETROS> destinos();

    // The record, texts read as Latin-1. Neither the list nor the event carries the
    // video-surveillance flag: it is false.
    dadosVeiculo registro() const;
};
