// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradshapes_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace zel::detail {

namespace {

// Up to eight corners, each added unless it repeats the one before.
class Corners {
public:
    void Add(TPoint p)
    {
        if (FCount == 0 || FPoints[FCount - 1] != p)
            FPoints[FCount++] = p;
    }
    // The corners, without a last one that repeats the first.
    TPoints Closed() const
    {
        const bool repeats = FCount > 1 && FPoints[FCount - 1] == FPoints[0];
        return {FPoints.data(), FCount - (repeats ? 1 : 0)};
    }

private:
    std::array<TPoint, 8> FPoints;
    std::size_t FCount = 0;
};

// Where along the edge of the area a point of it lies, clockwise from the top-left corner.
int64_t AlongEdge(TPoint p, int width, int height)
{
    if (p.Y == 0)
        return p.X;
    if (p.X == width)
        return int64_t(width) + p.Y;
    if (p.Y == height)
        return int64_t(2) * width + height - p.X;
    return int64_t(2) * width + 2 * int64_t(height) - p.Y;
}

int RoundedHalfUp(double value) { return int(std::floor(value + 0.5)); }

// The point where the ray from the exact centre, `index` count-ths of a turn clockwise from
// twelve o'clock, leaves the area, rounded to a pixel corner of its edge. The turn is reduced to
// a quarter first, so that the rays of a quarter turn are exact and the others symmetric.
TPoint EdgePoint(int width, int height, int index, int count)
{
    const int64_t quarters = 4 * int64_t(index % count);
    const int quadrant = int(quarters / count);
    const double angle = double(quarters % count) / count * (std::numbers::pi / 2);
    const double along = std::sin(angle);
    const double across = std::cos(angle);
    // Clockwise from straight up: up, right, down, left, each turning toward the next.
    const std::array<std::pair<double, double>, 4> directions{
        {{along, -across}, {across, along}, {-along, across}, {-across, -along}}};
    const auto [dx, dy] = directions[size_t(quadrant)];
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double toSide = dx != 0 ? (dx > 0 ? width - cx : cx) / std::abs(dx) : INFINITY;
    const double toTopOrBottom = dy != 0 ? (dy > 0 ? height - cy : cy) / std::abs(dy) : INFINITY;
    if (toSide < toTopOrBottom)
        return {dx > 0 ? width : 0, std::clamp(RoundedHalfUp(cy + toSide * dy), 0, height)};
    return {std::clamp(RoundedHalfUp(cx + toTopOrBottom * dx), 0, width), dy > 0 ? height : 0};
}

}  // namespace

void DrawRhombus(TCanvas& canvas, TRect box)
{
    box.Right = std::max(box.Right, box.Left);
    box.Bottom = std::max(box.Bottom, box.Top);
    // Halves rounded down, negative sums too.
    const int xl = (box.Left + box.Right) >> 1;
    const int xr = xl + ((box.Left + box.Right) & 1);
    const int yt = (box.Top + box.Bottom) >> 1;
    const int yb = yt + ((box.Top + box.Bottom) & 1);
    Corners corners;
    for (const TPoint p : {TPoint{xl, box.Top}, TPoint{xr, box.Top}, TPoint{box.Right, yt},
                           TPoint{box.Right, yb}, TPoint{xr, box.Bottom}, TPoint{xl, box.Bottom},
                           TPoint{box.Left, yb}, TPoint{box.Left, yt}})
        corners.Add(p);
    canvas.DrawPolygon(corners.Closed());
}

void DrawSector(TCanvas& canvas, int width, int height, int index, int count)
{
    const TPoint first = EdgePoint(width, height, index, count);
    const TPoint last = EdgePoint(width, height, index + 1, count);
    const int64_t perimeter = 2 * (int64_t(width) + height);
    const int64_t from = AlongEdge(first, width, height);
    int64_t to = AlongEdge(last, width, height);
    // A sector that passes the top-left corner ends a whole turn on; a single one is the turn.
    if (to < from || count == 1)
        to += perimeter;
    Corners corners;
    corners.Add({(width + 1) / 2, (height + 1) / 2});
    corners.Add(first);
    const std::array<std::pair<int64_t, TPoint>, 4> areaCorners{
        {{0, {0, 0}},
         {width, {width, 0}},
         {int64_t(width) + height, {width, height}},
         {2 * int64_t(width) + height, {0, height}}}};
    for (int64_t turn = 0; turn <= perimeter; turn += std::max<int64_t>(perimeter, 1))
        for (const auto& [at, corner] : areaCorners)
            if (from < at + turn && at + turn < to)
                corners.Add(corner);
    corners.Add(last);
    canvas.DrawPolygon(corners.Closed());
}

}  // namespace zel::detail
