// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The benchmark tables of docs/benchmarks.md, from runs of bench_gradient and bench_sixbyte saved
// as JSON (--benchmark_out): for every figure the median over the runs and its range, each run's
// figure itself the median of that run's repetitions. A ratio is taken run by run (both times
// from the same run) before the median; a target counts as met only when every run meets it.
//
// Usage: gradient_tables PINNED.json... [--threads UNPINNED.json...] [--sixbyte SIXBYTE.json...]

#include "medianruns.h"
#include "spread.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// One case's median time in microseconds, on the wall and on the calling thread's processor.
struct Time {
    double Real = 0;
    // Read only through Runs::Cpu, for the calling thread's share in PrintQtThreads; the other
    // figures come from Real.
    double Cpu = 0;
};

using Run = std::map<std::string, Time>;

// Each case in the JSON carries its own time unit, so times are brought to one unit before they
// are compared: 1500 ns becomes 1.5 and 2 ms becomes 2000. A unit not tested for here, "us" among
// them, passes through unchanged.
double Microseconds(double value, const QString& unit)
{
    if (unit == u"ns")
        return value / 1000;
    if (unit == u"ms")
        return value * 1000;
    if (unit == u"s")
        return value * 1e6;
    return value;
}

std::optional<Run> ReadRun(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gradient_tables: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    Run run;
    for (const auto& [name, c] : MedianCases(file.readAll())) {
        const QString unit = c["time_unit"].toString();
        run[name] = {Microseconds(c["real_time"].toDouble(), unit),
                     Microseconds(c["cpu_time"].toDouble(), unit)};
    }
    return run;
}

// Keeps the runs apart instead of merging their times, so that a figure can be worked out inside
// each run first and only then summarised by SpreadOf.
class Runs {
public:
    explicit Runs(std::vector<Run> runs) : FRuns(std::move(runs)) {}

    // Looks at the first run alone. A case that a later run lacks becomes NaN for that run and
    // drops out of the spread.
    bool Has(const std::string& name) const
    {
        return !FRuns.empty() && FRuns.front().count(name) != 0;
    }
    // A figure worked out run by run from the runs' times.
    Spread Of(const std::function<double(const Run&)>& figure) const
    {
        std::vector<double> values;
        for (const Run& run : FRuns)
            values.push_back(figure(run));
        return SpreadOf(values);
    }
    Spread TimeOf(const std::string& name) const
    {
        return Of([&](const Run& run) { return Real(run, name); });
    }
    Spread RatioOf(const std::string& name, const std::string& reference) const
    {
        // With times of 100 over 50 in one run and 300 over 100 in another, the ratios are 2 and 3
        // and the median is 2.5; dividing the medians, 200 by 75, would give 2.67 and mix the
        // conditions of two runs.
        return Of([&](const Run& run) { return Real(run, name) / Real(run, reference); });
    }
    // A missing case gives NaN, not zero, and NaN survives any division a figure makes with it, so
    // SpreadOf can recognise and discard the result.
    static double Real(const Run& run, const std::string& name)
    {
        const auto it = run.find(name);
        return it == run.end() ? NAN : it->second.Real;
    }
    static double Cpu(const Run& run, const std::string& name)
    {
        const auto it = run.find(name);
        return it == run.end() ? NAN : it->second.Cpu;
    }
    size_t Count() const { return FRuns.size(); }

private:
    std::vector<Run> FRuns;
};

// Met when the highest of the runs is within the limit.
std::string Met(const Spread& s, double limit)
{
    // A limit of zero or less means that no target is set. Otherwise the slowest run decides:
    // against 1.2, a highest ratio of 1.2 is met, but 1.21 is missed however low the median is.
    if (limit <= 0 || !std::isfinite(s.High))
        return "-";
    return s.High <= limit ? "met" : "missed";
}

std::string Limit(double limit)
{
    // Shows a dash in the same cases where Met finds no target, so the two columns agree. The
    // format drops trailing zeros: 3.0 prints as 3 and 1.2 as 1.2.
    if (limit <= 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%g", limit);
    return text;
}

// The styles in their stored order, with the fill of Qt a user would pick instead, the floor
// (bench_gradient's floor/ cases) that stores of the style's pixels cost at the least at
// 1920x1080 and at 3840x2160, and the most it may take against one memset of the same pixels
// there (the ellipses by rows of blocks, vertical bands as one row copied to every row).
struct Style {
    const char* Name;
    const char* Reference;
    bool Strips;
    const char* Floor;
    const char* LargeFloor;
    double MemsetLimit;
    double LargeMemsetLimit;
};

constexpr std::array<Style, 9> kStyles{{
    {"gdUpDown", "linear-vertical", false, "aligned", "aligned", 1.2, 1.2},
    {"gdRightLeft", "linear-horizontal", false, "rowrepeat", "rowrepeat", 1.3, 1.2},
    {"gdUpLeftDownRight", "linear-diagonal", true, "runs-15", "runs-30", 3, 2},
    {"gdUpRightDownLeft", "linear-diagonal", true, "runs-15", "runs-30", 3, 2},
    {"gdHorizMiddle", "linear-vertical-reflected", false, "aligned", "aligned", 1.2, 1.2},
    {"gdVertMiddle", "linear-horizontal-reflected", false, "rowrepeat", "rowrepeat", 1.3, 1.2},
    {"gdDiag1Middle", "linear-diagonal-reflected", true, "runs-7.5", "runs-15", 3, 2},
    {"gdDiag2Middle", "linear-diagonal-reflected", true, "runs-7.5", "runs-15", 3, 2},
    {"gdEllipse", "radial", false, "aligned", "aligned", 3, 2.5},
}};

constexpr std::array<const char*, 3> kSizes{"343x118", "1920x1080", "3840x2160"};

// The floors bench_gradient times, and what each is.
constexpr std::array<std::pair<const char*, const char*>, 8> kFloors{{
    {"aligned", "aligned 32-byte stores of one value"},
    {"streaming", "streaming 32-byte stores (past the cache)"},
    {"rowcopy", "each row copied from one in the first-level cache, aligned stores"},
    {"rowrepeat", "the first row copied into all the others by one string copy"},
    {"runs-3.75", "one 32-byte store per run of 3.75 pixels (the rings at 1920x1080)"},
    {"runs-7.5", "the same, runs of 7.5 pixels (middle strips, vertical bands)"},
    {"runs-15", "runs of 15 pixels (single strips), a store per 8 pixels of each"},
    {"runs-30", "runs of 30 pixels (single strips at 3840x2160), the same"},
}};

// The sizes of the growth table, and its styles: a band, a strip, the ellipses.
constexpr std::array<std::pair<const char*, int64_t>, 5> kGrowthSizes{{
    {"64x64", 64 * 64},
    {"343x118", 343 * 118},
    {"1920x1080", 1920 * 1080},
    {"3840x2160", 3840 * 2160},
    {"7680x4320", 7680 * 4320},
}};
constexpr std::array<const char*, 3> kGrowthStyles{"gdUpDown", "gdUpLeftDownRight", "gdEllipse"};

// The most a style may take on an image against the fill a user would pick instead.
double QtLimit(const Style& style)
{
    if (std::string(style.Reference) == "radial")
        return 0;
    if (style.Strips)
        return 1.0;
    return std::string(style.Reference).rfind("linear-vertical", 0) == 0 ? 1.1 : 0.6;
}

// The most a style's control may take to repaint against a widget with the matching fill of Qt.
constexpr double kWidgetLimit = 2.0;

// A case as bench_gradient names it: what was timed, the style or fill, and the size.
std::string CaseName(const char* kind, const std::string& what, const std::string& size)
{
    // For example "gradient/gdUpDown/1920x1080". The first part is made a std::string because two
    // character pointers cannot be added.
    return std::string(kind) + "/" + what + "/" + size;
}

void PrintFloors(const Runs& runs)
{
    std::printf("### What stores cost: the floors\n\n"
                "| Floor | 343x118, us | vs `memset` | 1920x1080, us | vs `memset` | 3840x2160, "
                "us | vs `memset` |\n|---|---|---|---|---|---|---|\n"
                "| `memset` | %s | 1 | %s | 1 | %s | 1 |\n",
                Format(runs.TimeOf("memset/343x118"), 2).c_str(),
                Format(runs.TimeOf("memset/1920x1080"), 1).c_str(),
                Format(runs.TimeOf("memset/3840x2160"), 0).c_str());
    for (const auto& [floor, words] : kFloors) {
        std::printf("| `%s`: %s |", floor, words);
        for (const std::string size : kSizes) {
            const std::string name = CaseName("floor", floor, size);
            const int decimals = size == "343x118" ? 2 : (size == "1920x1080" ? 1 : 0);
            std::printf(" %s | %s |", Format(runs.TimeOf(name), decimals).c_str(),
                        Format(runs.RatioOf(name, "memset/" + size), 2).c_str());
        }
        std::printf("\n");
    }
    std::printf("\n");
}

void PrintImages(const Runs& runs)
{
    std::printf("### On an image\n\n"
                "| Style | Size | Time, us | vs Qt's fill | vs Qt's fill on its calling thread | "
                "vs `memset` | Floor vs `memset` | Target vs `memset` | | Target vs Qt | |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string size : {"1920x1080", "3840x2160"})
        for (const Style& style : kStyles) {
            const bool large = size == "3840x2160";
            const std::string name = CaseName("gradient", style.Name, size);
            const std::string reference = CaseName("qt", style.Reference, size);
            const std::string calling = CaseName("qtcalling", style.Reference, size);
            const char* floor = large ? style.LargeFloor : style.Floor;
            const Spread vsQt = runs.RatioOf(name, reference);
            const Spread vsMemset = runs.RatioOf(name, "memset/" + size);
            const double memsetLimit = large ? style.LargeMemsetLimit : style.MemsetLimit;
            const double qtLimit = QtLimit(style);
            std::printf(
                "| `%s` | %s | %s | %s | %s | %s | %s `%s` | %s | %s | %s | %s |\n", style.Name,
                size.c_str(), Format(runs.TimeOf(name), 0).c_str(), Format(vsQt, 2).c_str(),
                Format(runs.RatioOf(name, calling), 2).c_str(), Format(vsMemset, 2).c_str(),
                Format(runs.RatioOf(CaseName("floor", floor, size), "memset/" + size), 2).c_str(),
                floor, Limit(memsetLimit).c_str(), Met(vsMemset, memsetLimit).c_str(),
                Limit(qtLimit).c_str(), Met(vsQt, qtLimit).c_str());
        }
    std::printf("\n");
}

// Every style at device pixel ratio 2, beside a memset of its device pixels and the same paint
// at ratio 1, which has a quarter of them.
void PrintRatio2(const Runs& runs)
{
    if (!runs.Has("ratio2/memset/343x118"))
        return;
    std::printf("### At device pixel ratio 2\n\n"
                "| Style | Logical size | Time, us | vs `memset` of the device pixels | vs ratio 1 "
                "|\n|---|---|---|---|---|\n");
    for (const std::string size : {"343x118", "1920x1080"})
        for (const Style& style : kStyles) {
            const std::string name = CaseName("ratio2", style.Name, size);
            std::printf(
                "| `%s` | %s | %s | %s | %s |\n", style.Name, size.c_str(),
                Format(runs.TimeOf(name), size == "343x118" ? 1 : 0).c_str(),
                Format(runs.RatioOf(name, "ratio2/memset/" + size), 2).c_str(),
                Format(runs.RatioOf(name, CaseName("gradient", style.Name, size)), 2).c_str());
        }
    std::printf("| `memset` | 343x118 | %s | 1 | |\n| `memset` | 1920x1080 | %s | 1 | |\n\n",
                Format(runs.TimeOf("ratio2/memset/343x118"), 2).c_str(),
                Format(runs.TimeOf("ratio2/memset/1920x1080"), 0).c_str());
}

// The time a pixel takes, in nanoseconds, from the smallest picture to the largest.
void PrintGrowth(const Runs& runs)
{
    std::printf("### From the smallest picture to the largest: ns a pixel\n\n| |");
    for (const auto& [size, pixels] : kGrowthSizes)
        std::printf(" %s |", size);
    std::printf("\n|---|---|---|---|---|---|\n");
    const auto row = [&](const std::string& label, const std::string& prefix) {
        std::printf("| %s |", label.c_str());
        for (const auto& [size, pixels] : kGrowthSizes) {
            const std::string name = prefix + size;
            const double count = double(pixels);
            const Spread perPixel =
                runs.Of([&](const Run& run) { return Runs::Real(run, name) * 1000 / count; });
            std::printf(" %s |", Format(perPixel, 3).c_str());
        }
        std::printf("\n");
    };
    for (const char* style : kGrowthStyles)
        row(std::string("`") + style + "`", std::string("gradient/") + style + "/");
    row("`memset`", "memset/");
    std::printf("\n");
}

void PrintWidgets(const Runs& runs)
{
    std::printf("### Repainting the control on a shown window\n\n"
                "| Style | Size | Time, us | vs Qt's widget | vs Qt's widget on its calling thread "
                "| vs `memset` | Arithmetic, us | Target vs Qt's widget | |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string size : {"343x118", "1920x1080"})
        for (const Style& style : kStyles) {
            const std::string name = CaseName("widget", style.Name, size);
            const std::string calling = CaseName("qtwidgetcalling", style.Reference, size);
            const Spread vsQt = runs.RatioOf(name, CaseName("qtwidget", style.Reference, size));
            const double limit = kWidgetLimit;
            std::printf("| `%s` | %s | %s | %s | %s | %s | %s | %s | %s |\n", style.Name,
                        size.c_str(), Format(runs.TimeOf(name), 1).c_str(), Format(vsQt, 2).c_str(),
                        Format(runs.RatioOf(name, calling), 2).c_str(),
                        Format(runs.RatioOf(name, "memset/" + size), 1).c_str(),
                        Format(runs.TimeOf(std::string("arithmetic/") + style.Name), 1).c_str(),
                        Limit(limit).c_str(), Met(vsQt, limit).c_str());
        }
    std::printf("\n");
}

// The later shapes, each beside the style of the nine nearest to it: the ellipses for the
// concentric shapes, the single strips for the sectors.
void PrintLaterShapes(const Runs& runs)
{
    std::printf("### The later shapes\n\n"
                "| Style | 343x118, us | 1920x1080, us | vs `memset` | 3840x2160, us | vs `memset` "
                "| Arithmetic, us | Repaint at 343x118, us |\n|---|---|---|---|---|---|---|---|\n");
    for (const char* style :
         {"gdEllipse", "gdRectangle", "gdDiamond", "gdUpLeftDownRight", "gdConic"}) {
        const auto image = [&](const char* size) { return CaseName("gradient", style, size); };
        std::printf("| `%s` | %s | %s | %s | %s | %s | %s | %s |\n", style,
                    Format(runs.TimeOf(image("343x118")), 1).c_str(),
                    Format(runs.TimeOf(image("1920x1080")), 0).c_str(),
                    Format(runs.RatioOf(image("1920x1080"), "memset/1920x1080"), 2).c_str(),
                    Format(runs.TimeOf(image("3840x2160")), 0).c_str(),
                    Format(runs.RatioOf(image("3840x2160"), "memset/3840x2160"), 2).c_str(),
                    Format(runs.TimeOf(std::string("arithmetic/") + style), 1).c_str(),
                    Format(runs.TimeOf(CaseName("widget", style, "343x118")), 1).c_str());
    }
    std::printf("| `memset` | %s | %s | 1 | %s | 1 | | |\n\n",
                Format(runs.TimeOf("memset/343x118"), 2).c_str(),
                Format(runs.TimeOf("memset/1920x1080"), 1).c_str(),
                Format(runs.TimeOf("memset/3840x2160"), 0).c_str());
}

// Which of Qt's fills hand work to other threads: in a pinned run the calling thread is then
// idle for part of the fill, its processor time well below the wall time.
void PrintQtThreads(const Runs& runs)
{
    std::printf("### Qt's fills and its threads\n\n"
                "| Qt's fill | Size | Time, us | On its calling thread alone, us | Calling "
                "thread's share of the time | Shared among threads |\n"
                "|---|---|---|---|---|---|\n");
    // Qt's fill on an image and in a widget, each beside the same fill on its calling thread.
    struct QtFill {
        const char* Kind;
        const char* Calling;
        const char* Label;
    };
    for (const QtFill fill :
         {QtFill{"qt", "qtcalling", "image, "}, QtFill{"qtwidget", "qtwidgetcalling", "widget, "}})
        for (const std::string reference :
             {"linear-vertical", "linear-horizontal", "linear-diagonal", "radial", "solid",
              "linear-vertical-reflected", "linear-horizontal-reflected",
              "linear-diagonal-reflected"})
            for (const std::string size : {"343x118", "1920x1080", "3840x2160"}) {
                const std::string name = CaseName(fill.Kind, reference, size);
                if (!runs.Has(name))
                    continue;
                const Spread share = runs.Of(
                    [&](const Run& run) { return Runs::Cpu(run, name) / Runs::Real(run, name); });
                const std::string calling = CaseName(fill.Calling, reference, size);
                std::printf("| %s%s | %s | %s | %s | %s | %s |\n", fill.Label, reference.c_str(),
                            size.c_str(), Format(runs.TimeOf(name), 1).c_str(),
                            Format(runs.TimeOf(calling), 1).c_str(), Format(share, 2).c_str(),
                            share.High < 0.8 ? "yes" : (share.Low >= 0.8 ? "no" : "in some runs"));
            }
    std::printf("\n");
}

void PrintThreads(const Runs& runs)
{
    std::printf("### Beyond one core: the rasteriser at 3840x2160 on 1, 2 and 4 threads\n\n"
                "| Style | 1 thread, us | 2 threads, us | 4 threads, us | 4 against 1 | Qt's fill "
                "(its own threads), us | 4 threads against Qt's fill |\n"
                "|---|---|---|---|---|---|---|\n");
    for (const Style& style : kStyles) {
        // Ends in a slash so that the thread count can be appended to it directly, as in
        // "threads/gdUpDown/3840x2160/4".
        const std::string base = std::string("threads/") + style.Name + "/3840x2160/";
        // Looked up in the same runs as the thread cases, so the files given after --threads must
        // also hold Qt's fills at this size, or the last two columns are dashes.
        const std::string reference = std::string("qt/") + style.Reference + "/3840x2160";
        std::printf("| `%s` | %s | %s | %s | %s | %s | %s |\n", style.Name,
                    Format(runs.TimeOf(base + "1"), 0).c_str(),
                    Format(runs.TimeOf(base + "2"), 0).c_str(),
                    Format(runs.TimeOf(base + "4"), 0).c_str(),
                    Format(runs.RatioOf(base + "4", base + "1"), 2).c_str(),
                    Format(runs.TimeOf(reference), 0).c_str(),
                    Format(runs.RatioOf(base + "4", reference), 2).c_str());
    }
    std::printf("\n");
}

void PrintSixByte(const Runs& runs)
{
    // Each case times one band of 511 steps.
    const auto perStep = [&](const std::string& name) {
        // Times are held in microseconds, hence the factor of 1000: a band of 12.775 us comes to
        // 25 ns a step, exactly the target below. The 511 has to equal the number of steps the
        // benchmark runs in a band.
        return runs.Of([&](const Run& run) { return Runs::Real(run, name) * 1000 / 511; });
    };
    const Spread running = perStep("BM_GradientBand");
    const Spread packed = perStep("BM_GradientBandPacked");
    std::printf("### The painter's arithmetic\n\n"
                "| | ns a step | Target | |\n|---|---|---|---|\n"
                "| Running values (the painter's) | %s | 25 | %s |\n"
                "| SixByteReal's operators | %s | | |\n"
                "| Operators against running values | %s | | |\n\n",
                Format(running, 1).c_str(), Met(running, 25).c_str(), Format(packed, 1).c_str(),
                Format(runs.RatioOf("BM_GradientBandPacked", "BM_GradientBand"), 2).c_str());
}

// Clears ok on a failure but never sets it, so one flag can gather the outcome of several calls.
// Reading goes on after a failure, and each unreadable file gets its own message.
std::vector<Run> ReadRuns(const QStringList& paths, bool& ok)
{
    std::vector<Run> runs;
    for (const QString& path : paths) {
        if (std::optional<Run> run = ReadRun(path))
            runs.push_back(std::move(*run));
        else
            ok = false;
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList pinned;
    QStringList threads;
    QStringList sixbyte;
    QStringList* list = &pinned;
    for (const QString& argument : application.arguments().mid(1)) {
        if (argument == u"--threads")
            list = &threads;
        else if (argument == u"--sixbyte")
            list = &sixbyte;
        else
            list->append(argument);
    }
    if (pinned.isEmpty()) {
        std::fprintf(stderr, "usage: gradient_tables PINNED.json... [--threads UNPINNED.json...] "
                             "[--sixbyte SIXBYTE.json...]\n");
        return 2;
    }
    bool ok = true;
    const Runs runs(ReadRuns(pinned, ok));
    const Runs threadRuns(ReadRuns(threads, ok));
    const Runs sixbyteRuns(ReadRuns(sixbyte, ok));
    if (!ok)
        return 2;
    std::printf("Medians over %zu runs, the lowest and highest in brackets; a target is met when "
                "every run meets it.\n\n",
                runs.Count());
    PrintFloors(runs);
    PrintImages(runs);
    PrintRatio2(runs);
    PrintWidgets(runs);
    PrintGrowth(runs);
    PrintLaterShapes(runs);
    PrintQtThreads(runs);
    if (threadRuns.Count() > 0)
        PrintThreads(threadRuns);
    if (sixbyteRuns.Count() > 0)
        PrintSixByte(sixbyteRuns);
    return 0;
}
