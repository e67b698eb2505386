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

void RepeatPlain(uint32_t* first, int64_t count, int64_t stride, int64_t rows)
{
    for (int64_t r = 1; r < rows; ++r)
        CopyPlain(first + r * stride, first, count);
}

#if ZEL_HAS_WIDE_TARGET
// Rows that follow each other without a gap, and hold this many bytes or more, are written by
// one string copy from the first row to the second, which reads each row as the row before it
// is written: the processor writes whole lines without reading them first and moves on ahead
// of the copy, in the cache and in memory alike (1.1 to 1.2x a memset at 1920x1080 and
// 3840x2160, against 1.3 and 1.6x for plain stores). For a picture that the second-level cache
// holds, the copies with plain stores are quicker.
constexpr int64_t kStringCopyFrom = 512 * 1024;

ZEL_WIDE_TARGET void RepeatWide(uint32_t* first, int64_t count, int64_t stride, int64_t rows)
{
    if (stride == count && (rows - 1) * count * int64_t(sizeof(uint32_t)) >= kStringCopyFrom) {
        void* to = first + count;
        const void* from = first;
        size_t bytes = size_t((rows - 1) * count) * sizeof(uint32_t);
        // Byte by byte from the start, as the instruction is defined: each row copies the one
        // before, which the copy has just written.
        asm volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(bytes) : : "memory");
        return;
    }
    for (int64_t r = 1; r < rows; ++r)
        CopyWide(first + r * stride, first, count);
}
#else
void RepeatWide(uint32_t* first, int64_t count, int64_t stride, int64_t rows)
{
    RepeatPlain(first, count, stride, rows);
}
#endif

// Each pixel's copies in turn: those of the first that lie within to, then whole ones, then
// those of the last that do.
void WidenPlain(uint32_t* to, int64_t count, const uint32_t* from, int64_t skip, int64_t scale)
{
    int64_t k = 0;
    if (skip > 0) {
        for (int64_t c = skip; c < scale && k < count; ++c)
            to[k++] = *from;
        ++from;
    }
    for (; k + scale <= count; k += scale, ++from)
        for (int64_t c = 0; c < scale; ++c)
            to[k + c] = *from;
    for (; k < count; ++k)
        to[k] = *from;
}

#if ZEL_HAS_WIDE_TARGET
// At scale 2, eight pixels at a time made sixteen.
ZEL_WIDE_TARGET void WidenWide(uint32_t* to, int64_t count, const uint32_t* from, int64_t skip,
                               int64_t scale)
{
    if (scale != 2) {
        WidenPlain(to, count, from, skip, scale);
        return;
    }
    int64_t k = 0;
    if (skip > 0 && count > 0)
        to[k++] = *from++;
    const __m256i low = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i high = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    for (; k + 16 <= count; k += 16, from += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k),
                            _mm256_permutevar8x32_epi32(pixels, low));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k + 8),
                            _mm256_permutevar8x32_epi32(pixels, high));
    }
    WidenPlain(to + k, count - k, from, 0, 2);
}
#else
void WidenWide(uint32_t* to, int64_t count, const uint32_t* from, int64_t skip, int64_t scale)
{
    WidenPlain(to, count, from, skip, scale);
}
#endif

}  // namespace

void RepeatRow(uint32_t* first, int64_t count, int64_t stride, int64_t rows)
{
    detail::ChosenVersion(RepeatPlain, RepeatWide)(first, count, stride, rows);
}

void CopyWidened(uint32_t* to, int64_t count, const uint32_t* from, int64_t skip, int64_t scale)
{
    detail::ChosenVersion(WidenPlain, WidenWide)(to, count, from, skip, scale);
}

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
