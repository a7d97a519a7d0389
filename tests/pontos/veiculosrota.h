#pragma once

#include "dados/dadosveiculo.h"
#include "suporte/simuladorservidor.h"

#include <QJsonObject>
#include <QList>

#include <QString>

// A vehicle of the tests' store with the fields the vehicle lists show and filter.
inline dadosVeiculo veiculoDeTeste(uint32_t veioid, const QString &placa, uint8_t modelo,
                                   uint8_t classe, uint32_t clioid = 1,
                                   const QString &grupo = QStringLiteral("Grupo"),
                                   const QString &frota = QStringLiteral("Frota"),
                                   uint8_t corIcone = 0)
{
    return dadosVeiculo(veioid, clioid, placa, QStringLiteral("Volvo FH"), QStringLiteral("Prata"),
                        QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(), frota,
                        grupo, modelo, 0, classe, 0, corIcone,
                        QStringLiteral("2024-01-02 03:04:05"), 0, false);
}

// The packets of a code that reached the simulated server after its first 'desde' ones.
inline QList<QJsonObject> pacotesDoCodigo(simuladorServidor &servidor, int codigo, int desde)
{
    QList<QJsonObject> achados;
    const QList<QJsonObject> todos = servidor.pacotes();
    for (int i = desde; i < todos.size(); ++i)
        if (todos.at(i).value(QStringLiteral("codigo")).toInt() == codigo)
            achados.append(todos.at(i));
    return achados;
}
