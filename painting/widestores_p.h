// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Rows written with wide stores where the processor has them, chosen at run time. Code that
// writes rows is built twice: the plain version, for any processor, and with GCC or Clang on x86
// a wide one marked ZEL_WIDE_TARGET (the target attribute, for AVX2), which is used when
// HasWideStores() (__builtin_cpu_supports) says the processor runs it; ChosenVersion picks one.
// The steps that gain from wider registers still are built a third time, as the widest version
// (ZEL_WIDEST_TARGET, AVX-512), used where HasWidestStores() says the processor runs that.
// A function both versions build in is ZEL_INLINE_EVERYWHERE; arrays marked ZEL_APART overlap no
// other, so loops over them can run many elements at a time; StoreBlocks writes pixels a block at a
// time (GCC's vector types). With another compiler only the plain version exists, built from plain
// loops.

#include <zel/private/zelpainting_tests_export_p.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define ZEL_HAS_WIDE_TARGET 1
#define ZEL_WIDE_TARGET __attribute__((target("avx2")))
#define ZEL_WIDEST_TARGET __attribute__((target("avx2,avx512f")))
#else
#define ZEL_HAS_WIDE_TARGET 0
#define ZEL_WIDE_TARGET
#define ZEL_WIDEST_TARGET
#endif

#if defined(__GNUC__) || defined(__clang__)
#define ZEL_INLINE_EVERYWHERE __attribute__((always_inline)) inline
#define ZEL_APART __restrict
#else
#define ZEL_INLINE_EVERYWHERE inline
#define ZEL_APART
#endif

namespace zel::detail {

// False also where the environment names ZEL_NO_WIDE_STORES, so that the plain version can be
// run and tested on any machine (as QT_NO_CPU_FEATURE does for Qt's own).
inline bool HasWideStores()
{
#if ZEL_HAS_WIDE_TARGET
    static const bool has = std::getenv("ZEL_NO_WIDE_STORES") == nullptr
                            && (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    return has;
#else
    return false;
#endif
}

// The same for the widest version, false also where the environment names
// ZEL_NO_WIDEST_STORES (the wide version then runs where the processor has it).
inline bool HasWidestStores()
{
#if ZEL_HAS_WIDE_TARGET
    static const bool has = HasWideStores() && std::getenv("ZEL_NO_WIDEST_STORES") == nullptr
                            && __builtin_cpu_supports("avx512f") != 0;
    return has;
#else
    return false;
#endif
}

// Which version runs: the one chosen for the processor, or, from a test's call to Use on, for
// every paint after it, the one the test asks for. The wide and the widest version are only used
// where the processor runs them: asked for elsewhere, Use changes nothing and returns false.
// Where the widest is in use, so is the wide version of what has no widest one.
struct ZEL_PAINTING_TESTS_EXPORT StoreVersions {
    enum class Version : int { Chosen, Plain, Wide, Widest };
    static bool Use(Version version);
    static bool WideInUse();
    static bool WidestInUse();
};

// The wide version of a function where it is in use, else the plain one.
template <typename Function>
Function ChosenVersion(Function plain, Function wide)
{
    return StoreVersions::WideInUse() ? wide : plain;
}

// The widest version where it is in use, else the wide one where that is, else the plain one.
template <typename Function>
Function ChosenVersion(Function plain, Function wide, Function widest)
{
    return StoreVersions::WidestInUse() ? widest : ChosenVersion(plain, wide);
}

// Sets Block pixels from at on to pixel.
template <int Block>
ZEL_INLINE_EVERYWHERE void StoreBlock(uint32_t* at, uint32_t pixel)
{
#if defined(__GNUC__) || defined(__clang__)
    typedef uint32_t Pixels __attribute__((vector_size(Block * sizeof(uint32_t))));
    const Pixels block = Pixels{} + pixel;
    std::memcpy(at, &block, sizeof block);
#else
    for (int i = 0; i < Block; ++i)
        at[i] = pixel;
#endif
}

// Sets pixels from..to - 1 to pixel in whole blocks of Block, at least one: a run shorter than a
// block has pixels written past to, as many as Block - 1. A longer run ends in a block that
// overlaps the one before and ends at to; from two blocks on, the count of blocks between is
// worked out.
template <int Block>
ZEL_INLINE_EVERYWHERE void StoreBlocks(uint32_t* row, int64_t from, int64_t to, uint32_t pixel)
{
    StoreBlock<Block>(row + from, pixel);
    if (to - from <= Block)
        return;
    StoreBlock<Block>(row + (to - Block), pixel);
    for (int64_t x = from + Block; x < to - Block; x += Block)
        StoreBlock<Block>(row + x, pixel);
}

// The same as StoreBlocks with no branch for a run of up to two blocks, which the rows of rings
// and strips nearly all are: a block at from and one that ends at to, or at from again for a
// shorter run.
template <int Block>
ZEL_INLINE_EVERYWHERE void StoreRun(uint32_t* row, int64_t from, int64_t to, uint32_t pixel)
{
    StoreBlock<Block>(row + from, pixel);
    StoreBlock<Block>(row + std::max(from, to - Block), pixel);
    for (int64_t x = from + Block; x < to - Block; x += Block)
        StoreBlock<Block>(row + x, pixel);
}

// StoreRun from the other end: a block that ends at to, and one at from or, for a run shorter
// than a block, that same one again; such a run has pixels written before from, as many as
// Block - 1.
template <int Block>
ZEL_INLINE_EVERYWHERE void StoreRunBefore(uint32_t* row, int64_t from, int64_t to, uint32_t pixel)
{
    StoreBlock<Block>(row + (to - Block), pixel);
    StoreBlock<Block>(row + std::min(from, to - Block), pixel);
    for (int64_t x = from + Block; x < to - Block; x += Block)
        StoreBlock<Block>(row + x, pixel);
}

}  // namespace zel::detail
