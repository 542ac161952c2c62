/*
 * Proposes a start, an end and an interval count for each isoline axis, then lets
 * zvkAdjustAxisRange change them in place.
 */
#include "views/isoline_plot_ranges.h"

#include "charts/axis.h"

namespace {

// With rays one degree apart, 360 would be ray 0 again.
constexpr double lastRayDegrees = 359;

} // namespace

zvkIsolineAxisRange zvkIsolineAngleRange()
{
    zvkIsolineAxisRange range{0, lastRayDegrees, 3};
    zvkAdjustAxisRange(&range.min, true, &range.max, false, &range.intervals, false, 0, false, 0);
    return range;
}

zvkIsolineAxisRange zvkIsolineDistanceRange(double largestOuterRadius, int imageWidth)
{
    double top = largestOuterRadius > 0 ? largestOuterRadius : imageWidth;
    // Leaves a tenth of headroom: a radius of 200 asks for about 220.
    top = top * 1.1;
    // A zero span would be widened one step each way, below 0.
    if (top == 0)
        top = 1;
    zvkIsolineAxisRange range{0, top, 4};
    zvkAdjustAxisRange(&range.min, false, &range.max, false, &range.intervals, false, 0, false, 0);
    return range;
}
