/*
 * Computes a ring's brightness at a distance from its centre and also inverts that function.
 * RingBandAbove searches with the same RingGlow and GlowByte that turn a distance into a byte, so
 * its edges follow the rounding exactly. The angle functions work apart from this and tell whether
 * a direction falls in a gap.
 */
#include "tools/synthetic_stills/still_geometry.h"

#include <cmath>
#include <numbers>

namespace {

double smoothStep(double x)
{
    return x * x * (3.0 - 2.0 * x);
}

// Where on [from, to] the glow byte first exceeds level (rising) or last
// does (falling): plain bisection on the very function that makes the pixels.
double bisect(const StillRing& ring, double from, double to, int level, bool rising)
{
    double low = from;
    double high = to;
    // Ends when no double is left between low and high. This needs a glow that only rises or only
    // falls on the range.
    while (true) {
        const double middle = low + (high - low) / 2.0;
        if (middle <= low || middle >= high)
            break;
        const bool exceeds = GlowByte(RingGlow(ring, middle)) > level;
        if (exceeds == rising)
            high = middle;
        else
            low = middle;
    }
    return rising ? high : low;
}

} // namespace

double RingGlow(const StillRing& ring, double distance)
{
    if (ring.thickness <= 0.0)
        return 0.0;
    const double u = (distance - ring.innerRadius) / ring.thickness;
    if (u <= 0.0 || u >= 1.0)
        return 0.0;
    // Both divisors are above 0 only for a peakPosition inside (0, 1).
    const double x = u < ring.peakPosition ? u / ring.peakPosition : (1.0 - u) / (1.0 - ring.peakPosition);
    return ring.peakLevel * smoothStep(x);
}

int GlowByte(double glow)
{
    return static_cast<int>(glow + 0.5);
}

std::optional<StillBand> RingBandAbove(const StillRing& ring, int level)
{
    const double peak = ring.innerRadius + ring.peakPosition * ring.thickness;
    if (GlowByte(RingGlow(ring, peak)) <= level)
        return std::nullopt;
    return StillBand{bisect(ring, ring.innerRadius, peak, level, true),
                     bisect(ring, peak, ring.innerRadius + ring.thickness, level, false)};
}

double AngleFromUp(int dx, int dy)
{
    const double angle = std::atan2(static_cast<double>(dx), static_cast<double>(-dy));
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

bool InGaps(const std::vector<StillGap>& gaps, double angle)
{
    for (const StillGap& gap : gaps) {
        // A start beyond the end wraps through 0: 6.0 to 0.5 holds 6.1 and 0.2. Equal ends hold
        // nothing.
        const bool inside = gap.start <= gap.end ? gap.start <= angle && angle < gap.end
                                                 : angle >= gap.start || angle < gap.end;
        if (inside)
            return true;
    }
    return false;
}
