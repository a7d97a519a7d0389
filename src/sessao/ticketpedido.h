#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>

class QObject;
class cliConf;

// The ticket a window's request took: a window counts the pending-command table before it emits
// a request signal and asks afterwards which new entry of that code is its own, so that it can
// match the answer by ticket. The table starts again from ticket 0 once it is full.
std::optional<uint16_t> ticketDoPedido(const cliConf *conf, int antes, int32_t codigo,
                                       const QObject *solicitante);
