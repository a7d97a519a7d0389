#pragma once

#include <array>
#include <cstdint>

// Where each option of the journey reports (positions 1 to 47 of
// stRotinaAgendada::opcoesJornada, at indexes 0 to 46) travels: its parameter id in the
// routine request and in an element of the routine list. The server numbers the two apart,
// so neither order follows the positions.
namespace idsOpcoesJornada {

inline constexpr std::array<uint8_t, 47> REQUISICAO{
    // positions 1 to 26
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
    53, 54,
    // 27 to 30
    75, 76, 77, 78,
    // 31 to 47
    55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};

inline constexpr std::array<uint8_t, 47> LISTA{// positions 1 to 11
                                               27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                               // 12 and 13
                                               67, 68,
                                               // 14 to 26
                                               38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                               // 27 to 30
                                               72, 73, 74, 75,
                                               // 31 to 38
                                               51, 52, 53, 54, 55, 56, 57, 58,
                                               // 39 and 40
                                               69, 70,
                                               // 41 to 47
                                               59, 60, 61, 62, 63, 64, 65};

} // namespace idsOpcoesJornada
