// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A sink for the rasteriser that keeps its pixels in memory.

#include <zel/private/rasteriser_p.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zel::test {

// The pixels of an area in plain memory, every one blank to begin with. It lends its rows, or
// takes spans and counts how often each pixel is written; writes outside the area are counted
// apart.
class MemorySink : public zel::raster::RowSink {
public:
    MemorySink(const zel::raster::Area& area, bool lendsRows, uint32_t blank)
        : Area(area),
          LendsRows(lendsRows),
          Pixels(size_t(Width() * (area.Bottom - area.Top)), blank),
          Writes(Pixels.size(), 0)
    {}

    int64_t Width() const { return Area.Right - Area.Left; }
    uint32_t* Row(int64_t y) override
    {
        return LendsRows ? Pixels.data() + (y - Area.Top) * Width() : nullptr;
    }
    void Fill(int64_t y, int64_t left, int64_t right, uint32_t pixel) override
    {
        for (int64_t x = left; x < right; ++x)
            Write(x, y, pixel);
    }
    void Copy(int64_t y, int64_t left, const uint32_t* pixels, int64_t count) override
    {
        for (int64_t i = 0; i < count; ++i)
            Write(left + i, y, pixels[i]);
    }
    int MostWrites() const
    {
        return Writes.empty() ? 0 : *std::max_element(Writes.begin(), Writes.end());
    }

    zel::raster::Area Area;
    bool LendsRows;
    std::vector<uint32_t> Pixels;
    std::vector<int> Writes;
    int Outside = 0;

private:
    void Write(int64_t x, int64_t y, uint32_t pixel)
    {
        if (x < Area.Left || x >= Area.Right || y < Area.Top || y >= Area.Bottom) {
            ++Outside;
            return;
        }
        const size_t i = size_t((y - Area.Top) * Width() + (x - Area.Left));
        Pixels[i] = pixel;
        ++Writes[i];
    }
};

}  // namespace zel::test
