#pragma once

#include <cstdint>

// How a position came, as its satellite field says.
namespace Satelite {
enum Tipo : uint8_t {
    Terrestre = 0,
    // A reduced satellite message: free text, without the measured values.
    TextoLivre = 2,
};
} // namespace Satelite
