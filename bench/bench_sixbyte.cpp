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

void CountSteps(benchmark::State& state)
{
    state.counters["step"] = benchmark::Counter(
        kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GradientBand(benchmark::State& state)
{
    std::array<SixByteRunning, 3> delta;
    for (int c = 0; c < 3; ++c)
        delta[c] = SixByteRunning::Of(SixByteReal::Quotient(kFrom[c] - kTo[c], kCount));
    const auto step = zel::detail::StepOf(zel::SingleQuotient(32767, kCount));

    for (auto _ : state) {
        std::array<SixByteRunning, 3> channel;
        for (int c = 0; c < 3; ++c)
            channel[c] = SixByteRunning::FromInt(kFrom[c]);
        SixByteRunning pos;
        for (int i = 0; i < kSteps; ++i) {
            for (int c = 0; c < 3; ++c) {
                channel[c] = channel[c] - delta[c];
                benchmark::DoNotOptimize(channel[c].RoundHalfEven());
            }
            pos = pos + step;
            benchmark::DoNotOptimize(pos.TruncOfSumWith(1));
        }
        benchmark::DoNotOptimize(channel);
        benchmark::DoNotOptimize(pos);
    }
    CountSteps(state);
}
BENCHMARK(BM_GradientBand);

void BM_GradientBandPacked(benchmark::State& state)
{
    std::array<SixByteReal, 3> delta;
    for (int c = 0; c < 3; ++c)
        delta[c] = SixByteReal::Quotient(kFrom[c] - kTo[c], kCount);
    const float step = zel::SingleQuotient(32767, kCount);

    for (auto _ : state) {
        std::array<SixByteReal, 3> channel;
        for (int c = 0; c < 3; ++c)
            channel[c] = SixByteReal::FromInt(kFrom[c]);
        SixByteReal pos;
        for (int i = 0; i < kSteps; ++i) {
            for (int c = 0; c < 3; ++c) {
                channel[c] = channel[c] - delta[c];
                benchmark::DoNotOptimize(zel::RoundHalfEven(channel[c]));
            }
            pos = pos + step;
            benchmark::DoNotOptimize(zel::TruncTowardZero(pos.ToExtended() + Extended::FromInt(1)));
        }
        benchmark::DoNotOptimize(channel);
        benchmark::DoNotOptimize(pos);
    }
    CountSteps(state);
}
BENCHMARK(BM_GradientBandPacked);

}  // namespace
