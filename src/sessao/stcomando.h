#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <cstdint>

// One request sent to the server: its command code, its ticket (the index of the entry in
// the session's pending-command table), its parameters and the object that asked for it, and
// whether its answer has already been handled (the record stays readable, but a second answer
// under its ticket answers nothing, and a new request may take the ticket).
struct stComando
{
    int32_t nrComando = 0;
    uint16_t ticket = 0;
    QVariant parametros;
    QObject *solicitante = nullptr;
    // Null once the object that asked is destroyed: an answer that comes late, or whose
    // picture is decoded in the background, is then nobody's.
    QPointer<QObject> vigia;
    bool respondido = false;
    // Its place in the order the session recorded its requests: the table's count just after
    // it (cliConf::quantidadeComandos()).
    qint64 numero = 0;

    stComando() = default;
    stComando(int32_t nr, uint16_t t, const QVariant &params, QObject *quem)
        : nrComando(nr)
        , ticket(t)
        , parametros(params)
        , solicitante(quem)
        , vigia(quem)
    {}
};
