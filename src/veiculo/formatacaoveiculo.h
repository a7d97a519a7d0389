#pragma once

#include <QString>

#include <cstdint>

// Texts of a vehicle's equipment and measured values, as the vehicle window and the grid show
// them. The vehicle window's texts are translated in the context "frmVeiculo"; the grid shows
// the probe's "N/A" and "ERROR" as they are ('traduzidos' false).

// Name of the equipment model; trailers (classes 106 and 162) read "CARRETA" whatever the
// model, and a model without a name gives an empty text.
QString nomeModeloEquipamento(uint8_t modelo, uint8_t classe);

// Hour meter given in minutes: "2 h 5 m".
QString textoHorimetro(uint32_t minutos);

// Digital temperature probe: "N/A" for the probe's absent value, "ERROR" outside -40..200,
// else two decimals.
QString textoTemperaturaDigital(double valor, bool traduzidos = true);

// Digital humidity probe: "N/A" for the probe's absent value, "ERROR" at 0 or below or above
// 100, else one decimal.
QString textoUmidadeDigital(double valor, bool traduzidos = true);
