#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The figures a benchmark sums its rounds and samples up with. Of no values there is no figure:
// not a number, which every goal of bench/metas.h takes for a run that measured nothing.

// The median of the rounds (of an even count, the upper of the two middle values): the best
// round says what the machine did once, the median what it does.
inline double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return std::nan("");
    std::nth_element(valores.begin(), valores.begin() + valores.size() / 2, valores.end());
    return valores[valores.size() / 2];
}

// The value 'p' (0 to 1) of the way up the sorted values.
inline double percentil(std::vector<double> valores, double p)
{
    if (valores.empty())
        return std::nan("");
    const auto n = valores.begin() + std::ptrdiff_t(p * double(valores.size() - 1));
    std::nth_element(valores.begin(), n, valores.end());
    return *n;
}

inline double maior(const std::vector<double> &valores)
{
    return valores.empty() ? std::nan("") : *std::max_element(valores.begin(), valores.end());
}
