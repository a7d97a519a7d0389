#pragma once

#include <cstdint>

// The codes of the server's event packets ('E'), named after their handlers. An operator
// notice (novoEvento) carries the same code as its kind; notices that are no server event,
// such as a failed answer or a vehicle's current layout, take the pop-up's kind.
namespace EventoServidor {
enum Tipo : uint16_t {
    AtuCliente = 1,
    AtuVeiculo = 2,
    RemCliente = 3,
    RemVeiculo = 4,
    Posicao = 5,
    Ocorrencia = 6,
    AtuOcorrencia = 7,
    Popup = 8,
    NotificacaoKorvan = 9,
};

// The event codes below this bound have a slot in the dispatcher's event table.
constexpr uint16_t LIMITE = 10;
} // namespace EventoServidor
