/*
 * Supplies complete vehicle and position records with default values, so that a test states only
 * the fields it cares about. For a position, a test changes members of Posicao and calls registro,
 * as often as it needs; for a vehicle, it passes arguments to veiculo. The two are paired by
 * veioid.
 */
#pragma once

#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"

#include <QString>

// Records the map tests build: a vehicle and a position with the fields the map reads.
namespace registrosMapa {

struct Posicao
{
    uint32_t veioid = 1;
    double latitude = -25.5;
    double longitude = -49.2;
    uint8_t satelite = 0;
    uint8_t memoria = 0;
    uint8_t velocidade = 0;
    uint16_t numero = 0;
    uint8_t ignicao = 0;
    uint8_t bloqueio = 0;
    // Differs from bateria2, which is "13", so a test can tell which of the two was read.
    uint8_t bateria = 12;
    QString data = QStringLiteral("2026-01-02 03:04:05");
    uint32_t horimetro = 0;
    int32_t pontoReferenciaCod = 0;
    uint32_t pontoReferenciaDist = 0;
    uint16_t pontoReferenciaGraus = 0;
    QString gps2 = QStringLiteral("1");
    QString bateria2 = QStringLiteral("13");
    QString estado = QStringLiteral("PR");
    QString municipio = QStringLiteral("Curitiba");
    QString rua = QStringLiteral("Rua XV");
    QString bairro = QStringLiteral("Centro");

    dadosVeiculo_posicao registro() const
    {
        // The arguments are matched by position and many are plain zeros, so a value shifted by
        // one place may still compile. Keep the order in step with the constructor.
        return dadosVeiculo_posicao(
            veioid, data, velocidade, ignicao, bloqueio, bateria, latitude, longitude,
            QStringLiteral("BR"), estado, municipio, rua, bairro, numero, satelite, memoria,
            QStringLiteral("Base"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
            QStringLiteral("1234"), horimetro, QStringLiteral("900"), QStringLiteral("20"),
            QStringLiteral("21"), QStringLiteral("22"), pontoReferenciaCod, pontoReferenciaDist,
            pontoReferenciaGraus, 0, gps2, bateria2, 0, 0, 0, 0, 0, 0);
    }
};

// operacao comes before satelital here but after it in the constructor call. Both are uint8_t, so
// swapping them would compile unnoticed.
inline dadosVeiculo veiculo(uint32_t veioid, uint8_t corIcone, const QString &placa,
                            uint32_t clioid = 1, uint8_t operacao = 1, uint8_t satelital = 0)
{
    return dadosVeiculo(veioid, clioid, placa, QStringLiteral("Volvo FH"), QStringLiteral("Branco"),
                        QStringLiteral("Cavalo"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, satelital, operacao, QStringLiteral("Rota 1"),
                        QStringLiteral("Nota 1"), QStringLiteral("Nota 2"), QStringLiteral("D1"),
                        QStringLiteral("D2"), QStringLiteral("Frota A"), QStringLiteral("Grupo B"),
                        0, 0, 0, 0, corIcone, QStringLiteral("2025-01-01 00:00:00"), 0, false);
}

} // namespace registrosMapa
