// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "rhombi_p.h"
#include "runrows_p.h"
#include "runs_p.h"
#include "scratch_p.h"
#include <zel/private/widestores_p.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#if ZEL_HAS_WIDE_TARGET
#include <immintrin.h>
#endif

namespace zel::raster {

namespace {

using Shape = ShapeList::Shape;

// Coordinates of 16 bits and sides under 2^15 keep every product of a row's test below 2^30.
constexpr int32_t kLimit = 32767;
constexpr int32_t kSideLimit = 1 << 15;
// Columns beyond this cannot hold a pixel of such a run; the area is cut to them.
constexpr int64_t kReach = 65536;
// Rhombi are worked out this many at a time; the lanes after the last cover no row.
constexpr size_t kLanes = 8;
// The most rhombi about another middle than the others' that a row copied from its mirror image
// paints again.
constexpr size_t kMostBeneath = 4;
// The first pixel of a lane that shows nothing on a row, right of every column, and its end.
constexpr int32_t kNone = INT32_MAX;
constexpr int32_t kNoEnd = -INT32_MAX;

struct Box {
    int32_t Left, Top, Right, Bottom;
};

// The corners of the rhombus in the box, from the top middle clockwise, each that does not repeat
// the one before and without a last one that repeats the first; how many.
size_t CornersOf(const Box& b, std::array<Point, 8>& corners)
{
    const int32_t xl = (b.Left + b.Right) >> 1;
    const int32_t xr = xl + ((b.Left + b.Right) & 1);
    const int32_t yt = (b.Top + b.Bottom) >> 1;
    const int32_t yb = yt + ((b.Top + b.Bottom) & 1);
    size_t n = 0;
    for (const Point p :
         {Point{xl, b.Top}, Point{xr, b.Top}, Point{b.Right, yt}, Point{b.Right, yb},
          Point{xr, b.Bottom}, Point{xl, b.Bottom}, Point{b.Left, yb}, Point{b.Left, yt}})
        if (n == 0 || corners[n - 1].X != p.X || corners[n - 1].Y != p.Y)
            corners[n++] = p;
    if (n > 1 && corners[n - 1].X == corners[0].X && corners[n - 1].Y == corners[0].Y)
        --n;
    return n;
}

// Whether the polygon is the rhombus of the box its corners span; if so, the box.
bool ReadRhombus(const Shape& s, std::span<const Point> points, Box& box)
{
    if (s.Count == 0 || s.Count > 8)
        return false;
    const Point* const p = points.data() + s.First;
    box = {p[0].X, p[0].Y, p[0].X, p[0].Y};
    for (size_t i = 1; i < s.Count; ++i) {
        box.Left = std::min(box.Left, p[i].X);
        box.Right = std::max(box.Right, p[i].X);
        box.Top = std::min(box.Top, p[i].Y);
        box.Bottom = std::max(box.Bottom, p[i].Y);
    }
    if (box.Left < -kLimit || box.Right > kLimit || box.Top < -kLimit || box.Bottom > kLimit
        || box.Right - box.Left >= kSideLimit || box.Bottom - box.Top >= kSideLimit)
        return false;
    std::array<Point, 8> corners;
    if (CornersOf(box, corners) != s.Count)
        return false;
    for (size_t i = 0; i < s.Count; ++i)
        if (corners[i].X != p[i].X || corners[i].Y != p[i].Y)
            return false;
    return true;
}

// The lanes side by side. For lane k on the row through y + 1/2, with t = 2y + 1: the doubled
// distance from the flat middle is |t - SumY| - Odd, -1 on the middle row of an odd height,
// which the edges there bound as they do at distance 0; the lane shows on the row while that is
// under Reach (twice the half height, 0 for a height of one). At distance D, with
// C = Half·D + Height and Den = 2·Height, its first pixel is Start + ceil(C / Den) and its end
// End - floor(C / Den), columns counted from the stage's origin. A height of one is kept as a
// half height of one with no half width, which gives its one row the whole width.
struct Lanes {
    const int32_t* Half;
    const int32_t* Height;
    const int32_t* Den;
    const float* Inverse;
    const int32_t* Start;
    const int32_t* End;
    const int32_t* SumY;
    const int32_t* Odd;
    const int32_t* Reach;
};

// What the lanes worked out show on a row, as far as the ones that show anything go: the
// greatest first pixel, the least end, and how many lanes up to the last that shows.
struct Shown {
    int32_t Latest = INT32_MIN;
    int32_t Earliest = INT32_MAX;
    int32_t Count = 0;
};

// Lanes from..to - 1 on the row t = 2y + 1: each one's first pixel into left and its end into
// right, kNone and kNoEnd where it shows nothing. Ceil and floor of C / Den come from one
// quotient in single precision, within one of floor(C / Den) for every lane that shows (C under
// 2^30, the quotient under 2^14), and one product each way to make it exact.
ZEL_INLINE_EVERYWHERE Shown WorkOut(const Lanes& l, int32_t t, size_t from, size_t to,
                                    int32_t* ZEL_APART left, int32_t* ZEL_APART right)
{
    int32_t latest = INT32_MIN;
    int32_t earliest = INT32_MAX;
    int32_t count = 0;
    for (size_t k = from; k < to; ++k) {
        const int32_t raw = std::abs(t - l.SumY[k]) - l.Odd[k];
        const int32_t reach = l.Reach[k];
        const int32_t distance = std::min(std::max(raw, 0), reach);
        const int32_t c = l.Half[k] * distance + l.Height[k];
        const int32_t den = l.Den[k];
        const auto estimate = int32_t(float(c) * l.Inverse[k]);
        const int32_t product = estimate * den;
        const int32_t over = product > c ? 1 : 0;
        const int32_t under = c - product >= den ? 1 : 0;
        const int32_t quotient = estimate - over + under;
        const int32_t rest = c - product + (over - under) * den;
        const int32_t first = l.Start[k] + quotient + (rest != 0 ? 1 : 0);
        const int32_t end = l.End[k] - quotient;
        const bool shows = raw < reach && first < end;
        left[k] = shows ? first : kNone;
        right[k] = shows ? end : kNoEnd;
        latest = std::max(latest, shows ? first : INT32_MIN);
        earliest = std::min(earliest, shows ? end : INT32_MAX);
        count = std::max(count, shows ? int32_t(k) + 1 : 0);
    }
    return {latest, earliest, count};
}

// Each lane's bounds from its own span to those of the lanes after it, up to count: the least
// first pixel and the greatest end of it and every later one. From the first bound of a lane to
// the next lane's it shows on the left, and from the next lane's end to its own on the right.
// Where the spans already nest, they are the bounds.
ZEL_INLINE_EVERYWHERE bool Nest(const int32_t* left, const int32_t* right, size_t count)
{
    bool ordered = true;
    for (size_t k = 0; k + 1 < count; ++k)
        ordered &= left[k] <= left[k + 1] && right[k] >= right[k + 1];
    return ordered;
}

ZEL_INLINE_EVERYWHERE void Bounds(int32_t* ZEL_APART left, int32_t* ZEL_APART right, size_t count)
{
    int32_t least = left[count - 1];
    int32_t most = right[count - 1];
    for (size_t k = count - 1; k-- > 0;) {
        least = std::min(least, left[k]);
        most = std::max(most, right[k]);
        left[k] = least;
        right[k] = most;
    }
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

// The greatest and the least of eight lanes.
ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE int32_t Greatest(__m256i v)
{
    v = _mm256_max_epi32(v, _mm256_permute2x128_si256(v, v, 1));
    v = _mm256_max_epi32(v, _mm256_shuffle_epi32(v, 0x4E));
    v = _mm256_max_epi32(v, _mm256_shuffle_epi32(v, 0xB1));
    return _mm256_cvtsi256_si32(v);
}

ZEL_WIDE_TARGET ZEL_INLINE_EVERYWHERE int32_t Least(__m256i v)
{
    v = _mm256_min_epi32(v, _mm256_permute2x128_si256(v, v, 1));
    v = _mm256_min_epi32(v, _mm256_shuffle_epi32(v, 0x4E));
    v = _mm256_min_epi32(v, _mm256_shuffle_epi32(v, 0xB1));
    return _mm256_cvtsi256_si32(v);
}

// WorkOut for the lanes 0..count - 1, count a whole number of groups, eight lanes at a time:
// what lanes `from` on show into rings, what those before show into under.
ZEL_WIDE_TARGET void WorkOutWide(const Lanes& l, int32_t t, size_t count, size_t from,
                                 int32_t* left, int32_t* right, Shown& under, Shown& rings)
{
    const __m256i row = _mm256_set1_epi32(t);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i least = _mm256_set1_epi32(INT32_MIN);
    const __m256i most = _mm256_set1_epi32(INT32_MAX);
    const __m256i boundary = _mm256_set1_epi32(int32_t(from));
    __m256i index = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8);
    __m256i latest = least;
    __m256i earliest = most;
    __m256i shown = zero;
    __m256i underLatest = least;
    __m256i underEarliest = most;
    __m256i underShown = zero;
    for (size_t k = 0; k < count; k += kLanes) {
        const __m256i raw = _mm256_sub_epi32(
            _mm256_abs_epi32(_mm256_sub_epi32(row, Load(l.SumY + k))), Load(l.Odd + k));
        const __m256i reach = Load(l.Reach + k);
        const __m256i distance = _mm256_min_epi32(_mm256_max_epi32(raw, zero), reach);
        const __m256i c =
            _mm256_add_epi32(_mm256_mullo_epi32(Load(l.Half + k), distance), Load(l.Height + k));
        const __m256i den = Load(l.Den + k);
        const __m256i estimate = _mm256_cvttps_epi32(
            _mm256_mul_ps(_mm256_cvtepi32_ps(c), _mm256_loadu_ps(l.Inverse + k)));
        const __m256i product = _mm256_mullo_epi32(estimate, den);
        // -1 where the estimate is one over, or one under.
        const __m256i over = _mm256_cmpgt_epi32(product, c);
        const __m256i beforeRest = _mm256_sub_epi32(c, product);
        const __m256i under1 = _mm256_cmpgt_epi32(beforeRest, _mm256_sub_epi32(den, one));
        const __m256i quotient = _mm256_sub_epi32(_mm256_add_epi32(estimate, over), under1);
        const __m256i rest =
            _mm256_add_epi32(beforeRest, _mm256_sub_epi32(_mm256_and_si256(over, den),
                                                          _mm256_and_si256(under1, den)));
        // Ceil is the quotient, or one more where there is a rest.
        const __m256i first =
            _mm256_add_epi32(_mm256_add_epi32(Load(l.Start + k), quotient),
                             _mm256_add_epi32(one, _mm256_cmpeq_epi32(rest, zero)));
        const __m256i end = _mm256_sub_epi32(Load(l.End + k), quotient);
        const __m256i shows =
            _mm256_and_si256(_mm256_cmpgt_epi32(reach, raw), _mm256_cmpgt_epi32(end, first));
        Store(left + k, _mm256_blendv_epi8(_mm256_set1_epi32(kNone), first, shows));
        Store(right + k, _mm256_blendv_epi8(_mm256_set1_epi32(kNoEnd), end, shows));
        __m256i ring = shows;
        if (k < from) {
            ring = _mm256_and_si256(shows, _mm256_cmpgt_epi32(index, boundary));
            const __m256i beneath = _mm256_andnot_si256(ring, shows);
            underLatest = _mm256_max_epi32(underLatest, _mm256_blendv_epi8(least, first, beneath));
            underEarliest = _mm256_min_epi32(underEarliest, _mm256_blendv_epi8(most, end, beneath));
            underShown = _mm256_max_epi32(underShown, _mm256_and_si256(index, beneath));
        }
        latest = _mm256_max_epi32(latest, _mm256_blendv_epi8(least, first, ring));
        earliest = _mm256_min_epi32(earliest, _mm256_blendv_epi8(most, end, ring));
        shown = _mm256_max_epi32(shown, _mm256_and_si256(index, ring));
        index = _mm256_add_epi32(index, _mm256_set1_epi32(kLanes));
    }
    under = {Greatest(underLatest), Least(underEarliest), Greatest(underShown)};
    rings = {Greatest(latest), Least(earliest), Greatest(shown)};
}

// Whether the lanes' spans nest, 0..count - 1, eight pairs at a time.
ZEL_WIDE_TARGET bool NestWide(const int32_t* left, const int32_t* right, size_t count)
{
    __m256i disorder = _mm256_setzero_si256();
    const __m256i pairs = _mm256_set1_epi32(int32_t(count) - 1);
    __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (size_t k = 0; k + 1 < count; k += kLanes) {
        const __m256i pair = _mm256_cmpgt_epi32(pairs, index);
        const __m256i wrong =
            _mm256_or_si256(_mm256_cmpgt_epi32(Load(left + k), Load(left + k + 1)),
                            _mm256_cmpgt_epi32(Load(right + k + 1), Load(right + k)));
        disorder = _mm256_or_si256(disorder, _mm256_and_si256(pair, wrong));
        index = _mm256_add_epi32(index, _mm256_set1_epi32(kLanes));
    }
    return _mm256_testz_si256(disorder, disorder) != 0;
}

// Bounds for lanes 0..count - 1, eight at a time from the last group on: within a group the
// least of each lane and the lanes after it in three steps (a lane past the group's end takes the
// last, which is among them), then the least of the groups after. Lanes past count within the
// last group are made to show nothing first.
ZEL_WIDE_TARGET void BoundsWide(int32_t* left, int32_t* right, size_t count)
{
    const size_t padded = (count + kLanes - 1) / kLanes * kLanes;
    for (size_t k = count; k < padded; ++k) {
        left[k] = kNone;
        right[k] = kNoEnd;
    }
    const __m256i by1 = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7);
    const __m256i by2 = _mm256_setr_epi32(2, 3, 4, 5, 6, 7, 7, 7);
    const __m256i by4 = _mm256_setr_epi32(4, 5, 6, 7, 7, 7, 7, 7);
    const __m256i first = _mm256_setzero_si256();
    __m256i leastAfter = _mm256_set1_epi32(kNone);
    __m256i mostAfter = _mm256_set1_epi32(kNoEnd);
    for (size_t k = padded; k > 0;) {
        k -= kLanes;
        __m256i l = Load(left + k);
        __m256i r = Load(right + k);
        for (const __m256i by : {by1, by2, by4}) {
            l = _mm256_min_epi32(l, _mm256_permutevar8x32_epi32(l, by));
            r = _mm256_max_epi32(r, _mm256_permutevar8x32_epi32(r, by));
        }
        l = _mm256_min_epi32(l, leastAfter);
        r = _mm256_max_epi32(r, mostAfter);
        Store(left + k, l);
        Store(right + k, r);
        leastAfter = _mm256_permutevar8x32_epi32(l, first);
        mostAfter = _mm256_permutevar8x32_epi32(r, first);
    }
}

#endif

// The rows of a run of rhombi, each in one pass from left to right where the spans on it share
// a pixel; a row whose mirror image about the middle that all rhombi but the first few share
// lies within the area too is copied from it, and those few painted over the copy.
class RhombusPainter {
public:
    RhombusPainter(const Area& area, RowSink& sink, RhombusScratch& s)
        : FArea(area),
          FSink(sink),
          FS(s),
          FOrigin(std::max(area.Left, -kReach)),
          FWidth(int32_t(std::max(std::min(area.Right, kReach) - FOrigin, int64_t(0))))
    {}

    // Takes the run into the lanes, each rhombus with pixels in one; false, taking nothing, where
    // a polygon of it is not such a rhombus.
    bool Take(std::span<const Shape> shapes, std::span<const Point> points)
    {
        if (shapes.size() < 2)
            return false;
        // Room for every polygon and the lanes after the last.
        const size_t room = (shapes.size() + kLanes - 1) / kLanes * kLanes;
        for (std::vector<int32_t>* v : {&FS.Half, &FS.Height, &FS.Den, &FS.Start, &FS.End, &FS.SumY,
                                        &FS.Odd, &FS.Reach, &FS.Top, &FS.Bottom})
            v->resize(room);
        FS.Inverse.resize(room);
        FS.Pixel.resize(room);
        size_t k = 0;
        for (const Shape& shape : shapes) {
            Box box{};
            if (!ReadRhombus(shape, points, box))
                return false;
            if (box.Left < box.Right && box.Top < box.Bottom)
                Set(k++, box, shape.Pixel);
        }
        FCount = k;
        if (FCount == 0)
            return true;
        FPadded = (FCount + kLanes - 1) / kLanes * kLanes;
        for (; k < FPadded; ++k)
            Set(k, {0, 0, 0, 0}, 0);
        FS.Left.assign(FPadded + 1, kNone);
        FS.Right.assign(FPadded + 1, kNoEnd);
        FS.Spans.resize(FPadded);
        FS.Composed.resize(size_t(FWidth + kComposedSpare));
        // The rows that the rhombi of each group and all later groups cover.
        const size_t groups = FPadded / kLanes;
        FS.GroupTop.assign(groups, INT32_MAX);
        FS.GroupBottom.assign(groups, INT32_MIN);
        for (size_t g = groups; g-- > 0;) {
            for (size_t k = g * kLanes; k < std::min(FCount, (g + 1) * kLanes); ++k) {
                FS.GroupTop[g] = std::min(FS.GroupTop[g], FS.Top[k]);
                FS.GroupBottom[g] = std::max(FS.GroupBottom[g], FS.Bottom[k]);
            }
            if (g + 1 < groups) {
                FS.GroupTop[g] = std::min(FS.GroupTop[g], FS.GroupTop[g + 1]);
                FS.GroupBottom[g] = std::max(FS.GroupBottom[g], FS.GroupBottom[g + 1]);
            }
        }
        // Rows are mirrored about the middle that every rhombus from FBeneath on shares.
        FSumY = FS.SumY[FCount - 1];
        FBeneath = FCount;
        while (FBeneath > 0 && FS.SumY[FBeneath - 1] == FSumY)
            --FBeneath;
        FMirrored = FBeneath <= kMostBeneath;
        FLanes = {FS.Half.data(),    FS.Height.data(), FS.Den.data(),
                  FS.Inverse.data(), FS.Start.data(),  FS.End.data(),
                  FS.SumY.data(),    FS.Odd.data(),    FS.Reach.data()};
        return true;
    }

    bool Shows() const { return FCount > 0; }

    template <int Block>
    ZEL_INLINE_EVERYWHERE void Paint()
    {
        const int64_t top = std::max<int64_t>(FS.GroupTop[0], FArea.Top);
        const int64_t bottom = std::min<int64_t>(FS.GroupBottom[0], FArea.Bottom);
        for (int64_t y = top; y < bottom; ++y) {
            const int64_t mirror = int64_t(FSumY) - 1 - y;
            const bool paired = FMirrored && mirror != y && top <= mirror && mirror < bottom;
            if (paired && mirror < y)
                continue;
            const bool copied = PaintRow<Block>(y);
            if (paired && !(copied && CopyRow(mirror)))
                PaintRow<Block>(mirror);
        }
    }

private:
    // Lane k for the rhombus of the box; an empty box makes one that covers no row.
    void Set(size_t k, const Box& box, uint32_t pixel)
    {
        const int32_t half = (box.Right - box.Left) >> 1;
        const int32_t height = (box.Bottom - box.Top) >> 1;
        const int32_t sumY = box.Top + box.Bottom;
        const bool empty = box.Left >= box.Right || box.Top >= box.Bottom;
        const int32_t den = 2 * std::max(height, 1);
        FS.Half[k] = height > 0 ? half : 0;
        FS.Height[k] = std::max(height, 1);
        FS.Den[k] = den;
        FS.Inverse[k] = 1.0f / float(den);
        FS.Start[k] = int32_t(box.Left - 1 - FOrigin);
        FS.End[k] = int32_t(box.Right - FOrigin);
        FS.SumY[k] = sumY;
        FS.Odd[k] = sumY & 1;
        FS.Reach[k] = empty ? -1 : 2 * height;
        FS.Top[k] = box.Top;
        FS.Bottom[k] = box.Bottom;
        FS.Pixel[k] = pixel;
    }

    // How many lanes may show on row y: those of the groups from the first up to the last whose
    // rhombi, with all later ones, cover it.
    size_t LanesOn(int64_t y) const
    {
        size_t g = 0;
        const size_t groups = FPadded / kLanes;
        while (g < groups && FS.GroupTop[g] <= y && y < FS.GroupBottom[g])
            ++g;
        return g * kLanes;
    }

    // Paints row y, composed in a row of its own where the sink lends none; true where it was
    // written in runs, from which its mirror image may be copied.
    template <int Block>
    ZEL_INLINE_EVERYWHERE bool PaintRow(int64_t y)
    {
        const size_t lanes = LanesOn(y);
        if (lanes == 0)
            return false;
        int32_t* const left = FS.Left.data();
        int32_t* const right = FS.Right.data();
        const auto t = int32_t(2 * y + 1);
        const size_t beneath = FMirrored ? std::min(FBeneath, lanes) : 0;
        Shown under;
        Shown rings;
#if ZEL_HAS_WIDE_TARGET
        if constexpr (Block == 8) {
            WorkOutWide(FLanes, t, lanes, beneath, left, right, under, rings);
        } else
#endif
        {
            under = WorkOut(FLanes, t, 0, beneath, left, right);
            rings = WorkOut(FLanes, t, beneath, lanes, left, right);
        }
        const Shown all{std::max(under.Latest, rings.Latest),
                        std::min(under.Earliest, rings.Earliest),
                        std::max(under.Count, rings.Count)};
        if (all.Count == 0)
            return false;
        if (all.Latest >= all.Earliest) {
            PaintApart(y, size_t(all.Count));
            return false;
        }
        const auto count = size_t(all.Count);
        bool nested = false;
#if ZEL_HAS_WIDE_TARGET
        if constexpr (Block == 8)
            nested = NestWide(left, right, count);
        else
#endif
            nested = Nest(left, right, count);
        if (!nested) {
#if ZEL_HAS_WIDE_TARGET
            if constexpr (Block == 8)
                BoundsWide(left, right, count);
            else
#endif
                Bounds(left, right, count);
        }
        // What a copy to the mirror image needs: the bounds and span of the rhombi from
        // FBeneath on, before they are cut to the area.
        FRingsShown = rings.Count > int32_t(FBeneath);
        if (FRingsShown) {
            FRingLeft = left[FBeneath];
            FRingRight = right[FBeneath];
            FRingLatest = rings.Latest;
            FRingEarliest = rings.Earliest;
        }
        left[count] = all.Latest;
        right[count] = all.Latest;
        for (size_t k = 0; k <= count; ++k) {
            left[k] = std::clamp(left[k], 0, FWidth);
            right[k] = std::clamp(right[k], 0, FWidth);
        }
        const uint32_t* const pixel = FS.Pixel.data();
        uint32_t* const memory = FSink.Row(y);
        uint32_t* const row = memory ? memory + (FOrigin - FArea.Left) : FS.Composed.data();
        StoreRuns<Block>(row, left, pixel, count, right[0]);
        StoreRuns<Block, -1>(row, right + count, pixel + count - 1, count, right[0]);
        if (!memory && left[0] < right[0])
            FSink.Copy(y, left[0] + FOrigin, row + left[0], right[0] - left[0]);
        FRow = row;
        return true;
    }

    // Row mirror from the row PaintRow has just written: the rhombi from FBeneath on the same,
    // the few before worked out again, in the row composed for it where the sink lends none.
    // False, writing nothing, where the spans on the mirror image share no pixel or the rows from
    // FBeneath on show nothing.
    bool CopyRow(int64_t mirror)
    {
        if (!FRingsShown)
            return false;
        uint32_t* const memory = FSink.Row(mirror);
        uint32_t* const row = memory ? memory + (FOrigin - FArea.Left) : FS.Composed.data();
        if (!memory && FRow != row)
            return false;
        std::array<int32_t, kMostBeneath + 1> left{};
        std::array<int32_t, kMostBeneath + 1> right{};
        const Shown under =
            WorkOut(FLanes, int32_t(2 * mirror + 1), 0, FBeneath, left.data(), right.data());
        if (std::max(under.Latest, FRingLatest) >= std::min(under.Earliest, FRingEarliest))
            return false;
        left[FBeneath] = FRingLeft;
        right[FBeneath] = FRingRight;
        if (FBeneath > 0)
            Bounds(left.data(), right.data(), FBeneath + 1);
        for (size_t k = 0; k <= FBeneath; ++k) {
            left[k] = std::clamp(left[k], 0, FWidth);
            right[k] = std::clamp(right[k], 0, FWidth);
        }
        const int32_t from = left[FBeneath];
        const int32_t to = right[FBeneath];
        if (from < to && row != FRow)
            CopyRun(row + from, FRow + from, to - from);
        for (size_t k = 0; k < FBeneath; ++k) {
            const uint32_t pixel = FS.Pixel[k];
            if (left[k] < left[k + 1])
                FillRun(row + left[k], left[k + 1] - left[k], pixel);
            if (right[k + 1] < right[k])
                FillRun(row + right[k + 1], right[k] - right[k + 1], pixel);
        }
        if (!memory && left[0] < right[0])
            FSink.Copy(mirror, left[0] + FOrigin, row + left[0], right[0] - left[0]);
        return true;
    }

    // Row y from its spans painted one over the other, where they share no pixel.
    void PaintApart(int64_t y, size_t count)
    {
        size_t n = 0;
        for (size_t k = 0; k < count; ++k)
            if (FS.Left[k] != kNone)
                FS.Spans[n++] = {FS.Left[k] + FOrigin, FS.Right[k] + FOrigin, FS.Pixel[k]};
        RowOut out(FSink, FArea, y);
        WriteOverlapping({FS.Spans.data(), n}, out, FS.Overlaps, FArea);
    }

    const Area& FArea;
    RowSink& FSink;
    RhombusScratch& FS;
    // Columns are counted from FOrigin, up to FWidth.
    int64_t FOrigin;
    int32_t FWidth;
    size_t FCount = 0;
    size_t FPadded = 0;
    Lanes FLanes{};
    // The rhombi from FBeneath on share the middle row sum FSumY: whether rows are mirrored.
    size_t FBeneath = 0;
    int32_t FSumY = 0;
    bool FMirrored = false;
    // The row PaintRow last wrote and, where the rhombi from FBeneath on show on it, their
    // bounds and span there.
    uint32_t* FRow = nullptr;
    bool FRingsShown = false;
    int32_t FRingLeft = 0, FRingRight = 0, FRingLatest = 0, FRingEarliest = 0;
};

void PaintPlain(RhombusPainter& painter) { painter.Paint<4>(); }

ZEL_WIDE_TARGET void PaintWide(RhombusPainter& painter) { painter.Paint<8>(); }

}  // namespace

bool IsRhombusRun(std::span<const Shape> shapes, std::span<const Point> points)
{
    if (shapes.size() < 2)
        return false;
    Box box{};
    return std::all_of(shapes.begin(), shapes.end(),
                       [&](const Shape& s) { return ReadRhombus(s, points, box); });
}

bool PaintRhombi(std::span<const Shape> shapes, std::span<const Point> points, const Area& area,
                 RowSink& sink, Scratch& scratch)
{
    RhombusPainter painter(area, sink, scratch.Rhombi);
    if (!painter.Take(shapes, points))
        return false;
    if (painter.Shows())
        detail::ChosenVersion(PaintPlain, PaintWide)(painter);
    return true;
}

}  // namespace zel::raster
