#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One driving-time rule of the customer. Durations are whole minutes. The server alone sets
// the number of drivers linked to the rule.
struct stTempoDirecaoRegra
{
    int32_t id = 0;
    QString nome;
    int32_t jornada = 0;
    int32_t conducaoDiaria = 0;
    int32_t conducaoContinua = 0;
    int32_t descansoAnterior = 0;
    int32_t paradas = 0;
    int32_t jornadasSemana = 0;
    int32_t descansoSemana = 0;
    int32_t trocaJornada = 0;
    int32_t almoco = 0;
    int32_t hrsTrabSemana = 0;
    int32_t hrsDirSemana = 0;
    int32_t limJornada = 0;
    int32_t trocaTurno = 0;
    int32_t qtdMotoristas = 0;
    int32_t hrExPermTbt = 0;
    uint8_t ativa = 0;
    int32_t habTempoEspera = 0;
};

Q_DECLARE_METATYPE(stTempoDirecaoRegra)
