// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The threads Qt's raster painting works on. Qt splits a large fill or image conversion among the
// threads of its global pool and waits until every part is done. Qt starts a pool thread when it
// is first needed and lets an idle one end; a thread that cannot be started (no room for its stack
// under a limit on the address space) never takes its part, and the painting waits for ever. So
// a program starts the pool's threads once, before it paints, and keeps them: painting then
// never needs a new thread.

#include <zel/zelpainting_export.h>

namespace zel {

/// Starts every thread Qt's global pool may use, keeps them for the life of the process and lets
/// the pool start no more. False when not every thread could be started: then painting may wait
/// for ever, and so may the pool's end, so the program can only end at once (std::_Exit). The
/// toolkit's application object and zel-render call it before they paint.
ZEL_PAINTING_EXPORT bool StartPaintingThreads();

}  // namespace zel
