#pragma once

#include "dados/dadosveiculo_posicao.h"

#include <QString>

#include <cstdint>

// What a vehicle's tool tip on the map shows of its last position. The map keeps one for each
// vehicle of the fleet: the whole position (56 values, a dozen texts of its own) cost about
// 400 bytes a vehicle, where the tip reads a date, an address and a few flags.
struct resumoPosicaoVeiculo
{
    resumoPosicaoVeiculo() = default;
    // Implicit: wherever a position is at hand, its summary is.
    resumoPosicaoVeiculo(const dadosVeiculo_posicao &posicao)
        : data(posicao.getData())
        , estado(posicao.getEstado())
        , municipio(posicao.getMunicipio())
        , bairro(posicao.getBairro())
        , rua(posicao.getRua())
        , numero(posicao.getNumero())
        , velocidade(posicao.getVelocidade())
        , satelite(posicao.getSatelite())
        , memoria(posicao.getMemoria())
        , ignicao(posicao.getIgnicao())
        , bloqueio(posicao.getBloqueio())
    {}

    QString data;
    QString estado;
    QString municipio;
    QString bairro;
    QString rua;
    uint16_t numero = 0;
    uint8_t velocidade = 0;
    uint8_t satelite = 0;
    uint8_t memoria = 0;
    uint8_t ignicao = 0;
    uint8_t bloqueio = 0;
};
