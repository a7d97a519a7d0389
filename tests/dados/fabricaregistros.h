/*
 * Builds complete vehicle and position records for tests through the long positional constructors
 * of the two types. Callers choose the id and the few fields they care about; the rest is fixed,
 * so expected values can be written down in advance.
 */
#pragma once

#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"

#include <QString>

// Records whose every field holds a value of its own, so that a value stored in the wrong
// column, or read from the wrong argument, shows up.
namespace fabrica {

// The second argument follows the id: vehicle 5 gets 905. The default creation date is a leap day.
inline dadosVeiculo veiculo(uint32_t veioid, const QString &placa = QStringLiteral("ABC-1234"),
                            const QString &criacao = QStringLiteral("2024-02-29 13:05:09"),
                            bool video = true)
{
    // Plain numbers from 7 to 44 equal their place in the argument list, so a field that reads 20
    // was given the twentieth argument. Keep this when adding one.
    return dadosVeiculo(veioid, 900 + veioid, placa, QStringLiteral("Modelo/Marca"),
                        QStringLiteral("Cor"), QStringLiteral("Descrição"), 7, 8, 9, 10, 11, 12, 13,
                        14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                        QStringLiteral("Rota"), QStringLiteral("Nota 1"), QStringLiteral("Nota 2"),
                        QStringLiteral("Descr 1"), QStringLiteral("Descr 2"),
                        QStringLiteral("Frota"), QStringLiteral("Grupo"), 40, 41, 42, 43, 44,
                        criacao, 47000u, video);
}

inline dadosVeiculo_posicao posicao(uint32_t veioid,
                                    const QString &hodometro = QStringLiteral("123456"),
                                    const QString &temperatura = QStringLiteral("25"),
                                    const QString &pais = QStringLiteral("Brasil"))
{
    // Numbers mostly follow their place here too, some as text, negative or with .5 added. The
    // fractions are exact in binary, so they can be compared for equality.
    return dadosVeiculo_posicao(
        veioid, QStringLiteral("2024-05-06 07:08:09"), 3, 4, 5, 6, -23.5, -46.25, pais,
        QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua"),
        QStringLiteral("Bairro"), 14, 15, 16, QStringLiteral("Ponto"), 18, 19, 20, 21, 22, 23, 24,
        25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, hodometro, 40, QStringLiteral("41"),
        temperatura, QStringLiteral("-12"), QStringLiteral("44"), -45, 46, 47, 48,
        QStringLiteral("Gps2"), QStringLiteral("Bat2"), 51.5, 52.5, 53.5, 54.5, 55.5, 56.5);
}

} // namespace fabrica
