#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>

class QObject;
class cliConf;

// The ticket a window's request took: a window counts the session's requests before it emits
// a request signal and asks afterwards which new request of that code is its own, so that it can
// match the answer by ticket. Tickets go round the table past the pending ones, so the new
// request's ticket is found by the count, not computed from it.
std::optional<uint16_t> ticketDoPedido(const cliConf *conf, qint64 antes, int32_t codigo,
                                       const QObject *solicitante);
