#pragma once
// Synthetic 8-bit grey finger stills.
#include "tools/synthetic_stills/still_description.h"
#include "tools/synthetic_stills/still_truth.h"

#include <cstdint>
#include <vector>

struct StillPicture {
    int width = 0;
    int height = 0;
    // Grey values, top row first, width bytes per row.
    std::vector<std::uint8_t> pixels;
    StillTruth truth;

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The still of a description; the same description gives the same bytes on
// every machine. Throws std::invalid_argument for a size outside
// 1..16383 or shapes that cannot be drawn (negative radii or lengths, a peak
// position outside (0, 1)).
StillPicture GenerateStill(const StillDescription& description);
