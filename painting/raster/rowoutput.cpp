// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "rowoutput_p.h"

#include <array>
#include <cwchar>

namespace zel::raster {

// Long runs go to the C library's tuned fill of 32-bit units where its wide character is one
// (the library sees only bytes to set). Short ones are written in blocks of four: one at each
// end, overlapping, and aligned ones between, which never straddle a cache line.
void FillRun(uint32_t* first, int64_t count, uint32_t pixel)
{
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
        if (count >= 64) {
            std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel),
                         size_t(count));
            return;
        }
    }
    if (count < 4) {
        for (int64_t i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    const std::array<uint32_t, 4> block{pixel, pixel, pixel, pixel};
    uint32_t* const last = first + count - 4;
    std::memcpy(first, block.data(), sizeof block);
    const auto aligned =
        (reinterpret_cast<uintptr_t>(first) + sizeof block) & ~uintptr_t(sizeof block - 1);
    for (auto* p = reinterpret_cast<uint32_t*>(aligned); p < last; p += 4)
        std::memcpy(p, block.data(), sizeof block);
    std::memcpy(last, block.data(), sizeof block);
}

}  // namespace zel::raster
