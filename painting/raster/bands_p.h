// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A large paint shared among threads: its rows cut into bands, one for the calling thread and
// one for each worker of Qt's thread pool that is free, every band painted as the whole paint
// would paint those rows. Only pixels are written off the calling thread, each row by one thread;
// the paint returns when every band is written. A band no worker takes is painted on the calling
// thread, so a pool without free threads (or without threads at all) only makes it slower.

#include "rasteriser_p.h"

#include <functional>

namespace zel::raster {

// Paints the area's rows as up to count bands, paint(band, index) painting one of them (index
// counts from 0, the calling thread's being 0), each into its own rows. What a band throws is
// thrown here once all have ended.
void PaintInBands(const Area& area, int count, const std::function<void(const Area&, int)>& paint);

}  // namespace zel::raster
