// Paint time of every gradient style at the demo's size, 1920x1080 and 3840x2160, on an RGB32
// image through the real canvas, beside Qt's own gradient fills, a solid fill and a memset of
// the same image, all in one run. Ends with the table of ratios against those references.

#include <zel/paintercanvas.h>
#include <zel/zelgrad.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMetaEnum>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <string>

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
        TPainterCanvas canvas(&painter);
        grad.PaintWith(canvas);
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

// Adds up the area of the ellipses a paint asks for: the ellipse style's least possible work
// is writing that many pixels.
class EllipseAreaCanvas : public TCanvas {
public:
    double Area = 0;
    void FillRectangle(const TRect&) override {}
    void DrawPolygon(std::span<const TPoint>) override {}
    void DrawEllipse(int left, int top, int right, int bottom) override
    {
        Area += std::numbers::pi / 4 * std::abs(right - left) * std::abs(bottom - top);
    }
    void TextOut(int, int, const QString&) override {}
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }
};

double EllipseAreaShare(const ImageSize& size)
{
    TZelGrad grad(nullptr);
    grad.SetBounds(0, 0, int16_t(size.Width), int16_t(size.Height));
    grad.SetZelGradDir(gdEllipse);
    EllipseAreaCanvas canvas;
    grad.PaintWith(canvas);
    return canvas.Area / (double(size.Width) * size.Height);
}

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
            const double seconds = run.real_accumulated_time / double(run.iterations);
            auto [it, added] = FTimes.try_emplace(run.run_name.function_name, seconds);
            if (!added)
                it->second = std::min(it->second, seconds);
        }
    }

    void PrintRatios() const
    {
        struct Target {
            const char* Reference;
            double Limit;
        };
        const std::map<std::string, Target> targets{
            {"gdUpDown", {"qt/linear-vertical", 1.5}},
            {"gdHorizMiddle", {"qt/linear-vertical", 1.5}},
            {"gdRightLeft", {"qt/linear-horizontal", 1.0}},
            {"gdVertMiddle", {"qt/linear-horizontal", 1.0}},
            {"gdUpLeftDownRight", {"qt/linear-diagonal", 2.0}},
            {"gdUpRightDownLeft", {"qt/linear-diagonal", 2.0}},
            {"gdDiag1Middle", {"qt/linear-diagonal", 2.0}},
            {"gdDiag2Middle", {"qt/linear-diagonal", 2.0}},
            {"gdEllipse", {"ellipse floor", 1.2}},
        };
        const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
        std::printf("\nRatios (fastest run of each case; the targets apply at the two large sizes).\n"
                    "Qt may spread its gradient fills over worker threads; pinned to one core\n"
                    "(taskset -c N) both sides use the same resources.\n");
        std::printf("%-20s %-10s %10s  %-20s %10s %7s %7s\n", "style", "size", "time us",
                    "reference", "ref us", "ratio", "target");
        for (const ImageSize& size : kSizes) {
            const double floor = Time(std::string("memset/") + size.Name) * EllipseAreaShare(size);
            for (int i = 0; i < styles.keyCount(); ++i) {
                const std::string style = styles.key(i);
                const Target& target = targets.at(style);
                const double time = Time("gradient/" + style + "/" + size.Name);
                const double reference = style == "gdEllipse"
                                             ? floor
                                             : Time(std::string(target.Reference) + "/" + size.Name);
                const double ratio = time / reference;
                const bool large = size.Width >= 1920;
                std::printf("%-20s %-10s %10.1f  %-20s %10.1f %7.2f %7s%s\n", style.c_str(), size.Name,
                            time * 1e6, target.Reference, reference * 1e6, ratio,
                            QByteArray::number(target.Limit, 'f', 1).constData(),
                            large && ratio > target.Limit ? "  over" : "");
            }
        }
    }

private:
    double Time(const std::string& name) const
    {
        const auto it = FTimes.find(name);
        return it == FTimes.end() ? std::nan("") : it->second;
    }

    std::map<std::string, double> FTimes;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    // The control has a widget peer, which needs a widget application.
    QApplication app(appArgc, argv);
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
