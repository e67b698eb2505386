// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Repaints a gradient control of one style on a shown window (offscreen) a number of times, for
// a profiler: bench/profile-repaint runs it under callgrind, counting only RepaintTimes, and
// splits the instructions of one repaint into the painter's arithmetic, the canvas calls, the
// rasterising and Qt's own part.
//
// Usage: profile_repaint STYLE WIDTHxHEIGHT COUNT

#include "offscreen.h"
#include "shownwindow.h"
#include <zel/zelgrad.h>

#include <QApplication>
#include <QMetaEnum>

#include <cstdio>
#include <cstdlib>

namespace {

// What the profiler counts: every instruction from here down.
[[gnu::noinline]] void RepaintTimes(QWidget* peer, int count)
{
    for (int i = 0; i < count; ++i)
        peer->repaint();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s STYLE WIDTHxHEIGHT COUNT\n", argv[0]);
        return 2;
    }
    UseOffscreenByDefault();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    bool known = false;
    const int style = QMetaEnum::fromType<zel::TZelGradDirection>().keyToValue(argv[1], &known);
    int width = 0;
    int height = 0;
    if (!known || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0
        || height <= 0) {
        std::fprintf(stderr, "%s: a style name and a size such as 343x118, please\n", argv[0]);
        return 2;
    }
    ShownWindow window(width, height);
    zel::TZelGrad grad(nullptr);
    grad.SetZelGradDir(zel::TZelGradDirection(style));
    grad.SetParent(&window);
    window.Show();
    // One repaint first, so that what happens once (fonts, caches) stays outside the count.
    zel::PeerOf(grad)->repaint();
    RepaintTimes(zel::PeerOf(grad), std::atoi(argv[3]));
    return 0;
}
