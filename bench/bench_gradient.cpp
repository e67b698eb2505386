// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Paint time of every gradient style at the demo's size, 1920x1080 and 3840x2160, on an RGB32
// image through the real canvas, beside Qt's own gradient fills (as Qt paints them, sharing large
// fills among its threads, and on the calling thread alone), a solid fill and a memset of the same
// image; the repaint of a real control on a shown window at the demo's size and at 1920x1080,
// beside a widget of the same size filled with Qt's linear gradients; the painter's arithmetic
// alone; and the rasteriser at 3840x2160 on 1, 2 and 4 threads. bench/gradient-tables runs it
// three times and gradient_tables turns the runs into the tables of docs/benchmarks.md.

#include "benchsupport.h"
#include "floors.h"
#include "shownwindow.h"
#include <zel/graphics.h>
#include <zel/paintercanvas.h>
#include <zel/paintthreads.h>
#include <zel/private/rasteriser_p.h>
#include <zel/zelgrad.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMetaEnum>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace zel;

constexpr std::array<NamedSize, 3> kSizes{{
    {343, 118, "343x118"},
    {1920, 1080, "1920x1080"},
    {3840, 2160, "3840x2160"},
}};

// The sizes a band, a strip and the ellipses are timed at as well, for the time a pixel takes
// from the smallest picture to the largest.
constexpr std::array<NamedSize, 2> kGrowthSizes{{
    {64, 64, "64x64"},
    {7680, 4320, "7680x4320"},
}};
constexpr std::array<TZelGradDirection, 3> kGrowthStyles{gdUpDown, gdUpLeftDownRight, gdEllipse};

// One image per size and device pixel ratio, shared by every case of them: at ratio 2 the size
// is logical, with twice as many device pixels each way.
QImage& ImageOf(const NamedSize& size, int ratio = 1)
{
    static std::map<std::pair<std::string, int>, QImage> images;
    QImage& image = images[{size.Name, ratio}];
    if (image.isNull()) {
        image = QImage(size.Width * ratio, size.Height * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
    }
    return image;
}

std::string StyleName(TZelGradDirection style)
{
    return QMetaEnum::fromType<TZelGradDirection>().valueToKey(style);
}

void PaintStyle(benchmark::State& state, NamedSize size, TZelGradDirection style, int ratio)
{
    QImage& image = ImageOf(size, ratio);
    TZelGrad grad(nullptr);
    grad.SetBounds(0, 0, int16_t(size.Width), int16_t(size.Height));
    grad.SetZelGradDir(style);
    // One canvas for every paint, as a control keeps its own: the memory a paint needs stays.
    TPainterCanvas canvas;
    for (auto _ : state) {
        QPainter painter(&image);
        canvas.Bind(&painter);
        grad.PaintWith(canvas);
        // The canvas writes what it gathered before the painter ends.
        canvas.Bind(nullptr);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// Qt's own fills of the whole image, in the gradient's constructor colours.
enum class Reference {
    LinearVertical,
    LinearHorizontal,
    LinearDiagonal,
    Radial,
    Solid,
    // To the middle and back, as the middle styles run: Qt's reflected spread.
    VerticalReflected,
    HorizontalReflected,
    DiagonalReflected,
};

QBrush BrushOf(Reference reference, const NamedSize& size)
{
    const QColor from(0, 0, 255);
    const QColor to(0, 0, 0);
    const auto linear = [&](qreal x, qreal y, QGradient::Spread spread = QGradient::PadSpread) {
        QLinearGradient gradient(0, 0, x, y);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        gradient.setSpread(spread);
        return QBrush(gradient);
    };
    switch (reference) {
    case Reference::LinearVertical: return linear(0, size.Height);
    case Reference::LinearHorizontal: return linear(size.Width, 0);
    case Reference::LinearDiagonal: return linear(size.Width, size.Height);
    case Reference::VerticalReflected:
        return linear(0, size.Height / 2.0, QGradient::ReflectSpread);
    case Reference::HorizontalReflected:
        return linear(size.Width / 2.0, 0, QGradient::ReflectSpread);
    case Reference::DiagonalReflected:
        return linear(size.Width / 2.0, size.Height / 2.0, QGradient::ReflectSpread);
    case Reference::Radial: {
        QRadialGradient gradient(size.Width / 2.0, size.Height / 2.0, size.Width / 2.0);
        gradient.setColorAt(0, to);
        gradient.setColorAt(1, from);
        return QBrush(gradient);
    }
    case Reference::Solid: break;
    }
    return QBrush(from);
}

// Qt shares a fill of many rows among the threads of its pool; a fill of up to 64 rows it paints
// on the calling thread. So a fill in such bands is the same fill, with the same pixels, that
// Qt's calling thread would paint alone.
constexpr int kRowsOnCallingThread = 64;

void FillArea(QPainter& painter, const QRect& area, const QBrush& brush, bool callingThread)
{
    if (!callingThread) {
        painter.fillRect(area, brush);
        return;
    }
    for (int y = area.top(); y <= area.bottom(); y += kRowsOnCallingThread)
        painter.fillRect(QRect(area.left(), y, area.width(),
                               std::min(kRowsOnCallingThread, area.bottom() + 1 - y)),
                         brush);
}

void FillReference(benchmark::State& state, NamedSize size, Reference reference, bool callingThread)
{
    QImage& image = ImageOf(size);
    const QBrush brush = BrushOf(reference, size);
    for (auto _ : state) {
        QPainter painter(&image);
        FillArea(painter, image.rect(), brush, callingThread);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void Memset(benchmark::State& state, NamedSize size, int ratio)
{
    QImage& image = ImageOf(size, ratio);
    for (auto _ : state) {
        std::memset(image.bits(), 0x5A, size_t(image.sizeInBytes()));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// A floor (floors.h) over the whole image, row by row: stores, streaming stores, a copy of a row
// kept in the first-level cache, or one store per run of `length` sixteenths of a pixel; or the
// first row copied into the others at once.
void Floor(benchmark::State& state, NamedSize size, floors::Store store, int64_t length)
{
    QImage& image = ImageOf(size);
    // The row copied from, aligned as the image's rows are (QImage's memory lies on 64 bytes at
    // these sizes), so that the copy is of whole lines.
    std::vector<uint32_t> memory(size_t(size.Width) + 32);
    const auto misalignment = [](const void* p) { return reinterpret_cast<uintptr_t>(p) & 63; };
    uint32_t* source = memory.data();
    while (misalignment(source) != misalignment(image.constBits()))
        ++source;
    for (int i = 0; i < size.Width + 8; ++i)
        source[i] = 0xFF000000u | uint32_t(i * 2654435761u);
    uchar* const bits = image.bits();
    // The rows one after the other, as the string copy takes them.
    if (store == floors::Store::Repeat && image.bytesPerLine() != qsizetype(size.Width * 4)) {
        state.SkipWithError("rows with gaps between them");
        return;
    }
    for (auto _ : state) {
        if (store == floors::Store::Repeat) {
            auto* first = reinterpret_cast<uint32_t*>(bits);
            floors::WriteRow(floors::Store::Copy, first, size.Width, source);
            floors::RepeatFirstRow(first, size.Width, size.Height);
            benchmark::DoNotOptimize(image.constBits());
            benchmark::ClobberMemory();
            continue;
        }
        for (int y = 0; y < size.Height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(bits + y * image.bytesPerLine());
            if (store == floors::Store::Runs)
                floors::WriteRuns(row, size.Width, length, source[y & 7]);
            else
                floors::WriteRow(store, row, size.Width, source);
        }
        floors::Fence();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// A canvas that draws nothing: what a paint costs before any pixel is written, the painter's
// own run of six-byte arithmetic.
class NullCanvas : public TCanvas {
public:
    void Draw(const TCanvasOperation&) override {}
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }
};

void PainterArithmetic(benchmark::State& state, TZelGradDirection style)
{
    TZelGrad grad(nullptr);
    grad.SetBounds(0, 0, 343, 118);
    grad.SetZelGradDir(style);
    NullCanvas canvas;
    for (auto _ : state)
        grad.PaintWith(canvas);
}

// The shapes a paint of the style gathers, as the real canvas gathers them on an image.
class ShapeCanvas : public TCanvas {
public:
    raster::ShapeList Shapes;

    void Draw(const TCanvasOperation& operation) override
    {
        const uint32_t pixel = ColorToQColor(Brush().Color()).rgba();
        if (const auto* fill = std::get_if<TFillRectangle>(&operation))
            Shapes.AddRectangle(fill->Rect.Left, fill->Rect.Top, fill->Rect.Right,
                                fill->Rect.Bottom, pixel);
        else if (const auto* polygon = std::get_if<TDrawPolygon>(&operation))
            Shapes.AddPolygonOf(
                std::span<const TPoint>(polygon->Points.data(), polygon->Points.size()), pixel);
        else if (const auto* ellipse = std::get_if<TDrawEllipse>(&operation))
            Shapes.AddEllipse(ellipse->Left, ellipse->Top, ellipse->Right, ellipse->Bottom, pixel);
    }
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }
};

// The rows of a 32-bit image, lent to the rasteriser.
class ImageRows : public raster::RowSink {
public:
    explicit ImageRows(QImage& image) : FImage(image) {}
    uint32_t* Row(int64_t y) override
    {
        return reinterpret_cast<uint32_t*>(FImage.scanLine(int(y)));
    }
    void Fill(int64_t, int64_t, int64_t, uint32_t) override {}
    void Copy(int64_t, int64_t, const uint32_t*, int64_t) override {}

private:
    QImage& FImage;
};

// The rasteriser alone writing the style's shapes into the image, its rows shared among threads.
void PaintThreads(benchmark::State& state, NamedSize size, TZelGradDirection style, int threads)
{
    QImage& image = ImageOf(size);
    TZelGrad grad(nullptr);
    grad.SetBounds(0, 0, int16_t(size.Width), int16_t(size.Height));
    grad.SetZelGradDir(style);
    ShapeCanvas canvas;
    grad.PaintWith(canvas);
    // One row pointer for all, taken before the threads write: scanLine() detaches.
    image.bits();
    ImageRows rows(image);
    const raster::Area area{0, 0, size.Width, size.Height};
    for (auto _ : state) {
        canvas.Shapes.Paint(area, rows, threads);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// A plain widget filled with one of Qt's linear gradients in the gradient's constructor colours.
class GradientWidget : public QWidget {
public:
    GradientWidget(QWidget* parent, QBrush brush, bool callingThread)
        : QWidget(parent), FBrush(std::move(brush)), FCallingThread(callingThread)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FillArea(painter, rect(), FBrush, FCallingThread);
    }

private:
    QBrush FBrush;
    bool FCallingThread;
};

// A repaint of a real control of the style on a shown window: its paint event, through the
// window's backing store, as a style change asks for.
void RepaintStyle(benchmark::State& state, NamedSize size, TZelGradDirection style)
{
    ShownWindow window(size.Width, size.Height);
    TZelGrad grad(nullptr);
    grad.SetZelGradDir(style);
    grad.SetParent(&window);
    window.Show();
    QWidget* peer = PeerOf(grad);
    for (auto _ : state)
        peer->repaint();
}

void RepaintReference(benchmark::State& state, NamedSize size, Reference reference,
                      bool callingThread)
{
    QWidget window;
    window.resize(size.Width, size.Height);
    auto* widget = new GradientWidget(&window, BrushOf(reference, size), callingThread);
    widget->resize(size.Width, size.Height);
    ShowOnScreen(window);
    for (auto _ : state)
        widget->repaint();
}

constexpr std::array<NamedSize, 2> kScreenSizes{{
    {343, 118, "343x118"},
    {1920, 1080, "1920x1080"},
}};

constexpr std::array<std::pair<Reference, const char*>, 8> kReferences{{
    {Reference::LinearVertical, "linear-vertical"},
    {Reference::LinearHorizontal, "linear-horizontal"},
    {Reference::LinearDiagonal, "linear-diagonal"},
    {Reference::Radial, "radial"},
    {Reference::Solid, "solid"},
    {Reference::VerticalReflected, "linear-vertical-reflected"},
    {Reference::HorizontalReflected, "linear-horizontal-reflected"},
    {Reference::DiagonalReflected, "linear-diagonal-reflected"},
}};

// The floors and the run lengths timed, in sixteenths of a pixel: the runs of the ellipses and of
// the middle strips at 1920x1080 (3.75 and 7.5 pixels), of the single strips (15), and of those
// at 3840x2160 (30).
constexpr std::array<std::pair<floors::Store, const char*>, 4> kFloors{{
    {floors::Store::Aligned, "aligned"},
    {floors::Store::Streaming, "streaming"},
    {floors::Store::Copy, "rowcopy"},
    {floors::Store::Repeat, "rowrepeat"},
}};
constexpr std::array<std::pair<int64_t, const char*>, 4> kRunLengths{{
    {60, "runs-3.75"},
    {120, "runs-7.5"},
    {240, "runs-15"},
    {480, "runs-30"},
}};

// The styles in the order of their enumeration.
std::vector<TZelGradDirection> Styles()
{
    const QMetaEnum meta = QMetaEnum::fromType<TZelGradDirection>();
    std::vector<TZelGradDirection> styles;
    for (int i = 0; i < meta.keyCount(); ++i)
        styles.push_back(TZelGradDirection(meta.value(i)));
    return styles;
}

void RegisterAll()
{
    const std::vector<TZelGradDirection> styles = Styles();
    for (const NamedSize& size : kSizes) {
        for (const TZelGradDirection style : styles)
            RegisterWallTime("gradient/" + StyleName(style) + "/" + size.Name, PaintStyle, size,
                             style, 1);
        for (const auto& [reference, name] : kReferences)
            for (const bool callingThread : {false, true})
                RegisterWallTime(std::string(callingThread ? "qtcalling/" : "qt/") + name + "/"
                                     + size.Name,
                                 FillReference, size, reference, callingThread);
        RegisterWallTime(std::string("memset/") + size.Name, Memset, size, 1);
        for (const auto& [store, name] : kFloors)
            RegisterWallTime(std::string("floor/") + name + "/" + size.Name, Floor, size, store,
                             int64_t(0));
        for (const auto& [length, name] : kRunLengths)
            RegisterWallTime(std::string("floor/") + name + "/" + size.Name, Floor, size,
                             floors::Store::Runs, length);
    }
    for (const NamedSize& size : kGrowthSizes) {
        for (const TZelGradDirection style : kGrowthStyles)
            RegisterWallTime("gradient/" + StyleName(style) + "/" + size.Name, PaintStyle, size,
                             style, 1);
        RegisterWallTime(std::string("memset/") + size.Name, Memset, size, 1);
    }
    // At device pixel ratio 2, as on a screen at 200%: the logical sizes of the screen cases.
    for (const NamedSize& size : kScreenSizes) {
        for (const TZelGradDirection style : styles)
            RegisterWallTime("ratio2/" + StyleName(style) + "/" + size.Name, PaintStyle, size,
                             style, 2);
        RegisterWallTime(std::string("ratio2/memset/") + size.Name, Memset, size, 2);
    }
    for (const TZelGradDirection style : styles)
        for (const int threads : {1, 2, 4})
            RegisterWallTime("threads/" + StyleName(style) + "/3840x2160/"
                                 + std::to_string(threads),
                             PaintThreads, kSizes[2], style, threads);
    for (const TZelGradDirection style : styles)
        RegisterWallTime("arithmetic/" + StyleName(style), PainterArithmetic, style);
    for (const NamedSize& size : kScreenSizes) {
        for (const TZelGradDirection style : styles)
            RegisterWallTime("widget/" + StyleName(style) + "/" + size.Name, RepaintStyle, size,
                             style);
        for (const auto& [reference, name] : kReferences) {
            if (reference == Reference::Solid)
                continue;
            for (const bool callingThread : {false, true})
                RegisterWallTime(std::string(callingThread ? "qtwidgetcalling/" : "qtwidget/")
                                     + name + "/" + size.Name,
                                 RepaintReference, size, reference, callingThread);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenByDefault();
    int appArgc = 1;
    // The control has a widget peer, which needs a widget application.
    QApplication app(appArgc, argv);
    // As the programs do: Qt's painting threads kept, and large paints shared among them where
    // the cores allow (none when pinned to one).
    if (!StartPaintingThreads())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
