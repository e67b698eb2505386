// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "bands_p.h"

#include <QSemaphore>
#include <QThreadPool>

#include <exception>
#include <vector>

namespace zel::raster {

// Splits the rows into bands, offers all but the first to the global pool without queueing, paints
// the rest here, then waits and rethrows the failure of the lowest band.
void PaintInBands(const Area& area, int count, const std::function<void(const Area&, int)>& paint)
{
    const int64_t rows = area.Bottom - area.Top;
    if (count <= 1 || rows < 2 * int64_t(count)) {
        paint(area, 0);
        return;
    }
    const auto band = [&](int i) {
        // Neighbours share a rounded bound, so no row is missed or painted twice: 10 rows in 4
        // bands split at 0, 2, 5, 7, 10.
        return Area{area.Left, area.Top + rows * i / count, area.Right,
                    area.Top + rows * (i + 1) / count};
    };
    std::vector<std::exception_ptr> failures(static_cast<size_t>(count));
    const auto paintBand = [&](int i) {
        try {
            paint(band(i), i);
        } catch (...) {
            // Kept, since leaving early would destroy locals that running workers still reference.
            failures[size_t(i)] = std::current_exception();
        }
    };
    QSemaphore done;
    int started = 0;
    std::vector<int> left;
    for (int i = 1; i < count; ++i) {
        if (QThreadPool::globalInstance()->tryStart([&, i] {
                paintBand(i);
                done.release();
            }))
            ++started;
        else
            left.push_back(i);
    }
    // The calling thread's own band, and those no worker was free to take.
    paintBand(0);
    for (const int i : left)
        paintBand(i);
    // Acquires one release per started worker, so none outlives this frame.
    done.acquire(started);
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

}  // namespace zel::raster
