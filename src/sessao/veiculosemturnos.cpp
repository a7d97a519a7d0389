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

// A step reads the next part, or hands on a few of the part read: each vehicle handed on may
// cost its window a few microseconds (a collation key, a row), too much for a part at once.
CargaEmTurnos::Passo veiculosEmPartes(cliConf *conf, uint32_t obroid,
                                      std::function<void(const stVeiculoLista &)> veiculo,
                                      CamposVeiculoLista campos)
{
    struct Leitura
    {
        QVector<stVeiculoLista> parte;
        int proximo = 0;
        uint32_t depoisDe = 0;
        bool ultima = false;
    };
    return [conf, obroid, veiculo = std::move(veiculo), campos, l = Leitura()]() mutable {
        if (l.proximo == l.parte.size()) {
            if (l.ultima)
                return true;
            l.parte = conf->getVeiculosLista(obroid, l.depoisDe, PARTE, campos);
            l.proximo = 0;
            l.ultima = l.parte.size() < PARTE;
            return l.ultima && l.parte.isEmpty();
        }
        const int fim = qMin(l.parte.size(), l.proximo + CargaEmTurnos::ITENS_POR_PASSO);
        for (; l.proximo < fim; ++l.proximo)
            veiculo(l.parte.at(l.proximo));
        return l.ultima && l.proximo == l.parte.size();
    };
}

void ordenarPorPlaca(QVector<stVeiculoLista> &veiculos)
{
    std::sort(veiculos.begin(), veiculos.end(),
              [](const stVeiculoLista &a, const stVeiculoLista &b) {
                  const int placa = a.placa.compare(b.placa);
                  return placa != 0 ? placa < 0 : a.veioid < b.veioid;
              });
}
