#pragma once

#include <cstdint>

// Catalogue codes that the alert-rule registers and their rows treat apart from what their type
// letter says.
namespace codigoCatalogo {

constexpr uint16_t CODIGO_SENSOR_1 = 56;
constexpr uint16_t CODIGO_SENSOR_2 = 57;
// Never offered, in any line.
constexpr uint16_t CODIGO_RESERVADO = 219;
// An output that only switches on: one state is offered, and its stored index counts from 1.
constexpr uint16_t CODIGO_SO_LIGAR = 245;
constexpr uint16_t CODIGO_MENSAGEM_KB60 = 508;
// A comparison that only takes "greater than"; the QZT register offers it to a lone condition.
constexpr uint16_t CODIGO_SO_MAIOR = 510;
constexpr uint16_t CODIGO_HORARIO = 516;
constexpr uint16_t CODIGO_ACAO_517 = 517;
// A stored 529 is not offered again.
constexpr uint16_t CODIGO_DESCARTADO = 529;
constexpr uint16_t CODIGO_MENSAGEM_VLQR = 531;
constexpr uint16_t CODIGO_GRUPO_COMANDO = 534;
constexpr uint16_t CODIGO_ACAO_EMBARCADA = 536;
constexpr uint16_t CODIGO_MENSAGEM_KB70 = 537;
constexpr uint16_t CODIGO_CAMERA = 538;
constexpr uint16_t CODIGO_SEMPRE_LIGADO_1 = 652;
constexpr uint16_t CODIGO_SEMPRE_LIGADO_2 = 653;
constexpr uint16_t CODIGO_MACRO_PWX7 = 673;

} // namespace codigoCatalogo
