// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "rings_p.h"
#include "rowoutput_p.h"
#include <zel/private/integers_p.h>
#include <zel/private/widestores_p.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#if ZEL_HAS_WIDE_TARGET
#include <immintrin.h>
#endif

namespace zel::raster {

namespace {

// Sides under this keep every product of a ring's test below 2^62, and centres within this keep
// every column in 32 bits.
constexpr uint64_t kSideLimit = uint64_t(1) << 15;
constexpr int64_t kCentreLimit = int64_t(1) << 28;
constexpr size_t kMostBeneath = 4;
// The first pixel of a ring on a row it does not meet: right of every column.
constexpr int32_t kNone = INT32_MAX;
// Rings are worked out this many at a time in the wide version, twice as many in the widest; the
// tables hold whole groups of the widest, filled up with rings of no height, which meet no row.
constexpr size_t kLanes = 8;
constexpr size_t kGroup = 2 * kLanes;
// Room in the row buffer for blocks written past the rings' last column.
constexpr int64_t kSpare = 32;
// The step from one row's marks to the next one's (see LeftHalfWide).
constexpr int32_t kEpoch = 1 << 16;

// The rings side by side, in drawing order, about the centre they share.
struct Rings {
    size_t Padded = 0;
    int32_t SumX = 0;
    const int32_t* Height = nullptr;
    const int32_t* HeightSquared = nullptr;
    const int32_t* WidthSquared = nullptr;
    // Width / height.
    const float* Ratio = nullptr;
};

// The first pixel shown by a ring of half width m (in doubled columns), or kNone. As
// EllipseWalk::SpanOf has it, the span runs over the values of the parity of sumX + 1 in [-m, m]:
// the pixels from (sumX - m) / 2, rounded down, to sumX less that; none for m = 0 and an even sumX.
ZEL_INLINE_EVERYWHERE int32_t FirstOf(int32_t m, int32_t sumX)
{
    const int32_t first = (sumX - m) >> 1;
    return 2 * first < sumX ? first : kNone;
}

// Each ring's first pixel on the rows at doubled distance d = |2y + 1 - sumY| from the centre,
// kNone where it does not reach them: the largest m with m²·B² <= A²·(B² - d²) gives the span,
// as EllipseWalk has it. A square root gives m to within one; the products make it exact.
void FirstsPlain(const Rings& rings, int32_t distance, int32_t* first)
{
    const int64_t dd = int64_t(distance) * distance;
    for (size_t g = 0; g < rings.Padded; ++g) {
        const int64_t b = rings.Height[g];
        if (b <= distance) {
            first[g] = kNone;
            continue;
        }
        const int64_t rest = rings.HeightSquared[g] - dd;
        const int64_t limit = rings.WidthSquared[g] * rest;
        auto m = int64_t(std::sqrt(double(rest)) * double(rings.Ratio[g]));
        while ((m + 1) * b * ((m + 1) * b) <= limit)
            ++m;
        while (m * b * (m * b) > limit)
            --m;
        first[g] = FirstOf(int32_t(m), rings.SumX);
    }
}

// Each ring's bound on the row: the least first pixel of it and of every ring drawn after it.
// From the bound of a ring to the next ring's, the ring shows; the bounds never decrease. Where
// the first pixels already do not, they are the bounds, and stay where they are.
const int32_t* BoundsPlain(const int32_t* first, int32_t* bound, size_t count)
{
    bool ordered = true;
    for (size_t g = 0; g < count; ++g)
        ordered &= first[g] <= first[g + 1];
    if (ordered)
        return first;
    int32_t least = kNone;
    for (size_t g = count; g-- > 0;) {
        least = std::min(least, first[g]);
        bound[g] = least;
    }
    return bound;
}

// A row of the rings written in blocks of eight pixels, straight into the rows it goes to: the
// wide version's way for a row whose rings span 32 pixels or more, all within the rows' memory.
struct BlockRow {
    // The rings' bounds, kNone after the last, and their pixels, ring g's at Pixel[g + 1], with 16
    // to spare after them.
    const int32_t* Bound;
    const uint32_t* Pixel;
    // Column x at Marks[x - MarkBase]; what the rows before left there is older than Epoch.
    int32_t* Marks;
    int64_t MarkBase;
    int32_t Epoch;
    int64_t SumX;
    // The last column of the row's left half.
    int64_t Centre;
    // Column x at First[x - Base] and, unless nullptr, at Second[x - Base].
    uint32_t* First;
    uint32_t* Second;
    int64_t Base;
};

// How far into a block of Block pixels of First's memory column x lies.
template <int Block>
ZEL_INLINE_EVERYWHERE int64_t IntoBlock(const BlockRow& r, int64_t x)
{
    return int64_t((reinterpret_cast<uintptr_t>(r.First + (x - r.Base)) / sizeof(uint32_t))
                   & (Block - 1));
}

#if ZEL_HAS_WIDE_TARGET

ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE __m256i Load(const int32_t* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE void Store(int32_t* at, __m256i value)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value);
}

// FirstsPlain, eight rings at a time. The estimate from single precision is within 0.007 of the
// true root (the relative error of four roundings, on a root below 2^15), so rounded to the
// nearest whole number it is m or m + 1, and the square m1²·B² against A²·(B² - d²) tells which.
ZEL_WIDE_TARGET void FirstsWide(const Rings& rings, int32_t distance, int32_t* first)
{
    const __m256i d = _mm256_set1_epi32(distance);
    const __m256i dd = _mm256_set1_epi32(distance * distance);
    const __m256i sumX = _mm256_set1_epi32(rings.SumX);
    const __m256i none = _mm256_set1_epi32(kNone);
    const __m256i zero = _mm256_setzero_si256();
    for (size_t g = 0; g < rings.Padded; g += kLanes) {
        const __m256i b = Load(rings.Height + g);
        const __m256i covered = _mm256_cmpgt_epi32(b, d);
        if (_mm256_testz_si256(covered, covered)) {
            Store(first + g, none);
            continue;
        }
        const __m256i rest =
            _mm256_max_epi32(_mm256_sub_epi32(Load(rings.HeightSquared + g), dd), zero);
        const __m256 root = _mm256_sqrt_ps(_mm256_cvtepi32_ps(rest));
        const __m256i m1 =
            _mm256_cvtps_epi32(_mm256_mul_ps(root, _mm256_loadu_ps(rings.Ratio + g)));
        const __m256i mb = _mm256_mullo_epi32(m1, b);
        const __m256i aa = Load(rings.WidthSquared + g);
        // The 64-bit products of the even lanes, and of the odd ones moved down; each comparison
        // is -1 where the square is over the limit.
        const __m256i limitEven = _mm256_mul_epu32(aa, rest);
        const __m256i limitOdd =
            _mm256_mul_epu32(_mm256_srli_epi64(aa, 32), _mm256_srli_epi64(rest, 32));
        const __m256i mbOdd = _mm256_srli_epi64(mb, 32);
        const __m256i overEven = _mm256_cmpgt_epi64(_mm256_mul_epu32(mb, mb), limitEven);
        const __m256i overOdd = _mm256_cmpgt_epi64(_mm256_mul_epu32(mbOdd, mbOdd), limitOdd);
        const __m256i over = _mm256_blend_epi32(overEven, _mm256_slli_epi64(overOdd, 32), 0xAA);
        const __m256i m = _mm256_add_epi32(m1, over);
        const __m256i f = _mm256_srai_epi32(_mm256_sub_epi32(sumX, m), 1);
        const __m256i shown =
            _mm256_and_si256(covered, _mm256_cmpgt_epi32(sumX, _mm256_add_epi32(f, f)));
        Store(first + g, _mm256_blendv_epi8(none, f, shown));
    }
}

// BoundsPlain, eight at a time: whether the first pixels are in order, and where not, from the
// last group of eight on, within a group the least of each lane and the lanes after it in three
// steps (a lane past the last takes the last, which is among them), then the least of the groups
// after.
ZEL_WIDE_TARGET const int32_t* BoundsWide(const int32_t* first, int32_t* bound, size_t count)
{
    __m256i disorder = _mm256_setzero_si256();
    for (size_t g = 0; g < count; g += kLanes)
        disorder =
            _mm256_or_si256(disorder, _mm256_cmpgt_epi32(Load(first + g), Load(first + g + 1)));
    if (_mm256_testz_si256(disorder, disorder))
        return first;
    const __m256i by1 = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7);
    const __m256i by2 = _mm256_setr_epi32(2, 3, 4, 5, 6, 7, 7, 7);
    const __m256i by4 = _mm256_setr_epi32(4, 5, 6, 7, 7, 7, 7, 7);
    __m256i after = _mm256_set1_epi32(kNone);
    for (size_t g = count; g > 0;) {
        g -= kLanes;
        __m256i v = Load(first + g);
        v = _mm256_min_epi32(v, _mm256_permutevar8x32_epi32(v, by1));
        v = _mm256_min_epi32(v, _mm256_permutevar8x32_epi32(v, by2));
        v = _mm256_min_epi32(v, _mm256_permutevar8x32_epi32(v, by4));
        v = _mm256_min_epi32(v, after);
        Store(bound + g, v);
        after = _mm256_permutevar8x32_epi32(v, _mm256_setzero_si256());
    }
    return bound;
}

// The pixels of eight lanes' marks, which hold one epoch and rings' numbers from 1 (the rings'
// pixels from pixel[1] on): from a window of the rings' pixels where the numbers lie within 16 of
// the first lane's.
ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE __m256i PixelsOf(__m256i mark, const uint32_t* pixel)
{
    const __m256i offset =
        _mm256_sub_epi32(mark, _mm256_broadcastd_epi32(_mm256_castsi256_si128(mark)));
    const uint32_t* const window = pixel + (_mm256_cvtsi256_si32(mark) & 0xFFFF);
    const __m256i pixels = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window)), offset);
    const __m256i beyond = _mm256_cmpgt_epi32(offset, _mm256_set1_epi32(7));
    if (_mm256_testz_si256(beyond, beyond))
        return pixels;
    const __m256i far = _mm256_cmpgt_epi32(offset, _mm256_set1_epi32(15));
    if (!_mm256_testz_si256(far, far))
        return _mm256_i32gather_epi32(reinterpret_cast<const int*>(pixel),
                                      _mm256_and_si256(mark, _mm256_set1_epi32(0xFFFF)), 4);
    const __m256i next = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window + 8)), offset);
    return _mm256_blendv_epi8(pixels, next, beyond);
}

// Columns x..x + 7 of the left half: each column's ring is the last whose mark lies at or left of
// it, the greatest mark so far taken across the lanes (within each half, then from the low half
// to the high one) and over the blocks before in after, which moves on to the greatest mark up to
// the column lastLane of the block, where the next block starts. Written into the rows.
ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE void LeftBlock(const BlockRow& r, int64_t x, __m256i& after,
                                                     __m256i lastLane)
{
    __m256i v = Load(r.Marks + (x - r.MarkBase));
    v = _mm256_max_epi32(v, _mm256_slli_si256(v, 4));
    v = _mm256_max_epi32(v, _mm256_slli_si256(v, 8));
    v = _mm256_max_epi32(v,
                         _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 1, 2, 3, 3, 3, 3, 3)));
    const __m256i last = _mm256_permutevar8x32_epi32(v, lastLane);
    v = _mm256_max_epi32(v, after);
    after = _mm256_max_epi32(after, last);
    const __m256i pixels = PixelsOf(v, r.Pixel);
    Store(reinterpret_cast<int32_t*>(r.First + (x - r.Base)), pixels);
    if (r.Second)
        Store(reinterpret_cast<int32_t*>(r.Second + (x - r.Base)), pixels);
}

// Columns x..x + 7 of the right half: the left half's mirror image, read back from the first row.
// Every column it reads lies at or left of the centre, every one it writes at or right of the
// centre's mirror image, so the right half never reads what it has written but for a centre
// column of its own, which is its own mirror image.
ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE void RightBlock(const BlockRow& r, int64_t x)
{
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i pixels = _mm256_permutevar8x32_epi32(
        Load(reinterpret_cast<const int32_t*>(r.First + (r.SumX - 8 - x - r.Base))), reverse);
    Store(reinterpret_cast<int32_t*>(r.First + (x - r.Base)), pixels);
    if (r.Second)
        Store(reinterpret_cast<int32_t*>(r.Second + (x - r.Base)), pixels);
}

// The row's left half from its first column to the centre, from the marks of its bounds (each
// ring's number with the row's epoch above it): a block at the first column and then blocks where
// First's memory is aligned to them, the last reaching past the centre.
ZEL_WIDE_TARGET void LeftHalfWide(const BlockRow& row)
{
    const BlockRow r = row;
    const int64_t left = r.Bound[0];
    __m256i after = _mm256_setzero_si256();
    const int64_t step = 8 - IntoBlock<8>(r, left);
    LeftBlock(r, left, after, _mm256_set1_epi32(int32_t(step - 1)));
    const __m256i seven = _mm256_set1_epi32(7);
    for (int64_t x = left + step; x <= r.Centre; x += 8)
        LeftBlock(r, x, after, seven);
}

// The right half, mirrored from the left half, from its last block in (the blocks
// aligned as in the left half), which writes the columns past the centre again.
ZEL_WIDE_TARGET void RightHalfWide(const BlockRow& row)
{
    const BlockRow r = row;
    const int64_t right = r.SumX - r.Bound[0];
    const int64_t mirrorFrom = r.SumX - 1 - r.Centre;
    RightBlock(r, right - 8);
    for (int64_t x = right - 8 - IntoBlock<8>(r, right - 8); x > mirrorFrom; x -= 8)
        RightBlock(r, x);
    RightBlock(r, mirrorFrom);
}

#endif

#if ZEL_HAS_WIDE_TARGET

// GCC 12 takes the undefined values some AVX-512 intrinsics start from for uninitialised ones.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

ZEL_WIDEST_TARGET ZEL_INLINE_EVERYWHERE __m512i Load16(const void* at)
{
    return _mm512_loadu_si512(at);
}

ZEL_WIDEST_TARGET ZEL_INLINE_EVERYWHERE void Store16(void* at, __m512i value)
{
    _mm512_storeu_si512(at, value);
}

// FirstsWide, sixteen rings at a time.
ZEL_WIDEST_TARGET void FirstsWidest(const Rings& rings, int32_t distance, int32_t* first)
{
    const __m512i d = _mm512_set1_epi32(distance);
    const __m512i dd = _mm512_set1_epi32(distance * distance);
    const __m512i sumX = _mm512_set1_epi32(rings.SumX);
    const __m512i none = _mm512_set1_epi32(kNone);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i all = _mm512_set1_epi32(-1);
    for (size_t g = 0; g < rings.Padded; g += kGroup) {
        const __m512i b = Load16(rings.Height + g);
        const __mmask16 covered = _mm512_cmpgt_epi32_mask(b, d);
        if (covered == 0) {
            Store16(first + g, none);
            continue;
        }
        const __m512i rest =
            _mm512_max_epi32(_mm512_sub_epi32(Load16(rings.HeightSquared + g), dd), zero);
        const __m512 root = _mm512_sqrt_ps(_mm512_cvtepi32_ps(rest));
        const __m512i m1 =
            _mm512_cvtps_epi32(_mm512_mul_ps(root, _mm512_loadu_ps(rings.Ratio + g)));
        const __m512i mb = _mm512_mullo_epi32(m1, b);
        const __m512i aa = Load16(rings.WidthSquared + g);
        // The 64-bit products of the even lanes, and of the odd ones moved down; each comparison
        // made -1 in the lanes where the square is over the limit.
        const __m512i limitEven = _mm512_mul_epu32(aa, rest);
        const __m512i limitOdd =
            _mm512_mul_epu32(_mm512_srli_epi64(aa, 32), _mm512_srli_epi64(rest, 32));
        const __m512i mbOdd = _mm512_srli_epi64(mb, 32);
        const __m512i overEven = _mm512_maskz_mov_epi64(
            _mm512_cmpgt_epi64_mask(_mm512_mul_epu32(mb, mb), limitEven), all);
        const __m512i overOdd = _mm512_maskz_mov_epi64(
            _mm512_cmpgt_epi64_mask(_mm512_mul_epu32(mbOdd, mbOdd), limitOdd), all);
        const __m512i over =
            _mm512_mask_blend_epi32(0xAAAA, overEven, _mm512_slli_epi64(overOdd, 32));
        const __m512i m = _mm512_add_epi32(m1, over);
        const __m512i f = _mm512_srai_epi32(_mm512_sub_epi32(sumX, m), 1);
        const __mmask16 shown = covered & _mm512_cmpgt_epi32_mask(sumX, _mm512_add_epi32(f, f));
        Store16(first + g, _mm512_mask_blend_epi32(shown, none, f));
    }
}

// PixelsOf for sixteen lanes, from a window of 32 of the rings' pixels.
ZEL_WIDEST_TARGET ZEL_INLINE_EVERYWHERE __m512i PixelsOf16(__m512i mark, const uint32_t* pixel)
{
    const __m128i low = _mm512_castsi512_si128(mark);
    const __m512i offset = _mm512_sub_epi32(mark, _mm512_broadcastd_epi32(low));
    if (_mm512_cmpgt_epi32_mask(offset, _mm512_set1_epi32(31)) != 0)
        return _mm512_i32gather_epi32(_mm512_and_si512(mark, _mm512_set1_epi32(0xFFFF)), pixel, 4);
    const uint32_t* const window = pixel + (_mm_cvtsi128_si32(low) & 0xFFFF);
    return _mm512_permutex2var_epi32(Load16(window), offset, Load16(window + 16));
}

// LeftBlock for columns x..x + 15: the greatest mark so far across the lanes in four steps, each
// lane taking the one 1, 2, 4 and 8 lanes before it.
ZEL_WIDEST_TARGET ZEL_INLINE_EVERYWHERE void LeftBlock16(const BlockRow& r, int64_t x,
                                                         __m512i& after, __m512i lastLane)
{
    const __m512i zero = _mm512_setzero_si512();
    __m512i v = Load16(r.Marks + (x - r.MarkBase));
    v = _mm512_max_epi32(v, _mm512_alignr_epi32(v, zero, 15));
    v = _mm512_max_epi32(v, _mm512_alignr_epi32(v, zero, 14));
    v = _mm512_max_epi32(v, _mm512_alignr_epi32(v, zero, 12));
    v = _mm512_max_epi32(v, _mm512_alignr_epi32(v, zero, 8));
    const __m512i last = _mm512_permutexvar_epi32(lastLane, v);
    v = _mm512_max_epi32(v, after);
    after = _mm512_max_epi32(after, last);
    const __m512i pixels = PixelsOf16(v, r.Pixel);
    Store16(r.First + (x - r.Base), pixels);
    if (r.Second)
        Store16(r.Second + (x - r.Base), pixels);
}

ZEL_WIDEST_TARGET ZEL_INLINE_EVERYWHERE void RightBlock16(const BlockRow& r, int64_t x)
{
    const __m512i reverse = _mm512_setr_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i pixels =
        _mm512_permutexvar_epi32(reverse, Load16(r.First + (r.SumX - 16 - x - r.Base)));
    Store16(r.First + (x - r.Base), pixels);
    if (r.Second)
        Store16(r.Second + (x - r.Base), pixels);
}

// LeftHalfWide in blocks of sixteen, which aligned are whole lines of 64 bytes.
ZEL_WIDEST_TARGET void LeftHalfWidest(const BlockRow& row)
{
    const BlockRow r = row;
    const int64_t left = r.Bound[0];
    __m512i after = _mm512_setzero_si512();
    const int64_t step = 16 - IntoBlock<16>(r, left);
    LeftBlock16(r, left, after, _mm512_set1_epi32(int32_t(step - 1)));
    const __m512i fifteen = _mm512_set1_epi32(15);
    for (int64_t x = left + step; x <= r.Centre; x += 16)
        LeftBlock16(r, x, after, fifteen);
}

ZEL_WIDEST_TARGET void RightHalfWidest(const BlockRow& row)
{
    const BlockRow r = row;
    const int64_t right = r.SumX - r.Bound[0];
    const int64_t mirrorFrom = r.SumX - 1 - r.Centre;
    RightBlock16(r, right - 16);
    for (int64_t x = right - 16 - IntoBlock<16>(r, right - 16); x > mirrorFrom; x -= 16)
        RightBlock16(r, x);
    RightBlock16(r, mirrorFrom);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif

// The steps that each version does its own way; the plain version has no blocks.
struct Steps {
    void (*Firsts)(const Rings&, int32_t, int32_t*);
    const int32_t* (*Bounds)(const int32_t*, int32_t*, size_t);
    void (*LeftHalf)(const BlockRow&);
    void (*RightHalf)(const BlockRow&);
    // The widest rings, on average over a row's half, that the row is written in blocks for:
    // blocks cost by the pixel, runs by the ring, and wider blocks take more pixels a step.
    int64_t BlocksUpTo;
};

// The rows of the rings and of the ellipses beneath them. A row of the rings is written straight
// into the rows it goes to where the sink lends them and they hold all of it, else into a row
// of its own (column x at RingRow[x - base], or at RingBlocks[x - base] where it is written in
// blocks) and copied from there.
class RingPainter {
public:
    RingPainter(std::span<EllipseWalk> beneath, std::span<EllipseWalk> lower, const Rings& rings,
                int32_t sumY, int64_t base, const Area& area, RowSink& sink, Scratch& scratch)
        : FUpper(beneath),
          FLower(lower),
          FRings(rings),
          FSumY(sumY),
          FBase(base),
          FCentre((int64_t(rings.SumX) - 1) >> 1),
          FArea(area),
          FSink(sink),
          FScratch(scratch)
    {
        for (size_t g = 0; g < rings.Padded; ++g)
            FTallest = std::max<int64_t>(FTallest, rings.Height[g]);
        // A mark holds a ring's number in its low 16 bits, the epoch above them: at most one row
        // in two of the rings is written, fewer than 2^14 epochs.
        FBlocks = rings.Padded < 0xFFFF;
    }

    // The rows top..bottom - 1. Rows at or above the rings' centre are worked out for
    // themselves, each with its mirror image below: row u stands for rows u and sumY - 1 - u.
    // The rows stood for are taken from the top down, so that the walks of the ellipses beneath
    // move on from row to row, those of the rows below the centre from the bottom up.
    template <int Block>
    ZEL_INLINE_EVERYWHERE void Paint(int64_t top, int64_t bottom, const Steps& steps)
    {
        const int64_t centre = detail::FloorDiv<int64_t>(FSumY - 1, 2);
        FUpperRows = {top, std::min(bottom, centre + 1)};
        const int64_t lowerFrom = std::max(top, centre + 1);
        FLowerRows = {FSumY - bottom, FSumY - lowerFrom};
        const auto [a, b] = FUpperRows;
        const auto [c, d] = FLowerRows;
        if (a >= b) {
            PaintStanding<Block>(c, d, steps);
        } else if (c >= d) {
            PaintStanding<Block>(a, b, steps);
        } else if (std::max(a, c) <= std::min(b, d)) {
            PaintStanding<Block>(std::min(a, c), std::max(b, d), steps);
        } else {
            PaintStanding<Block>(std::min(a, c), std::min(b, d), steps);
            PaintStanding<Block>(std::max(a, c), std::max(b, d), steps);
        }
    }

private:
    struct Rows {
        int64_t From;
        int64_t End;
        bool Has(int64_t y) const { return From <= y && y < End; }
    };

    // What a row u stands for needs: its rows (other is y where there is one alone), the rings'
    // first pixels and bounds on them (none where no ring reaches them), and the memory the
    // rows are written into in blocks, column x at Rows[i][x - Base]: the rows' own, or where
    // the sink lends none, the block row, from which they are copied.
    struct Standing {
        int64_t U = 0;
        bool Upper = false;
        int64_t Y = 0;
        int64_t Other = 0;
        const int32_t* First = nullptr;
        const int32_t* Bound = nullptr;
        uint32_t* Rows[2] = {nullptr, nullptr};
        int64_t Base = 0;
        bool Copied = false;
        int32_t Epoch = 0;
    };

    // The first row from u on that stands for a row of the area.
    int64_t NextStanding(int64_t u, int64_t end) const
    {
        while (u < end && !FUpperRows.Has(u) && !FLowerRows.Has(u))
            ++u;
        return u;
    }

    // The rows stood for from..end - 1 in turn, the rings' bounds on each worked out in one of two
    // sets of arrays while the other's row is written. A row written in blocks has the marks of
    // its bounds laid down before the right half of the row before it is written, so that they
    // are in memory by the time its left half reads them.
    template <int Block>
    ZEL_INLINE_EVERYWHERE void PaintStanding(int64_t from, int64_t end, const Steps& steps)
    {
        Standing stood[2];
        int64_t u = NextStanding(from, end);
        if (u >= end)
            return;
        Prepare(stood[0], u, 0, steps);
        for (int i = 0;; i ^= 1) {
            Standing& now = stood[i];
            Standing& next = stood[i ^ 1];
            u = NextStanding(now.U + 1, end);
            FLeft = now.Bound ? now.Bound[0] : 0;
            FRight = now.Bound ? int64_t(FRings.SumX) - now.Bound[0] : 0;
            FFirst = now.First;
            if (now.Rows[0]) {
                if (now.Epoch == 0)
                    Mark(now);
                const BlockRow row = RowOf(now);
                steps.LeftHalf(row);
                if (u < end && Prepare(next, u, i ^ 1, steps))
                    Mark(next);
                steps.RightHalf(row);
                if (now.Copied) {
                    FSource = now.Rows[0];
                    FSourceBase = now.Base;
                }
                WriteRow(now.Y, true, now.Copied, now.Upper ? FUpper : FLower);
            } else {
                bool built = false;
                if (now.Bound) {
                    uint32_t* const memory =
                        FLeft >= FArea.Left && FRight <= FArea.Right ? FSink.Row(now.Y) : nullptr;
                    uint32_t* const target = memory ? memory : FScratch.RingRow.data();
                    FSource = target;
                    FSourceBase = memory ? FArea.Left : FBase;
                    Build<Block>(now.Bound, target, FSourceBase);
                    built = memory != nullptr;
                }
                WriteRow(now.Y, now.Bound != nullptr, !built, now.Upper ? FUpper : FLower);
                if (u < end)
                    Prepare(next, u, i ^ 1, steps);
            }
            if (now.Other != now.Y)
                WriteRow(now.Other, now.Bound != nullptr, !now.Rows[0] || now.Copied, FLower);
            if (u >= end)
                return;
        }
    }

    // Works out what row u stands for needs, in the set of arrays `set`; true where its rows are
    // written in blocks: the rings span 32 pixels or more, all within the area's columns, and
    // are no wider than the steps' BlocksUpTo pixels on each side on average. The blocks go
    // into the rows where the sink lends both, else into the block row, to be copied.
    ZEL_INLINE_EVERYWHERE bool Prepare(Standing& s, int64_t u, int set, const Steps& steps)
    {
        s.U = u;
        s.Upper = FUpperRows.Has(u);
        s.Y = s.Upper ? u : FSumY - 1 - u;
        s.Other = s.Upper && FLowerRows.Has(u) ? FSumY - 1 - u : s.Y;
        s.Bound = nullptr;
        s.Rows[0] = s.Rows[1] = nullptr;
        s.Copied = false;
        s.Epoch = 0;
        const int64_t distance = FSumY - 1 - 2 * u;
        if (distance >= FTallest)
            return false;
        const size_t stride = FScratch.RingFirst.size() / 2;
        int32_t* const first = FScratch.RingFirst.data() + set * stride;
        steps.Firsts(FRings, int32_t(distance), first);
        s.First = first;
        const int32_t* const bound =
            steps.Bounds(first, FScratch.RingBound.data() + set * stride, FRings.Padded);
        if (bound[0] == kNone)
            return false;
        s.Bound = bound;
        const int64_t left = bound[0];
        const int64_t right = int64_t(FRings.SumX) - left;
        if (!steps.LeftHalf || !FBlocks || right - left < 32 || left < FArea.Left
            || right > FArea.Right)
            return false;
        const auto shown = size_t(std::lower_bound(bound, bound + FRings.Padded, kNone) - bound);
        if (right - left > 2 * steps.BlocksUpTo * int64_t(shown))
            return false;
        uint32_t* const rows[2] = {FSink.Row(s.Y), s.Other != s.Y ? FSink.Row(s.Other) : nullptr};
        if (!rows[0]) {
            s.Rows[0] = FScratch.RingBlocks.data();
            s.Base = FBase;
            s.Copied = true;
            return true;
        }
        if (s.Other != s.Y && !rows[1])
            return false;
        s.Rows[0] = rows[0];
        s.Rows[1] = rows[1];
        s.Base = FArea.Left;
        return true;
    }

    // The marks of the row's bounds, with the next epoch: each ring's number from 1 at its bound.
    void Mark(Standing& s)
    {
        s.Epoch = FEpoch;
        FEpoch += kEpoch;
        int32_t* const marks = FScratch.RingMarks.data();
        for (size_t g = 0; s.Bound[g] != kNone; ++g)
            marks[s.Bound[g] - FBase] = s.Epoch | int32_t(g + 1);
    }

    BlockRow RowOf(const Standing& s)
    {
        return {s.Bound,
                FScratch.RingPixel.data(),
                FScratch.RingMarks.data(),
                FBase,
                s.Epoch,
                FRings.SumX,
                FCentre,
                s.Rows[0],
                s.Rows[1],
                s.Base};
    }

    // The rings' row from their bounds, column x at row[x - base]. Each ring shows left and
    // right of the rings after it, as two runs written in whole blocks from their outer ends:
    // what a block writes past its run lies within the ring's own span, which the rings after it
    // write again. Rings narrower than a block, which lie within the middle block, are written
    // pixel by pixel. Nothing outside the first ring's span is written.
    template <int Block>
    ZEL_INLINE_EVERYWHERE void Build(const int32_t* bound, uint32_t* row, int64_t base)
    {
        const uint32_t* const pixel = FScratch.RingPixel.data() + 1;
        const int64_t sumX = FRings.SumX;
        const int64_t centreEnd = FCentre + 1;
        size_t g = 0;
        for (; sumX - 2 * int64_t(bound[g]) >= Block; ++g) {
            const int64_t from = bound[g];
            const int64_t to = std::min<int64_t>(bound[g + 1], centreEnd);
            detail::StoreRun<Block>(row, from - base, to - base, pixel[g]);
            detail::StoreRunBefore<Block>(row, sumX - to - base, sumX - from - base, pixel[g]);
        }
        for (; bound[g] != kNone; ++g)
            std::fill(row + (bound[g] - base), row + (sumX - bound[g] - base), pixel[g]);
    }

    // Row y: the rings' pixels where rings holds, copied from where they were built unless copy
    // is false (they were built in the row), and the ellipses beneath them.
    void WriteRow(int64_t y, bool rings, bool copy, std::span<EllipseWalk> beneath)
    {
        RowOut out(FSink, FArea, y);
        // From the last drawn down: while what is drawn above an ellipse is one run of pixels,
        // the ellipse shows at most left and right of it.
        std::array<Span, 2 * kMostBeneath> runs;
        size_t count = 0;
        bool any = rings;
        int64_t left = FLeft;
        int64_t right = FRight;
        for (size_t j = beneath.size(); j-- > 0;) {
            const auto [first, end] = beneath[j].SpanAt(y);
            if (first >= end)
                continue;
            const uint32_t pixel = beneath[j].Pixel;
            if (!any) {
                runs[count++] = {first, end, pixel};
                left = first;
                right = end;
                any = true;
                continue;
            }
            if (first > right || end < left) {
                WriteApart(y, rings, beneath, out);
                return;
            }
            if (first < left)
                runs[count++] = {first, left, pixel};
            if (end > right)
                runs[count++] = {right, end, pixel};
            left = std::min(left, first);
            right = std::max(right, end);
        }
        if (rings && copy) {
            const int64_t from = std::max(FLeft, FArea.Left);
            const int64_t to = std::min(FRight, FArea.Right);
            if (from < to)
                out.Copy(from, FSource + (from - FSourceBase), to - from);
        }
        for (size_t i = 0; i < count; ++i)
            out.Fill(runs[i].First, runs[i].End, runs[i].Pixel);
    }

    // Row y from its spans in drawing order, where they leave a gap between them.
    void WriteApart(int64_t y, bool rings, std::span<EllipseWalk> beneath, RowOut& out)
    {
        Span* const spans = FScratch.EllipseSpans.data();
        size_t count = 0;
        for (EllipseWalk& walk : beneath)
            if (const auto [first, end] = walk.SpanAt(y); first < end)
                spans[count++] = {first, end, walk.Pixel};
        if (rings)
            for (size_t g = 0; g < FRings.Padded; ++g)
                if (const int32_t first = FFirst[g]; first != kNone)
                    spans[count++] = {first, int64_t(FRings.SumX) - first,
                                      FScratch.RingPixel[g + 1]};
        WriteOverlapping({spans, count}, out, FScratch.Overlaps, FArea);
    }

    std::span<EllipseWalk> FUpper;
    std::span<EllipseWalk> FLower;
    const Rings& FRings;
    int64_t FSumY;
    int64_t FBase;
    // The last column of the row's left half.
    int64_t FCentre;
    const Area& FArea;
    RowSink& FSink;
    Scratch& FScratch;
    int64_t FTallest = 0;
    Rows FUpperRows{};
    Rows FLowerRows{};
    // The pixels left <= x < right that the rings show on the row last built, and where it was
    // built, column x at FSource[x - FSourceBase].
    int64_t FLeft = 0;
    int64_t FRight = 0;
    const uint32_t* FSource = nullptr;
    int64_t FSourceBase = 0;
    // The rings' first pixels on the row being written.
    const int32_t* FFirst = nullptr;
    // Whether rows may be written in blocks, and the epoch of the next row so written.
    bool FBlocks = false;
    int32_t FEpoch = kEpoch;
};

void PaintPlain(RingPainter& painter, int64_t top, int64_t bottom)
{
    static constexpr Steps kSteps{FirstsPlain, BoundsPlain, nullptr, nullptr, 0};
    painter.Paint<4>(top, bottom, kSteps);
}

ZEL_WIDE_TARGET void PaintWide(RingPainter& painter, int64_t top, int64_t bottom)
{
#if ZEL_HAS_WIDE_TARGET
    static constexpr Steps kSteps{FirstsWide, BoundsWide, LeftHalfWide, RightHalfWide, 6};
    painter.Paint<8>(top, bottom, kSteps);
#else
    PaintPlain(painter, top, bottom);
#endif
}

ZEL_WIDEST_TARGET void PaintWidest(RingPainter& painter, int64_t top, int64_t bottom)
{
#if ZEL_HAS_WIDE_TARGET
    static constexpr Steps kSteps{FirstsWidest, BoundsWide, LeftHalfWidest, RightHalfWidest, 10};
    painter.Paint<8>(top, bottom, kSteps);
#else
    PaintPlain(painter, top, bottom);
#endif
}

// Whether the walk is one of the rings about the centre sumX, sumY.
bool IsRing(const EllipseWalk& walk, int64_t sumX, int64_t sumY)
{
    return walk.SumX() == sumX && walk.SumY() == sumY && walk.Width() < kSideLimit
           && walk.Height() < kSideLimit;
}

}  // namespace

bool PaintRings(std::span<EllipseWalk> walks, const Area& area, RowSink& sink, Scratch& scratch)
{
    if (walks.empty())
        return false;
    const int64_t sumX = walks.back().SumX();
    const int64_t sumY = walks.back().SumY();
    if (sumX <= -kCentreLimit || sumX >= kCentreLimit || sumY <= -kCentreLimit
        || sumY >= kCentreLimit)
        return false;
    size_t firstRing = walks.size();
    while (firstRing > 0 && IsRing(walks[firstRing - 1], sumX, sumY))
        --firstRing;
    if (firstRing == walks.size() || firstRing > kMostBeneath)
        return false;
    int64_t top = area.Bottom;
    int64_t bottom = area.Top;
    for (const EllipseWalk& walk : walks) {
        top = std::min(top, walk.From());
        bottom = std::max(bottom, walk.End());
    }

    const std::span<EllipseWalk> ringWalks = walks.subspan(firstRing);
    const size_t padded = (ringWalks.size() + kGroup - 1) / kGroup * kGroup;
    for (std::vector<int32_t>* v :
         {&scratch.RingHeight, &scratch.RingHeightSquared, &scratch.RingWidthSquared})
        v->assign(padded, 0);
    scratch.RingRatio.assign(padded, 0);
    // Ring g's at g + 1, the way the marks number them, with 32 to spare for the windows of
    // PixelsOf16.
    scratch.RingPixel.assign(padded + 33, 0);
    // Two sets, each with one group more, which no ring reaches, for the ring after the last.
    scratch.RingFirst.assign(2 * (padded + kGroup), kNone);
    scratch.RingBound.assign(2 * (padded + kGroup), kNone);
    int64_t widest = 0;
    for (size_t g = 0; g < ringWalks.size(); ++g) {
        const EllipseWalk& walk = ringWalks[g];
        const auto a = int32_t(walk.Width());
        const auto b = int32_t(walk.Height());
        scratch.RingHeight[g] = b;
        scratch.RingHeightSquared[g] = b * b;
        scratch.RingWidthSquared[g] = a * a;
        scratch.RingRatio[g] = float(a) / float(b);
        scratch.RingPixel[g + 1] = walk.Pixel;
        widest = std::max<int64_t>(widest, a);
    }
    const Rings rings{padded,
                      int32_t(sumX),
                      scratch.RingHeight.data(),
                      scratch.RingHeightSquared.data(),
                      scratch.RingWidthSquared.data(),
                      scratch.RingRatio.data()};
    // The widest ring's box, from its left column; every ring's pixels lie within it.
    const int64_t base = (sumX - widest) / 2;
    scratch.RingRow.resize(size_t(widest + kSpare + 64));
    scratch.RingBlocks.resize(size_t(widest + kSpare + 64));
    scratch.RingMarks.assign(size_t(widest + kSpare), 0);
    scratch.EllipseSpans.resize(walks.size());
    const std::span<EllipseWalk> beneath = walks.first(firstRing);
    scratch.BeneathLower.assign(beneath.begin(), beneath.end());
    RingPainter painter(beneath, scratch.BeneathLower, rings, int32_t(sumY), base, area, sink,
                        scratch);
    detail::ChosenVersion(PaintPlain, PaintWide, PaintWidest)(painter, top, bottom);
    return true;
}

}  // namespace zel::raster
