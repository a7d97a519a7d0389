#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One driving-time report that the server generated, or will generate, for a scheduled
// routine.
struct stRelatoriosGerados
{
    int32_t id = 0;
    QString nome;
    // Where the report is downloaded from.
    QString url;
    // 0 stands for every driver.
    int32_t grupoMotorista = 0;
    // 'A' scheduled, 'E' failed, 'G' generated, 'S' no data in the period.
    char status = 0;
    // Invalid when the server's text is not a "dd/MM/yyyy" date.
    QDate dataInicial;
    QDate dataFinal;
    QDate dataProcessamento;
    int32_t cliente = 0;
};

Q_DECLARE_METATYPE(stRelatoriosGerados)
