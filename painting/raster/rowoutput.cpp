// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "rowoutput_p.h"
#include <zel/private/widestores_p.h>

#include <array>
#include <cwchar>

#if ZEL_HAS_WIDE_TARGET
#include <immintrin.h>
#endif

namespace zel::raster {

namespace {

// From this many pixels on (8 KiB) the C library copies with the processor's string copy, which
// writes memory without reading it first: worth it for a picture too large for the cache, which
// such rows mostly belong to, and slower than plain stores for one the cache holds.
constexpr int64_t kLibraryCopyFrom = 2048;

void CopyPlain(uint32_t* to, const uint32_t* from, int64_t count)
{
    std::memcpy(to, from, size_t(count) * sizeof(uint32_t));
}

#if ZEL_HAS_WIDE_TARGET
// Up to a line's start pixel by pixel, then whole lines of 64 bytes with aligned stores, then the
// rest.
ZEL_WIDE_TARGET void CopyWide(uint32_t* to, const uint32_t* from, int64_t count)
{
    if (count >= kLibraryCopyFrom) {
        CopyPlain(to, from, count);
        return;
    }
    int64_t i = 0;
    for (; i < count && (reinterpret_cast<uintptr_t>(to + i) & 63) != 0; ++i)
        to[i] = from[i];
    for (; i + 16 <= count; i += 16) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 8));
        _mm256_store_si256(reinterpret_cast<__m256i*>(to + i), a);
        _mm256_store_si256(reinterpret_cast<__m256i*>(to + i + 8), b);
    }
    for (; i < count; ++i)
        to[i] = from[i];
}
#else
void CopyWide(uint32_t* to, const uint32_t* from, int64_t count) { CopyPlain(to, from, count); }
#endif

}  // namespace

void CopyRun(uint32_t* to, const uint32_t* from, int64_t count)
{
    detail::ChosenVersion(CopyPlain, CopyWide)(to, from, count);
}

// Long runs go to the C library's tuned fill of 32-bit units where its wide character is one
// (the library sees only bytes to set). Short ones are written in blocks of four: one at each
// end, overlapping, and aligned ones between, which never straddle a cache line.
void FillRun(uint32_t* first, int64_t count, uint32_t pixel)
{
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
        if (count >= 64) {
            std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel),
                         size_t(count));
            return;
        }
    }
    if (count < 4) {
        for (int64_t i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    const std::array<uint32_t, 4> block{pixel, pixel, pixel, pixel};
    uint32_t* const last = first + count - 4;
    std::memcpy(first, block.data(), sizeof block);
    const auto aligned =
        (reinterpret_cast<uintptr_t>(first) + sizeof block) & ~uintptr_t(sizeof block - 1);
    for (auto* p = reinterpret_cast<uint32_t*>(aligned); p < last; p += 4)
        std::memcpy(p, block.data(), sizeof block);
    std::memcpy(last, block.data(), sizeof block);
}

}  // namespace zel::raster
