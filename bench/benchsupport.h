// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What the benchmark programs share in setting up their cases: the offscreen platform unless
// another is chosen, sizes named as the cases show them, and cases timed by the wall clock.

#include "offscreen.h"

#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// A picture size and the name the cases carry for it ("343x118").
struct NamedSize {
    int Width;
    int Height;
    const char* Name;
};

// A case in microseconds of wall time: a paint may hand part of its work to other threads,
// which the calling thread's processor time would not count.
template <typename Function, typename... Args>
void RegisterWallTime(const std::string& name, Function function, Args... args)
{
    benchmark::RegisterBenchmark(name.c_str(), function, args...)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

// The floor of a case that writes a text of this many bytes: a memset of as many, a new value
// each time so that no store can be left out.
inline void MemsetBytes(benchmark::State& state, size_t bytes)
{
    std::vector<char> buffer(bytes);
    for (auto _ : state) {
        std::memset(buffer.data(), int(state.iterations() & 0x7F), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}
