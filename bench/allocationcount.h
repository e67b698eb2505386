// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What the whole process has allocated so far, for a benchmark that says what a case costs in
// memory besides time: the heap allocations of every library (a program that links
// allocationcount.cpp counts them in its own malloc, in front of the C library's) and the pages
// the kernel had to give it (minor page faults: memory touched for the first time, which a large
// allocation returned to the kernel on its release takes again on the next).

#include <cstdint>

struct AllocationCount {
    std::uint64_t Calls = 0;
    std::uint64_t Bytes = 0;
    std::uint64_t PageFaults = 0;
};

AllocationCount AllocationsSoFar();

inline AllocationCount operator-(const AllocationCount& a, const AllocationCount& b)
{
    return {a.Calls - b.Calls, a.Bytes - b.Bytes, a.PageFaults - b.PageFaults};
}
