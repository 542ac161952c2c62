#pragma once
// What the generator put into a still, for checking what the analysis finds.
#include "tools/synthetic_stills/still_description.h"
#include "tools/synthetic_stills/still_geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct StillStreamer {
    double angle = 0.0;
    double baseRadius = 0.0;
    double tipRadius = 0.0;
    double halfWidth = 0.0;
    double peakLevel = 0.0;
};

struct StillTruth {
    StillPoint centre;
    double discRadius = 0.0;
    StillRing ring;
    // As placed; a gap hides the parts of a streamer inside it.
    std::vector<StillStreamer> streamers;
    std::vector<StillGap> gaps;
    // No background or disc pixel is brighter than this.
    std::uint8_t noiseCeiling = 0;
    // Pixels whose value is their glow (brighter than the background under
    // them), by value.
    std::array<std::uint32_t, 256> glowCounts{};

    double RingOuterRadius() const { return ring.innerRadius + ring.thickness; }
    double RingPeakRadius() const { return ring.innerRadius + ring.peakPosition * ring.thickness; }

    // Glow pixels brighter than level. From the noise ceiling up this is the
    // number of all pixels of the still brighter than level.
    std::uint32_t GlowPixelsAbove(int level) const;

    // The ring band brighter than level, for a still without grain: on a ray
    // that meets no streamer and no gap, a pixel at distance d with
    // inner <= d <= outer is brighter than a level at or above the noise
    // ceiling, and no other pixel is.
    std::optional<StillBand> RingBandAbove(int level) const { return ::RingBandAbove(ring, level); }
};
