#pragma once

#include "sessao/cliconf.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <cstdint>

// The code the filling requests are recorded under: no request has it.
constexpr int32_t CODIGO_ENCHIMENTO = 999;

// Brings the session's ticket table round, as a long session or a large import does: every
// ticket is taken and answered, round after round, but those of 'pendentes', taken in the last
// full round by requests of 'codigo' from 'solicitante' (their parameter is their ticket) and
// left waiting; and on until 'ultimo' is the latest ticket given, so that the next request takes
// the first free ticket after it. 'ultimo' is not one of 'pendentes'.
inline void levarTicketsAVolta(cliConf &conf, uint16_t ultimo,
                               const QList<uint16_t> &pendentes = {},
                               int32_t codigo = CODIGO_ENCHIMENTO, QObject *solicitante = nullptr)
{
    const uint16_t fim = uint16_t(cliConf::TICKETS - 1);
    const auto encher = [&conf] {
        conf.retirarComando(conf.novoComando(CODIGO_ENCHIMENTO, QVariant(), nullptr));
    };
    // Every ticket gets its record first, then a whole round leaves the pending ones behind;
    // each stretch is at most a round.
    for (int passo = 0; passo < cliConf::TICKETS && conf.ultimoTicket() != fim; ++passo)
        encher();
    for (int passo = 0; passo < cliConf::TICKETS && (passo == 0 || conf.ultimoTicket() != fim);
         ++passo) {
        const uint16_t proximo = uint16_t(conf.ultimoTicket() + 1);
        if (pendentes.contains(proximo))
            conf.novoComando(codigo, QVariant(int(proximo)), solicitante);
        else
            encher();
    }
    for (int passo = 0; passo < cliConf::TICKETS && conf.ultimoTicket() != ultimo; ++passo)
        encher();
}
