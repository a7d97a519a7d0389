#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>

// One scheduled routine: the server generates, once a month, the driving-time reports of one
// driver group for a period of days.
struct stRotinaAgendada
{
    int32_t grupoMotorista = 0;
    int32_t diaInicio = 0;
    int32_t diaFim = 0;
    int32_t id = 0;
    int32_t grupoFeriado = 0;
    uint8_t analiticoCsv = 0;
    uint8_t analiticoPdf = 0;
    uint8_t consolidadoCsv = 0;
    uint8_t consolidadoPdf = 0;
    uint8_t eventoCsv = 0;
    uint8_t eventoPdf = 0;
    uint8_t eventoPorMotorista = 0;
    uint8_t detalhadoCsv = 0;
    uint8_t detalhadoPdf = 0;
    int32_t diaProcessamento = 0;
    QString nome;
    // Monday first, in seconds after midnight; a negative value is the weekly paid rest day.
    std::array<int32_t, 7> jornada{};
    uint8_t gerarComAjustes = 0;
    uint8_t jornadaAnaliticoCsv = 0;
    uint8_t jornadaAnaliticoPdf = 0;
    int32_t idRelatorioJornada = 0;
    // The options of the journey reports, positions 1 to 47 at indexes 0 to 46.
    std::array<uint8_t, 47> opcoesJornada{};
    uint8_t assinaturaObrigatoria = 0;
    int32_t cliente = 0;
};

Q_DECLARE_METATYPE(stRotinaAgendada)
