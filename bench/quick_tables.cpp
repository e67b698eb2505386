// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The Qt Quick tables of docs/benchmarks.md, from runs of bench_quick at one device pixel ratio
// saved as JSON (--benchmark_out, aggregates only): for every figure the median over the runs and
// its range, each run's figure itself the median of that run's repetitions. A ratio is taken run
// by run before the median; a target counts as met only when every run meets it. What a change
// allocates is counted beyond a frame in which nothing changed, of the same run. With --before,
// the same cases of other runs (the code before a change) stand beside. Then the bands' target
// against the Rectangle, beside the floor of a new texture of a ready picture.
//
// Usage: quick_tables RATIO RUN.json... [--before RUN.json...]

#include "medianruns.h"
#include "spread.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A case's medians: its wall time in microseconds and its counters per change.
using Case = std::map<std::string, double>;
using Run = std::map<std::string, Case>;

bool ReadRun(const char* path, Run& run)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quick_tables: cannot read %s\n", path);
        return false;
    }
    const auto cases = MedianCases(file.readAll());
    if (cases.empty()) {
        std::fprintf(stderr, "quick_tables: no cases in %s\n", path);
        return false;
    }
    for (const auto& [name, c] : cases) {
        Case figures;
        figures["time"] = c["real_time"].toDouble();  // the cases are timed in microseconds
        for (const char* counter : {"allocs", "bytes", "faults"})
            figures[counter] = c[QLatin1String(counter)].toDouble();
        run[name] = figures;
    }
    return true;
}

double Figure(const Run& run, const std::string& name, const char* figure)
{
    const auto it = run.find(name);
    return it == run.end() ? NAN : it->second.at(figure);
}

Spread Over(const std::vector<Run>& runs, const std::function<double(const Run&)>& figure)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(figure(run));
    return SpreadOf(values);
}

// Decimals enough for three figures, at most two.
int DecimalsFor(double value) { return value >= 100 ? 0 : value >= 10 ? 1 : 2; }

std::string Time(const Spread& s) { return Format(s, DecimalsFor(s.Median)); }

struct Row {
    const char* Label;
    std::string Name;
    std::string Reference;  // the Rectangle it is set beside, if any
    bool Band = false;      // held to the target against the Rectangle
};

constexpr double kTarget = 1.5;

void PrintTable(const char* ratio, const std::vector<Run>& runs, const std::vector<Run>& before)
{
    struct Style {
        const char* Name;
        const char* Orientation;
        bool Band;
    };
    constexpr std::array<Style, 9> styles{{
        {"UpDown", "Vertical", true},
        {"RightLeft", "Horizontal", true},
        {"UpLeftDownRight", "Vertical", false},
        {"UpRightDownLeft", "Vertical", false},
        {"HorizontalMiddle", "Vertical", true},
        {"VerticalMiddle", "Horizontal", true},
        {"Diagonal1Middle", "Vertical", false},
        {"Diagonal2Middle", "Vertical", false},
        {"Ellipse", "Vertical", false},
    }};
    std::printf("At device pixel ratio %s:\n\n", ratio);
    std::printf("| Case | Size | Time, us | vs `Rectangle` | | vs a new texture | vs `memset` | "
                "Allocations | KB allocated | Page faults | Before: time, us | Before: "
                "allocations | Before: KB allocated | Before: page faults |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const char* size : {"343x118", "1920x1080"}) {
        const std::string suffix = std::string("/") + size;
        std::vector<Row> rows;
        for (const Style& style : styles)
            rows.push_back({style.Name, "zelgradient/" + std::string(style.Name) + suffix,
                            "rectangle/" + std::string(style.Orientation) + suffix, style.Band});
        rows.push_back({"`Rectangle`, vertical `Gradient`", "rectangle/Vertical" + suffix, ""});
        rows.push_back({"`Rectangle`, horizontal `Gradient`", "rectangle/Horizontal" + suffix, ""});
        rows.push_back({"a new texture of a ready picture", "texture" + suffix, ""});
        rows.push_back({"a frame where nothing changed", "unchanged" + suffix, ""});
        rows.push_back({"a copy of the device pixels (`drawImage`)", "copy" + suffix, ""});
        rows.push_back({"`memset`", "memset" + suffix, ""});
        const std::string unchanged = "unchanged" + suffix;
        for (const Row& row : rows) {
            const auto time = [&](const std::vector<Run>& of) {
                return Over(of, [&](const Run& r) { return Figure(r, row.Name, "time"); });
            };
            const auto against = [&](const std::string& reference) {
                return Over(runs, [&](const Run& r) {
                    return Figure(r, row.Name, "time") / Figure(r, reference, "time");
                });
            };
            // Counters beyond the unchanged frame; none for the copy and the memset, which draw
            // no frame.
            const auto beyond = [&](const std::vector<Run>& of, const char* counter, double unit) {
                if (row.Name.rfind("memset", 0) == 0 || row.Name.rfind("copy", 0) == 0
                    || row.Name == unchanged)
                    return Spread{};
                return Over(of, [&](const Run& r) {
                    return (Figure(r, row.Name, counter) - Figure(r, unchanged, counter)) / unit;
                });
            };
            std::string target;
            if (!row.Reference.empty() && row.Band) {
                bool met = true;
                for (const Run& r : runs)
                    met = met
                          && Figure(r, row.Name, "time") / Figure(r, row.Reference, "time")
                                 <= kTarget;
                target = met ? "met" : "missed";
            }
            std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s "
                        "|\n",
                        row.Label, size, Time(time(runs)).c_str(),
                        row.Reference.empty() ? "-" : Format(against(row.Reference), 2).c_str(),
                        target.c_str(), Format(against("texture" + suffix), 2).c_str(),
                        Format(against("memset" + suffix), 2).c_str(),
                        Format(beyond(runs, "allocs", 1), 0).c_str(),
                        Format(beyond(runs, "bytes", 1024), 0).c_str(),
                        Format(beyond(runs, "faults", 1), 1).c_str(),
                        before.empty() ? "-" : Time(time(before)).c_str(),
                        before.empty() ? "-" : Format(beyond(before, "allocs", 1), 0).c_str(),
                        before.empty() ? "-" : Format(beyond(before, "bytes", 1024), 0).c_str(),
                        before.empty() ? "-" : Format(beyond(before, "faults", 1), 1).c_str());
        }
    }
}

// The bands' target beside its floor: a new texture of a ready picture against the same
// Rectangle, what an item that draws a kept picture cannot go below.
void PrintTargets(const char* ratio, const std::vector<Run>& runs)
{
    struct Band {
        const char* Name;
        const char* Orientation;
    };
    constexpr std::array<Band, 4> bands{{
        {"UpDown", "Vertical"},
        {"RightLeft", "Horizontal"},
        {"HorizontalMiddle", "Vertical"},
        {"VerticalMiddle", "Horizontal"},
    }};
    std::printf("| Style | Size | Ratio | vs `Rectangle` | Floor: a new texture vs `Rectangle` | "
                "Target | |\n|---|---|---|---|---|---|---|\n");
    for (const char* size : {"343x118", "1920x1080"})
        for (const Band& band : bands) {
            const std::string suffix = std::string("/") + size;
            const std::string name = "zelgradient/" + std::string(band.Name) + suffix;
            const std::string reference = "rectangle/" + std::string(band.Orientation) + suffix;
            const auto against = [&](const std::string& of) {
                return Over(runs, [&](const Run& r) {
                    return Figure(r, of, "time") / Figure(r, reference, "time");
                });
            };
            bool met = true;
            for (const Run& r : runs)
                met = met && Figure(r, name, "time") / Figure(r, reference, "time") <= kTarget;
            std::printf("| %s | %s | %s | %s | %s | %.1f | %s |\n", band.Name, size, ratio,
                        Format(against(name), 2).c_str(),
                        Format(against("texture" + suffix), 2).c_str(), kTarget,
                        met ? "met" : "missed");
        }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quick_tables RATIO RUN.json... [--before RUN.json...]\n");
        return 2;
    }
    std::vector<Run> runs;
    std::vector<Run> before;
    std::vector<Run>* into = &runs;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--before") {
            into = &before;
            continue;
        }
        Run run;
        if (!ReadRun(argv[i], run))
            return 1;
        into->push_back(run);
    }
    PrintTable(argv[1], runs, before);
    std::printf("\n");
    PrintTargets(argv[1], runs);
    return 0;
}
