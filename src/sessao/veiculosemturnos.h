#pragma once

#include "comum/cargaemturnos.h"
#include "comum/stveiculolista.h"

#include <cstdint>
#include <functional>

class cliConf;

// A stretch of a load over turns of the event loop that reads the vehicles of
// cliConf::getVeiculosLista(obroid) a part at a time, by id, and hands each to 'veiculo' in
// that order: the read of a fleet of 50,000 whole was a turn of 94-117 ms by itself.
CargaEmTurnos::Passo veiculosEmPartes(cliConf *conf, uint32_t obroid,
                                      std::function<void(const stVeiculoLista &)> veiculo);
