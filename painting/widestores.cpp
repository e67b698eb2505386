// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "widestores_p.h"

#include <atomic>

namespace zel::detail {

namespace {

// Keeps one process-wide choice of store version, which Use sets and the two queries read afresh
// at each call; while it is Chosen, they answer from the processor checks.
std::atomic<StoreVersions::Version> gVersion{StoreVersions::Version::Chosen};

}  // namespace

bool StoreVersions::Use(Version version)
{
    // Checked before storing, so the queries can answer true for a forced version without asking
    // the processor again.
    if ((version == Version::Wide && !HasWideStores())
        || (version == Version::Widest && !HasWidestStores()))
        return false;
    gVersion.store(version, std::memory_order_relaxed);
    return true;
}

bool StoreVersions::WideInUse()
{
    switch (gVersion.load(std::memory_order_relaxed)) {
    case Version::Plain: return false;
    case Version::Wide:
    case Version::Widest: return true;
    case Version::Chosen: break;
    }
    return HasWideStores();
}

bool StoreVersions::WidestInUse()
{
    switch (gVersion.load(std::memory_order_relaxed)) {
    case Version::Plain:
    // Forcing Wide turns the widest version off even where the processor runs it.
    case Version::Wide: return false;
    case Version::Widest: return true;
    case Version::Chosen: break;
    }
    return HasWidestStores();
}

}  // namespace zel::detail
