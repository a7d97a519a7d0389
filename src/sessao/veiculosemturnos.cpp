#include "sessao/veiculosemturnos.h"

#include "sessao/cliconf.h"

#include <QVector>

#include <algorithm>
#include <utility>

namespace {
// Vehicles a statement: a part read costs 4-8 ms at 50,000 vehicles on a loaded machine, and
// a list's thirty-odd statements stay few beside the vehicles they read.
constexpr int PARTE = 4096;
} // namespace

CargaEmTurnos::Passo veiculosEmPartes(cliConf *conf, uint32_t obroid,
                                      std::function<void(const stVeiculoLista &)> veiculo,
                                      CamposVeiculoLista campos)
{
    return CargaEmTurnos::emPartes<stVeiculoLista>(
        PARTE,
        [conf, obroid, campos, depoisDe = uint32_t(0)]() mutable {
            return conf->getVeiculosLista(obroid, depoisDe, PARTE, campos);
        },
        std::move(veiculo));
}

void ordenarPorPlaca(QVector<stVeiculoLista> &veiculos)
{
    std::sort(veiculos.begin(), veiculos.end(),
              [](const stVeiculoLista &a, const stVeiculoLista &b) {
                  const int placa = a.placa.compare(b.placa);
                  return placa != 0 ? placa < 0 : a.veioid < b.veioid;
              });
}
