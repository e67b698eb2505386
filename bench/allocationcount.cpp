// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "allocationcount.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#include <sys/resource.h>

// A sanitizer's runtime puts its own malloc in front of the C library's, which these would go
// around: built with one, the program counts no allocations.
#if defined(__SANITIZE_ADDRESS__)
#define ZEL_SANITIZED_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define ZEL_SANITIZED_MALLOC 1
#endif
#endif

namespace {
std::atomic<std::uint64_t> g_calls{0};
std::atomic<std::uint64_t> g_bytes{0};
}  // namespace

#ifndef ZEL_SANITIZED_MALLOC

// The C library's own entry points, which these count and call.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

void Count(std::size_t bytes)
{
    g_calls.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(bytes, std::memory_order_relaxed);
}

}  // namespace

// Every library's allocations reach these, the program's own definitions coming before the C
// library's; operator new allocates through malloc. A free needs no counting.
extern "C" {

void* malloc(std::size_t size) noexcept
{
    Count(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    Count(size);
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    Count(size);
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    Count(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    Count(size);
    *block = __libc_memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}

}  // extern "C"

#endif  // ZEL_SANITIZED_MALLOC

AllocationCount AllocationsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed),
            std::uint64_t(usage.ru_minflt)};
}
