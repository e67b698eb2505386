// Paint time of every gradient style at the demo's size, 1920x1080 and 3840x2160, on an RGB32
// image through the real canvas, beside Qt's own gradient fills, a solid fill and a memset of
// the same image; and the repaint of a real control on a shown window at the demo's size and at
// 1920x1080, beside a widget of the same size filled with Qt's linear gradients. All in one
// run; ends with the tables of ratios against those references and against one memset of the
// same pixels, the least any fill can cost.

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
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace zel;

struct ImageSize {
    int Width;
    int Height;
    const char* Name;
};

constexpr std::array<ImageSize, 3> kSizes{{
    {343, 118, "343x118"},
    {1920, 1080, "1920x1080"},
    {3840, 2160, "3840x2160"},
}};

// One image per size, shared by every case of that size.
QImage& ImageOf(const ImageSize& size)
{
    static std::map<std::string, QImage> images;
    QImage& image = images[size.Name];
    if (image.isNull()) {
        image = QImage(size.Width, size.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image;
}

std::string StyleName(TZelGradDirection style)
{
    return QMetaEnum::fromType<TZelGradDirection>().valueToKey(style);
}

void PaintStyle(benchmark::State& state, ImageSize size, TZelGradDirection style)
{
    QImage& image = ImageOf(size);
    TZelGrad grad(nullptr);
    grad.SetBounds(0, 0, int16_t(size.Width), int16_t(size.Height));
    grad.SetZelGradDir(style);
    for (auto _ : state) {
        QPainter painter(&image);
        {
            // The canvas writes what it gathered when it goes, before the painter ends.
            TPainterCanvas canvas(&painter);
            grad.PaintWith(canvas);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// Qt's own fills of the whole image, in the gradient's constructor colours.
enum class Reference { LinearVertical, LinearHorizontal, LinearDiagonal, Radial, Solid };

QBrush BrushOf(Reference reference, const ImageSize& size)
{
    const QColor from(0, 0, 255);
    const QColor to(0, 0, 0);
    const auto linear = [&](qreal x, qreal y) {
        QLinearGradient gradient(0, 0, x, y);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        return QBrush(gradient);
    };
    switch (reference) {
    case Reference::LinearVertical: return linear(0, size.Height);
    case Reference::LinearHorizontal: return linear(size.Width, 0);
    case Reference::LinearDiagonal: return linear(size.Width, size.Height);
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

void FillReference(benchmark::State& state, ImageSize size, Reference reference)
{
    QImage& image = ImageOf(size);
    const QBrush brush = BrushOf(reference, size);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), brush);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void Memset(benchmark::State& state, ImageSize size)
{
    QImage& image = ImageOf(size);
    for (auto _ : state) {
        std::memset(image.bits(), 0x5A, size_t(image.sizeInBytes()));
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
            Shapes.AddPolygonOf(polygon->Points, pixel);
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
void PaintThreads(benchmark::State& state, ImageSize size, TZelGradDirection style, int threads)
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
    GradientWidget(QWidget* parent, QBrush brush) : QWidget(parent), FBrush(std::move(brush))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), FBrush);
    }

private:
    QBrush FBrush;
};

// A repaint of a real control of the style on a shown window: its paint event, through the
// window's backing store, as a style change asks for.
void RepaintStyle(benchmark::State& state, ImageSize size, TZelGradDirection style)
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

void RepaintReference(benchmark::State& state, ImageSize size, Reference reference)
{
    QWidget window;
    window.resize(size.Width, size.Height);
    auto* widget = new GradientWidget(&window, BrushOf(reference, size));
    widget->resize(size.Width, size.Height);
    window.show();
    for (int i = 0; i < 100 && !window.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (auto _ : state)
        widget->repaint();
}

constexpr std::array<ImageSize, 2> kScreenSizes{{
    {343, 118, "343x118"},
    {1920, 1080, "1920x1080"},
}};

constexpr std::array<std::pair<Reference, const char*>, 5> kReferences{{
    {Reference::LinearVertical, "linear-vertical"},
    {Reference::LinearHorizontal, "linear-horizontal"},
    {Reference::LinearDiagonal, "linear-diagonal"},
    {Reference::Radial, "radial"},
    {Reference::Solid, "solid"},
}};

void RegisterAll()
{
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (const ImageSize& size : kSizes) {
        for (int i = 0; i < styles.keyCount(); ++i) {
            const auto style = TZelGradDirection(styles.value(i));
            benchmark::RegisterBenchmark(("gradient/" + StyleName(style) + "/" + size.Name).c_str(),
                                         PaintStyle, size, style)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
        for (const auto& [reference, name] : kReferences)
            benchmark::RegisterBenchmark((std::string("qt/") + name + "/" + size.Name).c_str(),
                                         FillReference, size, reference)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("memset/") + size.Name).c_str(), Memset, size)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    for (int i = 0; i < styles.keyCount(); ++i)
        for (const int threads : {1, 2, 4})
            benchmark::RegisterBenchmark(("threads/" + StyleName(TZelGradDirection(styles.value(i)))
                                          + "/3840x2160/" + std::to_string(threads))
                                             .c_str(),
                                         PaintThreads, kSizes[2],
                                         TZelGradDirection(styles.value(i)), threads)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
    for (int i = 0; i < styles.keyCount(); ++i) {
        const auto style = TZelGradDirection(styles.value(i));
        benchmark::RegisterBenchmark(("arithmetic/" + StyleName(style)).c_str(), PainterArithmetic,
                                     style)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    for (const ImageSize& size : kScreenSizes) {
        for (int i = 0; i < styles.keyCount(); ++i) {
            const auto style = TZelGradDirection(styles.value(i));
            benchmark::RegisterBenchmark(("widget/" + StyleName(style) + "/" + size.Name).c_str(),
                                         RepaintStyle, size, style)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
        for (const auto& [reference, name] : kReferences) {
            if (reference == Reference::Radial || reference == Reference::Solid)
                continue;
            benchmark::RegisterBenchmark(
                (std::string("qtwidget/") + name + "/" + size.Name).c_str(), RepaintReference, size,
                reference)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
}

// The console output, and the fastest time of each case for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            FTimes[run.run_name.function_name].push_back(run.real_accumulated_time
                                                         / double(run.iterations));
        }
    }

    void PrintRatios() const
    {
        // The fill a user would pick instead, the most the style may take against it, and the
        // most against one memset of the same pixels.
        struct Target {
            const char* Reference;
            double Limit;
            double MemsetLimit;
            double WidgetLimit;
        };
        const std::map<std::string, Target> targets{
            {"gdUpDown", {"linear-vertical", 1.1, 1.2, 1.5}},
            {"gdHorizMiddle", {"linear-vertical", 1.1, 1.2, 1.5}},
            {"gdRightLeft", {"linear-horizontal", 0.6, 1.2, 1.5}},
            {"gdVertMiddle", {"linear-horizontal", 0.6, 1.2, 1.5}},
            {"gdUpLeftDownRight", {"linear-diagonal", 1.0, 2.0, 1.5}},
            {"gdUpRightDownLeft", {"linear-diagonal", 1.0, 2.0, 1.5}},
            {"gdDiag1Middle", {"linear-diagonal", 1.0, 2.0, 1.5}},
            {"gdDiag2Middle", {"linear-diagonal", 1.0, 2.0, 1.5}},
            {"gdEllipse", {"linear-diagonal", 0, 2.0, 2.0}},
        };
        const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
        const auto limit = [](double value) {
            return value > 0 ? QByteArray::number(value, 'f', 1) : QByteArray("-");
        };
        std::printf("\nOn an image (median of the repetitions of each case; the targets apply at "
                    "the two large sizes).\n"
                    "Qt may spread its gradient fills over worker threads; pinned to one core\n"
                    "(taskset -c N) both sides use the same resources.\n");
        std::printf("%-18s %-10s %9s  %-18s %9s %6s %6s %9s %7s %6s\n", "style", "size", "time us",
                    "reference", "ref us", "ratio", "target", "memset us", "/memset", "target");
        for (const ImageSize& size : kSizes) {
            const double memset = Time(std::string("memset/") + size.Name);
            for (int i = 0; i < styles.keyCount(); ++i) {
                const std::string style = styles.key(i);
                const Target& target = targets.at(style);
                const double time = Time("gradient/" + style + "/" + size.Name);
                const double reference =
                    Time(std::string("qt/") + target.Reference + "/" + size.Name);
                const bool large = size.Width >= 1920;
                const bool over = large
                                  && ((target.Limit > 0 && time / reference > target.Limit)
                                      || time / memset > target.MemsetLimit);
                std::printf("%-18s %-10s %9.1f  %-18s %9.1f %6.2f %6s %9.1f %7.2f %6s%s\n",
                            style.c_str(), size.Name, time * 1e6, target.Reference, reference * 1e6,
                            time / reference, limit(target.Limit).constData(), memset * 1e6,
                            time / memset, limit(target.MemsetLimit).constData(),
                            over ? "  over" : "");
            }
        }
        std::printf(
            "\nRepainting a control on a shown window (offscreen), beside a widget filled with "
            "Qt's\n"
            "linear gradient; the target applies at the demo's size. arith: the painter's own\n"
            "six-byte arithmetic for one paint, drawing nothing.\n");
        std::printf("%-18s %-10s %9s  %-18s %9s %6s %6s %9s %7s %9s\n", "style", "size", "time us",
                    "reference", "ref us", "ratio", "target", "memset us", "/memset", "arith us");
        for (const ImageSize& size : kScreenSizes) {
            const double memset = Time(std::string("memset/") + size.Name);
            for (int i = 0; i < styles.keyCount(); ++i) {
                const std::string style = styles.key(i);
                const Target& target = targets.at(style);
                const double time = Time("widget/" + style + "/" + size.Name);
                const double reference =
                    Time(std::string("qtwidget/") + target.Reference + "/" + size.Name);
                const bool over = size.Width < 1920 && time / reference > target.WidgetLimit;
                std::printf("%-18s %-10s %9.1f  %-18s %9.1f %6.2f %6s %9.1f %7.2f %9.1f%s\n",
                            style.c_str(), size.Name, time * 1e6, target.Reference, reference * 1e6,
                            time / reference, limit(target.WidgetLimit).constData(), memset * 1e6,
                            time / memset, Time("arithmetic/" + style) * 1e6, over ? "  over" : "");
            }
        }
    }

private:
    // The median of the repetitions of a case.
    double Time(const std::string& name) const
    {
        const auto it = FTimes.find(name);
        if (it == FTimes.end())
            return std::nan("");
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> FTimes;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
