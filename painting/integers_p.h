// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Integer arithmetic that the rasteriser, the real canvas and the extended format share:
// floor division, 128-bit integers and overflow-checked products and sums. The painting core
// relies on compiler built-ins here and in widestores_p.h only: 128-bit integers (`__int128` of
// GCC and Clang), which the exact arithmetic cannot do without, and the checked operations
// (`__builtin_mul_overflow`, `__builtin_add_overflow`), which have a portable path beside them;
// widestores_p.h chooses wide stores at run time, with a plain path for every other compiler.

#include <cstdint>
#include <limits>

#if !defined(__SIZEOF_INT128__)
#error "The painting core needs a compiler with 128-bit integers (__int128, as in GCC and Clang)"
#endif

namespace zel::detail {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

// floor(n / d) for d > 0.
template <typename T>
constexpr T FloorDiv(T n, T d)
{
    T q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// a * b into *result; false when the product does not fit in 64 bits (*result is then unset).
inline bool CheckedMul(int64_t a, int64_t b, int64_t* result)
{
#if defined(__GNUC__) || defined(__clang__)
    return !__builtin_mul_overflow(a, b, result);
#else
    const Int128 wide = Int128(a) * b;
    if (wide < std::numeric_limits<int64_t>::min() || wide > std::numeric_limits<int64_t>::max())
        return false;
    *result = int64_t(wide);
    return true;
#endif
}

// a + b into *result; false when the sum does not fit in 64 bits.
inline bool CheckedAdd(int64_t a, int64_t b, int64_t* result)
{
#if defined(__GNUC__) || defined(__clang__)
    return !__builtin_add_overflow(a, b, result);
#else
    if ((b > 0 && a > std::numeric_limits<int64_t>::max() - b)
        || (b < 0 && a < std::numeric_limits<int64_t>::min() - b))
        return false;
    *result = a + b;
    return true;
#endif
}

}  // namespace zel::detail
