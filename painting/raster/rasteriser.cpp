// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "bands_p.h"
#include "ellipses_p.h"
#include "nested_p.h"
#include "polygons_p.h"
#include "rasteriser_p.h"
#include "rectangles_p.h"
#include "rhombi_p.h"
#include "scratch_p.h"
#include "sectors_p.h"

#include <algorithm>

namespace zel::raster {

namespace {

// The shapes, a run of one kind at a time, into the area's rows.
void PaintRuns(std::span<const ShapeList::Shape> all, std::span<const Point> points,
               const Area& area, RowSink& sink, Scratch& scratch)
{
    // Shapes of one kind in a row are painted together; a change of kind ends such a run.
    for (size_t from = 0; from < all.size();) {
        size_t to = from + 1;
        while (to < all.size() && all[to].Type == all[from].Type)
            ++to;
        const std::span<const ShapeList::Shape> run = all.subspan(from, to - from);
        // Shapes each within the one before show as rings, each pixel written once.
        switch (all[from].Type) {
        case ShapeList::Kind::Rectangle:
            if (RectanglesNest(run))
                PaintNestedRectangles(run, area, sink, scratch);
            else
                PaintRectangles(run, area, sink, scratch);
            break;
        case ShapeList::Kind::Polygon:
            if (PaintRhombi(run, points, area, sink, scratch)
                || PaintSectors(run, points, area, sink, scratch))
                break;
            if (PolygonsMayNest(run, points))
                PaintNestedPolygons(run, points, area, sink, scratch);
            else
                PaintPolygons(run, points, area, sink, scratch);
            break;
        case ShapeList::Kind::Ellipse: PaintEllipses(run, area, sink, scratch); break;
        }
        from = to;
    }
}

}  // namespace

RowSink::~RowSink() = default;

uint32_t* RowSink::Row(int64_t) { return nullptr; }

bool RowSink::CopyRows(int64_t, int64_t, int64_t, const uint32_t*, int64_t) { return false; }

// A list that is never painted (a control that is never shown) makes no scratch memory.
ShapeList::ShapeList() = default;
ShapeList::~ShapeList() = default;
ShapeList::ShapeList(ShapeList&&) noexcept = default;
ShapeList& ShapeList::operator=(ShapeList&&) noexcept = default;

void ShapeList::AddRectangle(int64_t left, int64_t top, int64_t right, int64_t bottom,
                             uint32_t pixel)
{
    FShapes.push_back({Kind::Rectangle, pixel, left, top, right, bottom, 0, 0});
}

void ShapeList::AddPolygon(std::span<const Point> points, uint32_t pixel)
{
    // Must come before the points are appended, as the list's size is then the index of the first
    // new one: after a triangle and a quadrilateral it is 7.
    FShapes.push_back({Kind::Polygon, pixel, 0, 0, 0, 0, FPoints.size(), points.size()});
    FPoints.insert(FPoints.end(), points.begin(), points.end());
}

void ShapeList::AddEllipse(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel)
{
    // The box is kept as given; EllipseWalk puts its sides in order.
    FShapes.push_back({Kind::Ellipse, pixel, left, top, right, bottom, 0, 0});
}

void ShapeList::Clear()
{
    // Both lists go together, since shapes hold indices into the points.
    FShapes.clear();
    FPoints.clear();
}

void ShapeList::MapPixels(const std::function<uint32_t(uint32_t)>& map)
{
    for (Shape& shape : FShapes)
        shape.Pixel = map(shape.Pixel);
}

void ShapeList::Paint(const Area& area, RowSink& sink) const { Paint(area, sink, 1); }

// Although const, this writes to FScratch, so two paints of one list must not overlap in time.
void ShapeList::Paint(const Area& area, RowSink& sink, int threads) const
{
    if (area.Empty())
        return;
    // Each thread's scratch memory is made here, on the calling thread, before any starts.
    while (FScratch.size() < size_t(std::max(threads, 1)))
        FScratch.push_back(std::make_unique<Scratch>());
    PaintInBands(area, threads, [this, &sink](const Area& band, int i) {
        PaintRuns(FShapes, FPoints, band, sink, *FScratch[size_t(i)]);
    });
}

}  // namespace zel::raster
