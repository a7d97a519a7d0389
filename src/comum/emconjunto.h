#pragma once

#include <algorithm>
#include <initializer_list>

// Whether the value is one of a short, fixed set (equipment lines, report types).
inline bool em(int valor, std::initializer_list<int> conjunto)
{
    return std::find(conjunto.begin(), conjunto.end(), valor) != conjunto.end();
}
