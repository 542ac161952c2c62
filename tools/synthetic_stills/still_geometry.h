#pragma once
// The shapes of a still as functions of position, shared by the generator and
// its ground truth so that both agree to the last bit.
#include "tools/synthetic_stills/still_description.h"

#include <optional>
#include <vector>

struct StillPoint {
    int x = 0;
    int y = 0;
    bool operator==(const StillPoint&) const = default;
};

struct StillRing {
    double innerRadius = 0.0;
    double thickness = 0.0;
    double peakPosition = 0.5;
    double peakLevel = 0.0;
};

// Glow of the ring at a distance from the centre, before rounding: 0 outside
// the ring, a smooth cubic rise to the peak and fall from it.
double RingGlow(const StillRing& ring, double distance);

// A glow value as a pixel byte (before grain and clamping): halves round up.
int GlowByte(double glow);

// The distances at which the rounded ring glow exceeds level (pixels on a ray
// with inner <= d <= outer do); none when the peak stays at or below it.
struct StillBand {
    double inner = 0.0;
    double outer = 0.0;
};
std::optional<StillBand> RingBandAbove(const StillRing& ring, int level);

// Angle of the offset (dx, dy), y downwards, clockwise from straight up, in
// [0, 2π): the measure of the analysis.
double AngleFromUp(int dx, int dy);

bool InGaps(const std::vector<StillGap>& gaps, double angle);
