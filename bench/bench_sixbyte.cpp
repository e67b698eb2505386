// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The gradient painter's arithmetic for one full band: 511 steps, each moving three colour
// channels by their deltas, rounding them to pixel values and advancing the position. Once with
// the running values the painter keeps (taken apart between steps, sixbytereal_p.h) and once
// with SixByteReal's own operators, which pack and unpack six bytes at every step; both give the
// same bits. The "step" column is the time of one step.

#include <zel/private/sixbytereal_p.h>
#include <zel/sixbytereal.h>

#include <array>

#include <benchmark/benchmark.h>

namespace {

using zel::Extended;
using zel::SixByteReal;
using zel::detail::SixByteRunning;

constexpr int kSteps = 511;
constexpr int kCount = 510;

// A red-to-teal band across a 32767-pixel extent.
constexpr std::array<int32_t, 3> kFrom{255, 16, 128};
constexpr std::array<int32_t, 3> kTo{0, 200, 129};

// The two ways of computing a band: the painter's running values, each step adding a constant
// through an adder (sixbytereal_p.h), and SixByteReal's operators.
struct Running {
    using Value = SixByteRunning;
    using Step = zel::detail::SixByteAdder;
    static Step Delta(int32_t from, int32_t to)
    {
        return Step(Value::Of(SixByteReal::Quotient(from - to, kCount)), true);
    }
    static Step StepOf(float step) { return Step(zel::detail::StepOf(step), false); }
    static Value FromInt(int32_t value) { return Value::FromInt(value); }
    static Value Stepped(const Value& x, Step& step) { return step(x); }
    static int32_t Round(const Value& x) { return x.RoundHalfEven(); }
    static int32_t TruncPlusOne(const Value& x) { return x.TruncOfSumWith(1); }
};

struct Packed {
    using Value = SixByteReal;
    // A channel's delta is subtracted, the position's step added.
    struct Step {
        SixByteReal Delta;
        float Position = 0;
    };
    static Step Delta(int32_t from, int32_t to)
    {
        return {SixByteReal::Quotient(from - to, kCount), 0};
    }
    static Step StepOf(float step) { return {SixByteReal(), step}; }
    static Value FromInt(int32_t value) { return SixByteReal::FromInt(value); }
    static Value Stepped(const Value& x, const Step& step)
    {
        return step.Position != 0 ? x + step.Position : x - step.Delta;
    }
    static int32_t Round(const Value& x) { return zel::RoundHalfEven(x); }
    static int32_t TruncPlusOne(const Value& x)
    {
        return zel::TruncTowardZero(x.ToExtended() + Extended::FromInt(1));
    }
};

template <typename Way>
void Band(benchmark::State& state)
{
    std::array<typename Way::Step, 3> delta{};
    for (int c = 0; c < 3; ++c)
        delta[c] = Way::Delta(kFrom[c], kTo[c]);
    typename Way::Step step = Way::StepOf(zel::SingleQuotient(32767, kCount));

    for (auto _ : state) {
        std::array<typename Way::Value, 3> channel;
        for (int c = 0; c < 3; ++c)
            channel[c] = Way::FromInt(kFrom[c]);
        typename Way::Value pos;
        for (int i = 0; i < kSteps; ++i) {
            for (int c = 0; c < 3; ++c) {
                channel[c] = Way::Stepped(channel[c], delta[c]);
                benchmark::DoNotOptimize(Way::Round(channel[c]));
            }
            pos = Way::Stepped(pos, step);
            benchmark::DoNotOptimize(Way::TruncPlusOne(pos));
        }
        benchmark::DoNotOptimize(channel);
        benchmark::DoNotOptimize(pos);
    }
    state.counters["step"] = benchmark::Counter(
        kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GradientBand(benchmark::State& state) { Band<Running>(state); }
BENCHMARK(BM_GradientBand);

void BM_GradientBandPacked(benchmark::State& state) { Band<Packed>(state); }
BENCHMARK(BM_GradientBandPacked);

}  // namespace
