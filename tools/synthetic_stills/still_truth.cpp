/*
 * Sums the glow histogram above a level, skipping negative values; 255 gives 0.
 */
#include "tools/synthetic_stills/still_truth.h"

std::uint32_t StillTruth::GlowPixelsAbove(int level) const
{
    std::uint32_t count = 0;
    for (int value = level + 1; value < 256; ++value)
        if (value >= 0)
            count += glowCounts[value];
    return count;
}
