#pragma once

#include "comum/cargaemturnos.h"
#include "comum/stveiculolista.h"

#include <QVector>
#include <cstdint>

#include <functional>

class cliConf;

// A stretch of a load over turns of the event loop that reads the vehicles of
// cliConf::getVeiculosLista(obroid) a part at a time, by id, with the fields 'campos' asks, and
// hands each to 'veiculo' in that order: the read of a fleet of 50,000 whole was a turn of
// 94-117 ms by itself.
CargaEmTurnos::Passo veiculosEmPartes(cliConf *conf, uint32_t obroid,
                                      std::function<void(const stVeiculoLista &)> veiculo,
                                      CamposVeiculoLista campos = CamposVeiculoLista::Todos);

// The vehicles read a part at a time in the order the store's whole read gives them: by plate,
// equal plates by id.
void ordenarPorPlaca(QVector<stVeiculoLista> &veiculos);
