#pragma once

#include <array>
#include <cstdint>

// Equipment lines the client tells apart by the vehicle's model number.

// The models that take the KB70 terminal: KRV410, KRV360, KRV520 and the HZL745 of model 22.
constexpr std::array<uint8_t, 4> MODELOS_KB70{1, 8, 13, 22};
// The Trakon line, the cargo models: they take long reporting intervals, and only some point
// and area groups are embarked on them.
constexpr std::array<uint8_t, 2> MODELOS_TRAKON{15, 18};

template <std::size_t N>
constexpr bool modeloEntre(const std::array<uint8_t, N> &modelos, uint8_t modelo)
{
    for (uint8_t m : modelos)
        if (m == modelo)
            return true;
    return false;
}

constexpr bool modeloKrv(uint8_t modelo)
{
    return modeloEntre(MODELOS_KB70, modelo);
}

constexpr bool modeloCarga(uint8_t modelo)
{
    return modeloEntre(MODELOS_TRAKON, modelo);
}
