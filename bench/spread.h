// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A figure over several runs of a benchmark, as the tables print it: the median, and the lowest
// and highest in brackets.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct Spread {
    double Median = NAN;
    double Low = NAN;
    double High = NAN;
};

// The runs' values that are figures at all (a case a run lacks gives NaN).
inline Spread SpreadOf(std::vector<double> values)
{
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// "1.23 (1.20-1.31)", or "-" where no run had the figure.
inline std::string Format(const Spread& s, int decimals)
{
    if (!std::isfinite(s.Median))
        return "-";
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, s.Median, decimals, s.Low,
                  decimals, s.High);
    return text;
}
