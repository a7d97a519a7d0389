#pragma once

#include "monitor/tabelamonitor.h"
#include "sessao/sessaocomloja.h"

#include <QLineEdit>

#include <memory>

// The fields of a last position that the grid's tests vary; the rest keep plain values.
struct Posicao
{
    uint32_t veioid = 1;
    QString data = QStringLiteral("2024-05-06 07:08:09");
    uint8_t satelite = 0;
    QString hodometro = QStringLiteral("123");
    uint32_t horimetro = 4;
    QString temperatura1 = QStringLiteral("20");
    int32_t pontoCodigo = 0;
    uint32_t pontoDistancia = 0;
    uint16_t pontoGraus = 0;
    uint32_t motoristaLogin = 0;
    double tempDig1 = 21.5;
    double umidDig1 = 40.0;
    QString rua = QStringLiteral("Rua Um");
    uint8_t velocidade = 60;
    uint8_t ignicao = 1;
    QString municipio = QStringLiteral("São Paulo");
    double latitude = -23.5;
    double longitude = -46.25;

    dadosVeiculo_posicao registro() const
    {
        return dadosVeiculo_posicao(
            veioid, data, velocidade, ignicao, 0, 12, latitude, longitude, QStringLiteral("Brasil"),
            QStringLiteral("SP"), municipio, rua, QStringLiteral("Centro"), 14, satelite, 1,
            QStringLiteral("Ponto"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
            hodometro, horimetro, QStringLiteral("1500"), temperatura1, QStringLiteral("21"),
            QStringLiteral("22"), pontoCodigo, pontoDistancia, pontoGraus, motoristaLogin,
            QStringLiteral("1"), QStringLiteral("12.5"), tempDig1, 0.0, 0.0, umidDig1, 50.0, 50.0);
    }
};

// A session with a fresh store and a grid with its 46 column filter boxes.
class Grade
{
public:
    Grade()
    {
        // The values the main window reads from the settings when none are stored.
        sessao.conf.setCorOcorrencia(16777152);
        sessao.conf.setCorSemSinal(11184895);
        sessao.conf.setTempoAnaliseSemSinal(30);
        for (int i = 0; i < tabelaMonitor::QuantidadeColunas; ++i) {
            m_caixas.push_back(std::make_unique<QLineEdit>());
            filtros.append(m_caixas.back().get());
        }
        tabela = std::make_unique<tabelaMonitor>(nullptr, &sessao.conf, &filtros);
    }

    // A vehicle in the store and on the grid, as the session model announces it.
    void veiculo(uint32_t veioid, const QString &placa)
    {
        dadosVeiculo vei = fabricarVeiculo(veioid, comPlaca(placa));
        sessao.conf.insVeiculo(vei);
        tabela->insVeiculo(vei);
    }

    void posicao(const Posicao &p)
    {
        sessao.conf.insVeiculo_posicao(p.registro());
        tabela->insVeiculo_posicao(p.registro());
        // Rows take their places when a frame ends: the tests read them at once.
        tabela->aplicarQuadro();
    }

    // The text a vehicle's cell shows, wherever its row stands.
    QString texto(uint32_t veioid, int coluna)
    {
        if (!tabela->contemVeiculo(veioid))
            return QStringLiteral("<sem linha>");
        return tabela->textoCelula(veioid, coluna);
    }

    // A cell written by its vehicle, as another part of the grid would.
    void escrever(uint32_t veioid, int coluna, const QString &texto)
    {
        tabela->escreverDado(veioid, coluna, Qt::DisplayRole, texto);
    }

    // Whether the vehicle's row shows under the filters in force.
    bool mostra(uint32_t veioid) const { return tabela->buscarLinhaVeiculo(veioid) >= 0; }

    static Equipamento comPlaca(const QString &placa)
    {
        Equipamento e;
        e.placa = placa;
        return e;
    }

    GravadorNotificacoes caixas;
    SessaoComLoja sessao;
    QList<QLineEdit *> filtros;
    std::unique_ptr<tabelaMonitor> tabela;

private:
    std::vector<std::unique_ptr<QLineEdit>> m_caixas;
};
