// The gradient painter's arithmetic for one full band: 511 steps, each moving three colour
// channels by their deltas, rounding them to pixel values and advancing the position.

#include <zel/sixbytereal.h>

#include <array>

#include <benchmark/benchmark.h>

namespace {

using zel::Extended;
using zel::SixByteReal;

constexpr int kSteps = 511;
constexpr int kCount = 510;

void BM_GradientBand(benchmark::State& state)
{
    // A red-to-teal band across a 32767-pixel extent.
    const std::array<int32_t, 3> from{255, 16, 128};
    const std::array<int32_t, 3> to{0, 200, 129};
    std::array<SixByteReal, 3> delta;
    for (int c = 0; c < 3; ++c)
        delta[c] = SixByteReal::Quotient(from[c] - to[c], kCount);
    const float step = zel::SingleQuotient(32767, kCount);

    for (auto _ : state) {
        std::array<SixByteReal, 3> channel;
        for (int c = 0; c < 3; ++c)
            channel[c] = SixByteReal::FromInt(from[c]);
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
}
BENCHMARK(BM_GradientBand);

}  // namespace
