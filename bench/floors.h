// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What writing a picture costs at the least, the floors the paints are judged against: every
// pixel of the rows set with aligned 32-byte stores, with streaming stores (which skip the cache),
// with one 32-byte store per run of a given length (as a paint of runs that short must do at the
// least), each row copied from a row that stays in the first-level cache, and the first row
// copied into all the others by the processor's string copy. The stores are AVX2's where the
// compiler builds them (GCC and Clang on x86), else plain loops.

#include <algorithm>
#include <cstdint>
#include <cstring>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define ZEL_FLOORS_WIDE 1
#define ZEL_FLOORS_TARGET __attribute__((target("avx2")))
#else
#define ZEL_FLOORS_WIDE 0
#define ZEL_FLOORS_TARGET
#endif

namespace floors {

// The ways of writing a row that the floors time; Repeat is the whole picture at once.
enum class Store { Aligned, Streaming, Runs, Copy, Repeat };

// Writes count pixels of one row: from the first whole line of 64 bytes on, with aligned stores
// of one value, with streaming stores of it, or with a copy of from; the pixels
// before and after that one by one.
ZEL_FLOORS_TARGET inline void WriteRow(Store store, uint32_t* row, int64_t count,
                                       const uint32_t* from)
{
    int64_t i = 0;
    for (; i < count && (reinterpret_cast<uintptr_t>(row + i) & 63) != 0; ++i)
        row[i] = from[i];
#if ZEL_FLOORS_WIDE
    const __m256i value = _mm256_set1_epi32(int(from[0]));
    switch (store) {
    case Store::Aligned:
        for (; i + 16 <= count; i += 16) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(row + i), value);
            _mm256_store_si256(reinterpret_cast<__m256i*>(row + i + 8), value);
        }
        break;
    case Store::Streaming:
        for (; i + 16 <= count; i += 16) {
            _mm256_stream_si256(reinterpret_cast<__m256i*>(row + i), value);
            _mm256_stream_si256(reinterpret_cast<__m256i*>(row + i + 8), value);
        }
        break;
    case Store::Copy:
        for (; i + 16 <= count; i += 16) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 8));
            _mm256_store_si256(reinterpret_cast<__m256i*>(row + i), a);
            _mm256_store_si256(reinterpret_cast<__m256i*>(row + i + 8), b);
        }
        break;
    case Store::Runs:
    case Store::Repeat: break;
    }
#else
    (void)store;
#endif
    for (; i < count; ++i)
        row[i] = from[i];
}

// A row of runs `length` sixteenths of a pixel long, each written with the fewest 32-byte stores
// that cover it: one at its start and one for every eight pixels more, the last ending where the
// run ends; a run shorter than eight pixels is written over by the next.
ZEL_FLOORS_TARGET inline void WriteRuns(uint32_t* row, int64_t count, int64_t length,
                                        uint32_t pixel)
{
    int64_t at = 0;
#if ZEL_FLOORS_WIDE
    const __m256i value = _mm256_set1_epi32(int(pixel));
    if (length <= 128) {
        for (; (at >> 4) + 8 <= count; at += length)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + (at >> 4)), value);
    } else {
        for (; ((at + length) >> 4) + 8 <= count; at += length) {
            const int64_t from = at >> 4;
            const int64_t to = (at + length) >> 4;
            for (int64_t x = from; x < to - 8; x += 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), value);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + (to - 8)), value);
        }
    }
#endif
    for (int64_t x = at >> 4; x < count; ++x)
        row[x] = pixel;
}

// Rows 1..rows - 1 of count pixels, one after the other from first on, set to row 0: on x86 one
// string copy from each row to the next (as the instruction is defined, byte by byte from the
// start, so each row reads the one just written), elsewhere a copy a row.
inline void RepeatFirstRow(uint32_t* first, int64_t count, int64_t rows)
{
#if ZEL_FLOORS_WIDE
    void* to = first + count;
    const void* from = first;
    size_t bytes = size_t((rows - 1) * count) * sizeof(uint32_t);
    asm volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(bytes) : : "memory");
#else
    for (int64_t r = 1; r < rows; ++r)
        std::memcpy(first + r * count, first, size_t(count) * sizeof(uint32_t));
#endif
}

// Makes the streaming stores visible before the time is taken.
ZEL_FLOORS_TARGET inline void Fence()
{
#if ZEL_FLOORS_WIDE
    _mm_sfence();
#endif
}

}  // namespace floors
