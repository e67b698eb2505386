// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "widestores_p.h"

#include <atomic>

namespace zel::detail {

namespace {

std::atomic<StoreVersions::Version> gVersion{StoreVersions::Version::Chosen};

}  // namespace

bool StoreVersions::Use(Version version)
{
    if (version == Version::Wide && !HasWideStores())
        return false;
    gVersion.store(version, std::memory_order_relaxed);
    return true;
}

bool StoreVersions::WideInUse()
{
    switch (gVersion.load(std::memory_order_relaxed)) {
    case Version::Plain: return false;
    case Version::Wide: return true;
    case Version::Chosen: break;
    }
    return HasWideStores();
}

}  // namespace zel::detail
