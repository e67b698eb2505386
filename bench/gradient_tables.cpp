// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The benchmark tables of docs/benchmarks.md, from runs of bench_gradient and bench_sixbyte saved
// as JSON (--benchmark_out): for every figure the median over the runs and its range, each run's
// figure itself the median of that run's repetitions. A ratio is taken run by run (both times
// from the same run) before the median; a target counts as met only when every run meets it.
//
// Usage: gradient_tables PINNED.json... [--threads UNPINNED.json...] [--sixbyte SIXBYTE.json...]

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
    double Cpu = 0;
};

using Run = std::map<std::string, Time>;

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
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["benchmarks"].toArray();
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        if (c["run_type"].toString() != u"aggregate" || c["aggregate_name"].toString() != u"median")
            continue;
        QString name = c["run_name"].toString();
        name.remove(QStringLiteral("/real_time"));
        const QString unit = c["time_unit"].toString();
        run[name.toStdString()] = {Microseconds(c["real_time"].toDouble(), unit),
                                   Microseconds(c["cpu_time"].toDouble(), unit)};
    }
    return run;
}

// A figure over the runs: its median, lowest and highest.
struct Spread {
    double Median = NAN;
    double Low = NAN;
    double High = NAN;
};

Spread SpreadOf(std::vector<double> values)
{
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

class Runs {
public:
    explicit Runs(std::vector<Run> runs) : FRuns(std::move(runs)) {}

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
        return Of([&](const Run& run) { return Real(run, name) / Real(run, reference); });
    }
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

std::string Format(const Spread& s, int decimals)
{
    if (!std::isfinite(s.Median))
        return "-";
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, s.Median, decimals, s.Low,
                  decimals, s.High);
    return text;
}

// Met when the highest of the runs is within the limit.
std::string Met(const Spread& s, double limit)
{
    if (limit <= 0 || !std::isfinite(s.High))
        return "-";
    return s.High <= limit ? "met" : "missed";
}

std::string Limit(double limit)
{
    if (limit <= 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%g", limit);
    return text;
}

// The styles in their stored order, with the fill of Qt a user would pick instead.
struct Style {
    const char* Name;
    const char* Reference;
    bool Strips;
    bool Ellipse;
};

constexpr std::array<Style, 9> kStyles{{
    {"gdUpDown", "linear-vertical", false, false},
    {"gdRightLeft", "linear-horizontal", false, false},
    {"gdUpLeftDownRight", "linear-diagonal", true, false},
    {"gdUpRightDownLeft", "linear-diagonal", true, false},
    {"gdHorizMiddle", "linear-vertical", false, false},
    {"gdVertMiddle", "linear-horizontal", false, false},
    {"gdDiag1Middle", "linear-diagonal", true, false},
    {"gdDiag2Middle", "linear-diagonal", true, false},
    {"gdEllipse", "linear-diagonal", false, true},
}};

// The most a style may take on an image against one memset of the same pixels.
double MemsetLimit(const Style& style, const std::string& size)
{
    const bool large = size == "3840x2160";
    if (style.Strips)
        return large ? 2.0 : 3.0;
    if (style.Ellipse)
        return large ? 2.5 : 5.0;
    return 1.2;
}

// The most a style may take on an image against the fill a user would pick instead.
double QtLimit(const Style& style)
{
    if (style.Ellipse)
        return 0;
    if (style.Strips)
        return 1.0;
    return std::string(style.Reference) == "linear-vertical" ? 1.1 : 0.6;
}

// A case as bench_gradient names it: what was timed, the style or fill, and the size.
std::string CaseName(const char* kind, const std::string& what, const std::string& size)
{
    return std::string(kind) + "/" + what + "/" + size;
}

void PrintImages(const Runs& runs)
{
    std::printf("### On an image\n\n"
                "| Style | Size | Time, us | vs Qt's fill | vs Qt's fill on its calling thread | "
                "vs `memset` | Target vs `memset` | | Target vs Qt | |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string size : {"1920x1080", "3840x2160"})
        for (const Style& style : kStyles) {
            const std::string name = CaseName("gradient", style.Name, size);
            const std::string reference = CaseName("qt", style.Reference, size);
            const std::string calling = CaseName("qtcalling", style.Reference, size);
            const Spread vsQt = runs.RatioOf(name, reference);
            const Spread vsMemset = runs.RatioOf(name, "memset/" + size);
            const double memsetLimit = MemsetLimit(style, size);
            const double qtLimit = QtLimit(style);
            std::printf("| `%s` | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", style.Name,
                        size.c_str(), Format(runs.TimeOf(name), 0).c_str(), Format(vsQt, 2).c_str(),
                        Format(runs.RatioOf(name, calling), 2).c_str(), Format(vsMemset, 2).c_str(),
                        Limit(memsetLimit).c_str(), Met(vsMemset, memsetLimit).c_str(),
                        Limit(qtLimit).c_str(), Met(vsQt, qtLimit).c_str());
        }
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
            const double limit = size == "343x118" ? 3.0 : 0;
            std::printf("| `%s` | %s | %s | %s | %s | %s | %s | %s | %s |\n", style.Name,
                        size.c_str(), Format(runs.TimeOf(name), 1).c_str(), Format(vsQt, 2).c_str(),
                        Format(runs.RatioOf(name, calling), 2).c_str(),
                        Format(runs.RatioOf(name, "memset/" + size), 1).c_str(),
                        Format(runs.TimeOf(std::string("arithmetic/") + style.Name), 1).c_str(),
                        Limit(limit).c_str(), Met(vsQt, limit).c_str());
        }
    std::printf("\n");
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
             {"linear-vertical", "linear-horizontal", "linear-diagonal", "radial", "solid"})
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
        const std::string base = std::string("threads/") + style.Name + "/3840x2160/";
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
    PrintImages(runs);
    PrintWidgets(runs);
    PrintQtThreads(runs);
    if (threadRuns.Count() > 0)
        PrintThreads(threadRuns);
    if (sixbyteRuns.Count() > 0)
        PrintSixByte(sixbyteRuns);
    return 0;
}
