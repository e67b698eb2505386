// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Reading time of large stored form descriptions: many named or unnamed labels, a memo with one
// very long line or with many lines, and a description that fails at its last object, so that
// everything read before it goes again. Beside each, the same components built in code (what a
// reader cannot beat) and a memset of the description's bytes. Ends with a table of the
// medians and their ratios to both.

#include "benchsupport.h"
#include "medianreporter.h"
#include <zel/classregistry.h>
#include <zel/customlabel.h>
#include <zel/form.h>
#include <zel/formreader.h>
#include <zel/stdctrls.h>
#include <zel/sysutils.h>

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace zel;

QString Described(const QString& body) { return "object Form1: TForm\n" + body + "end\n"; }

QString Labels(int count, bool named)
{
    QString body;
    for (int i = 0; i < count; ++i)
        body += named
                    ? QStringLiteral("  object Label%1: TLabel\n    Caption = 'x'\n  end\n").arg(i)
                    : QStringLiteral("  object TLabel\n    Caption = 'x'\n  end\n");
    return Described(body);
}

QStringList MemoLines(int count, int length)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << (length > 0 ? QString(length, u'x') : QStringLiteral("line %1").arg(i));
    return lines;
}

QString Memo(const QStringList& lines)
{
    QString body = QStringLiteral("  object Memo1: TMemo\n    Lines = (\n");
    for (const QString& line : lines)
        body += "      '" + line + "'\n";
    return Described(body + "    )\n  end\n");
}

// What a case reads, and the same components built in code.
struct Case {
    std::string Name;
    QString Text;
    std::function<void(TForm&)> Build;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const int count : {1000, 10000, 30000, 49999}) {
        const auto build = [count](bool named) {
            return [count, named](TForm& form) {
                for (int i = 0; i < count; ++i) {
                    auto* label = new TLabel(&form);
                    if (named)
                        label->SetName(QStringLiteral("Label%1").arg(i));
                    label->SetParent(&form);
                    label->SetCaption(QStringLiteral("x"));
                }
            };
        };
        const std::string size = std::to_string(count);
        cases.push_back({"named labels/" + size, Labels(count, true), build(true)});
        if (count == 30000)
            cases.push_back({"unnamed labels/" + size, Labels(count, false), build(false)});
    }
    const auto memo = [](const std::string& name, const QStringList& lines) {
        return Case{name, Memo(lines), [lines](TForm& form) {
                        auto* memo = new TMemo(&form);
                        memo->SetName(QStringLiteral("Memo1"));
                        memo->SetParent(&form);
                        memo->SetLines(lines);
                    }};
    };
    cases.push_back(memo("one line/1000000", MemoLines(1, 1000000)));
    cases.push_back(memo("one line/2000000", MemoLines(1, 2000000)));
    cases.push_back(memo("memo lines/100000", MemoLines(100000, 0)));
    return cases;
}

// The form goes outside the timed part, once its posted events are delivered, as the event
// loop would deliver them before the window closes.
void TearDown(benchmark::State& state, std::unique_ptr<TForm>& form)
{
    state.PauseTiming();
    QCoreApplication::sendPostedEvents();
    form.reset();
    state.ResumeTiming();
}

void Read(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        auto form = std::make_unique<TForm>(nullptr);
        ReadComponent(text, QStringLiteral("BENCH"), *form);
        benchmark::DoNotOptimize(form.get());
        TearDown(state, form);
    }
}

// The same description with an unknown class for its last object: everything read before it
// goes again inside the timed read.
void ReadFailing(benchmark::State& state, const QString& text)
{
    const qsizetype last = text.lastIndexOf(QLatin1String("TLabel"));
    const QString broken = text.left(last) + "TNoSuchClass" + text.mid(last + 6);
    for (auto _ : state) {
        auto form = std::make_unique<TForm>(nullptr);
        try {
            ReadComponent(broken, QStringLiteral("BENCH"), *form);
            state.SkipWithError("the description was read");
        } catch (const EReadError&) {}
        benchmark::DoNotOptimize(form.get());
        TearDown(state, form);
    }
}

void Build(benchmark::State& state, const std::function<void(TForm&)>& build)
{
    for (auto _ : state) {
        auto form = std::make_unique<TForm>(nullptr);
        build(*form);
        benchmark::DoNotOptimize(form.get());
        TearDown(state, form);
    }
}

// Prints, per case, the median of each measure and the ratios.
class RatioReporter : public MedianReporter {
public:
    void PrintRatios(const std::vector<Case>& cases) const
    {
        std::printf("\nMedian times; ratios to the same components built in code and to a memset "
                    "of the\ndescription's bytes (UTF-16).\n");
        std::printf("%-27s %8s %9s %9s %6s %10s %8s\n", "case", "chars", "read ms", "code ms",
                    "/code", "memset us", "/memset");
        for (const Case& c : cases) {
            const double memset = Time("memset/" + c.Name);
            for (const char* kind : {"read", "fail"}) {
                const double time = Time(kind + ("/" + c.Name));
                if (std::isnan(time))
                    continue;
                const double code = Time("code/" + c.Name);
                std::printf("%-27s %8lld %9.1f %9.1f %6.2f %10.1f %8.0f\n",
                            (std::string(kind) + " " + c.Name).c_str(),
                            static_cast<long long>(c.Text.size()), time * 1e3, code * 1e3,
                            time / code, memset * 1e6, time / memset);
            }
        }
    }
};

void RegisterAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark(("read/" + c.Name).c_str(), Read, c.Text)
            ->Unit(benchmark::kMillisecond);
        if (c.Name.rfind("named labels/", 0) == 0)
            benchmark::RegisterBenchmark(("fail/" + c.Name).c_str(), ReadFailing, c.Text)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("code/" + c.Name).c_str(), Build, c.Build)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("memset/" + c.Name).c_str(), MemsetBytes,
                                     size_t(c.Text.size()) * sizeof(QChar));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenByDefault();
    int appArgc = 1;
    // The controls have widget peers, which need a widget application.
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterStandardClasses();
    const std::vector<Case> cases = Cases();
    RegisterAll(cases);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(cases);
    benchmark::Shutdown();
    return 0;
}
