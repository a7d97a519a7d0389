/*
 * Builds vehicle and occurrence records with fixed filler values, leaving to the caller the fields
 * that tell one row from another. Nothing here touches the store: the test passes the record on to
 * an insert itself.
 */
#pragma once

#include "dados/dados.h"

#include <QString>

// Small seeds for the tests of the store's reads: vehicles that differ only in what a read
// selects by, and occurrences with the fields the occurrence operations look at.
namespace semente {

struct Equipamento
{
    // Zero is a real model code: a vehicle left at the defaults is one that isKRV() answers true
    // for.
    uint8_t modelo = 0;
    uint8_t classe = 0;
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
    uint8_t satelital = 0;
};

inline dadosVeiculo veiculo(uint32_t veioid, uint32_t clioid, const QString &placa,
                            const Equipamento &e = {}, bool video = false)
{
    // The arguments go by position and most are small integers, so two swapped numbers still
    // compile and put a code in the wrong field.
    return dadosVeiculo(veioid, clioid, placa, QStringLiteral("Modelo"), QStringLiteral("Cor"),
                        QStringLiteral("Descr"), 1, 2, e.serial0, e.serial1, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, e.satelital, 3, QStringLiteral("Rota"),
                        QString(), QString(), QString(), QString(), QStringLiteral("Frota"),
                        QStringLiteral("Grupo"), e.modelo, 4, e.classe, 5, 6,
                        QStringLiteral("2024-01-02 03:04:05"), 7000u, video);
}

inline dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, const QString &conf,
                                  uint32_t eveoid,
                                  const QString &data = QStringLiteral("2024-03-05 14:07:09"),
                                  const QString &visualizado = QString(),
                                  const QString &videoId = QString(), uint32_t videoStatus = 0)
{
    // The operator is filled in just when a viewing time is given, so both are set or both are
    // empty.
    return dadosOcorrencia(ocooid, veioid, conf, QStringLiteral("Evento %1").arg(ocooid),
                           QStringLiteral("Ação"), data,
                           visualizado.isEmpty() ? QString() : QStringLiteral("operador"),
                           visualizado, eveoid, QStringLiteral("macro"), videoId, videoStatus);
}

} // namespace semente
