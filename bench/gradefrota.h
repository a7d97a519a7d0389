#pragma once

#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"

#include <QLineEdit>

#include <functional>
#include <memory>
#include <vector>

// The fleet's last positions from the store as the login hands them to the views: a chunk of
// 'tamanho' at a time, each let go before the next is read, never the whole fleet's at once.
inline void lerUltimasEmCargas(cliConf &conf, int tamanho,
                               const std::function<void(QList<dadosVeiculo_posicao> &)> &entregar)
{
    const QList<uint32_t> ids = conf.getIdsVeiculos();
    for (int inicio = 0; inicio < ids.size(); inicio += tamanho) {
        QList<dadosVeiculo_posicao> carga;
        for (int i = inicio; i < ids.size() && i < inicio + tamanho; ++i)
            carga.append(conf.getVeiculo_posicao(ids.at(i)));
        entregar(carga);
    }
}

// The grid as the main window holds it, with one filter box per column, for the benchmarks
// that fill it with a logged-in fleet.
class gradeFrota
{
public:
    explicit gradeFrota(cliConf &conf)
    {
        for (int i = 0; i < tabelaMonitor::QuantidadeColunas; ++i) {
            m_caixas.push_back(std::make_unique<QLineEdit>());
            m_filtros.append(m_caixas.back().get());
        }
        grade = std::make_unique<tabelaMonitor>(nullptr, &conf, &m_filtros);
    }

    // Puts every vehicle of the store in the grid, with its last position, as the end of the
    // login does; returns those positions.
    QList<dadosVeiculo_posicao> carregar(cliConf &conf)
    {
        QList<dadosVeiculo_posicao> ultimas;
        grade->disableUpdateGrid();
        for (uint32_t veioid : conf.getIdsVeiculos()) {
            dadosVeiculo vei = conf.getVeiculo(veioid);
            grade->insVeiculo(vei);
            ultimas.append(conf.getVeiculo_posicao(veioid));
        }
        grade->insVeiculo_posicao_carga_inicial(ultimas);
        grade->enableUpdateGrid();
        grade->setLogado(true);
        return ultimas;
    }

    // The same, the positions handed over as the login hands them (lerUltimasEmCargas).
    void carregarEmCargas(cliConf &conf, int tamanho)
    {
        grade->disableUpdateGrid();
        for (uint32_t veioid : conf.getIdsVeiculos()) {
            dadosVeiculo vei = conf.getVeiculo(veioid);
            grade->insVeiculo(vei);
        }
        lerUltimasEmCargas(conf, tamanho, [this](QList<dadosVeiculo_posicao> &carga) {
            grade->insVeiculo_posicao_carga_inicial(carga);
        });
        grade->enableUpdateGrid();
        grade->setLogado(true);
    }

    std::unique_ptr<tabelaMonitor> grade;

private:
    std::vector<std::unique_ptr<QLineEdit>> m_caixas;
    QList<QLineEdit *> m_filtros;
};
