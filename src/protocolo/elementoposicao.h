#pragma once

#include "dados/dadosveiculo_posicao.h"
#include "protocolo/destinoparametro.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The 56 parameters of a vehicle's last position as the server sends it, in the list of
// last positions and in the position event. The wire order differs from the table's column
// order wherever fields were appended later. A fresh value has every field zero or empty.
struct elementoPosicao
{
    static constexpr size_t NUM_PARAMETROS = 56;

    uint32_t veipveioid = 0;
    char veipdata[TAM_TEXTO] = {};
    uint8_t veipvelocidade = 0;
    uint8_t veipignicao = 0;
    uint8_t veipbloqueio = 0;
    uint8_t veipbateria = 0;
    double veiplatitude = 0.0;
    double veiplongitude = 0.0;
    char veipestado[TAM_TEXTO] = {};
    char veipmunicipio[TAM_TEXTO] = {};
    char veiprua[TAM_TEXTO] = {};
    char veipbairro[TAM_TEXTO] = {};
    char veippais[TAM_TEXTO] = {};
    uint16_t veipnumero = 0;
    uint8_t veipsatelite = 0;
    uint8_t veipmemoria = 0;
    char veipporenome[TAM_TEXTO] = {};
    int16_t sensor[12] = {};
    int16_t atuador[8] = {};
    uint8_t gps = 0;
    char veiphodometro[TAM_TEXTO] = {};
    char veiprpm[TAM_TEXTO] = {};
    char veiptemperatura1[TAM_TEXTO] = {};
    char veiptemperatura2[TAM_TEXTO] = {};
    int32_t veippontoreferencia_cod = 0;
    uint32_t veippontoreferencia_dist = 0;
    uint16_t veippontoreferencia_graus = 0;
    uint32_t veiphorimetro = 0;
    char veiptemperatura3[TAM_TEXTO] = {};
    uint32_t veipmotoristalogin = 0;
    char veipBateria2[TAM_TEXTO] = {};
    char veipGps2[TAM_TEXTO] = {};
    double tempDig[3] = {};
    double umidDig[3] = {};

    // One destination per parameter id, in id order.
    std::array<destinoParametro, NUM_PARAMETROS> destinos();

    // The record, texts read as Latin-1.
    dadosVeiculo_posicao registro() const;
};
