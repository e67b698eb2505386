#pragma once
// Memory that the rasteriser's stages keep between paints. A control's canvas paints the same
// kind of picture again and again; what a stage needs for one paint is taken from here, grown
// where needed and never handed back, so that once the sizes have been seen a paint allocates
// nothing. Nothing in it outlives the paint it serves: no shape, colour or row is kept.

#include <cstdint>
#include <vector>

namespace zel::raster {

struct Scratch {
    // A run of strips: its cuts, their ends and their walks down the rows side by side, and the
    // pixel of the strip left of each (strips.cpp).
    std::vector<int32_t> CutTopX;
    std::vector<int32_t> CutSideY;
    std::vector<int32_t> CutFirst;
    std::vector<int32_t> CutLag;
    std::vector<int32_t> CutDen;
    std::vector<int32_t> CutStepFirst;
    std::vector<int32_t> CutStepLag;
    std::vector<int32_t> CutBound;
    std::vector<uint32_t> CutPixel;
};

}  // namespace zel::raster
