// The inner and outer contours: per bin the nearest or farthest isoline
// point, gaps filled, radii smoothed round the circle.
#include "imaging/numeric_filter_kernel.h"
#include "imaging/qzr_contour.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector.h"

#include "foundation/rounding.h"

#include <cfloat>
#include <cmath>

namespace {

// Reduces an isoline to one smoothed radius per direction and turns the radii back into points
// about the centre. BuildContour sorts the isoline's entries into bins with zvkContourBin, keeping
// one extreme radius in each, and marks the bins that got a point. zvkFillContourGaps then needs
// those marks to interpolate the others, and only after that can the radii be averaged.
// zvkContourPoint makes the final points, so they need not lie on the isoline itself.
constexpr int smoothingWidth = 15;

struct BinDirections {
    std::array<double, zvkContourPointCount> sin;
    std::array<double, zvkContourPointCount> cos;

    BinDirections()
    {
        for (int j = 0; j < zvkContourPointCount; ++j) {
            // Steps of a 359th of a turn, matching zvkContourBin, so index 359 points the same way
            // as index 0.
            const double angle = j * zvkTwoPi / 359;
            sin[static_cast<std::size_t>(j)] = std::sin(angle);
            cos[static_cast<std::size_t>(j)] = std::cos(angle);
        }
    }
};

const BinDirections& binDirections()
{
    static const BinDirections directions;
    return directions;
}

} // namespace

int zvkContourBin(std::uint32_t entry, std::uint32_t entryCount)
{
    // A single entry has nothing to spread over.
    if (entryCount < 2)
        return 0;
    // The first entry goes to bin 0 and the last to 359. With 180 entries, entry 1 lands in bin 2
    // and entry 2 in bin 4, which leaves gaps between them.
    const std::int64_t bin = zvkRound64(entry * 359.0 / (entryCount - 1));
    return bin >= zvkContourPointCount ? zvkContourPointCount - 1 : static_cast<int>(bin);
}

void zvkFillContourGaps(zvkDataSample& radii, const zvkContourBinsHeld& held)
{
    int start = 0;
    while (start < zvkContourPointCount && !held[static_cast<std::size_t>(start)])
        ++start;
    if (start == zvkContourPointCount)
        return;
    int earlier = start;
    int earlierStep = 0;
    // Once round, ending on the start bin again.
    for (int step = 1; step <= zvkContourPointCount; ++step) {
        const int bin = (start + step) % zvkContourPointCount;
        if (!held[static_cast<std::size_t>(bin)])
            continue;
        // The distance in bins since the last held one, counted in steps so that it stays right
        // across the wrap. Radii of 100 in bin 10 and 120 in bin 14 give c = 4 and 105, 110, 115
        // between. A single held bin meets itself and spreads its radius to all bins.
        const int c = step - earlierStep;
        const double from = radii[static_cast<std::uint32_t>(earlier)];
        const double to = radii[static_cast<std::uint32_t>(bin)];
        for (int j = 1; j < c; ++j)
            radii[static_cast<std::uint32_t>((earlier + j) % zvkContourPointCount)] = from + j * (to - from) / c;
        earlier = bin;
        earlierStep = step;
    }
    radii.ResetStatistics();
}

zvkPoint zvkContourPoint(int bin, double radius, const zvkPoint& centre)
{
    const BinDirections& directions = binDirections();
    const auto j = static_cast<std::size_t>(bin);
    // Bin 0 points to smaller y and the angle grows towards larger x: radius 100 about (200, 150)
    // gives (200, 50).
    return {centre.x + static_cast<int>(zvkRound64(radius * directions.sin[j])),
            centre.y - static_cast<int>(zvkRound64(radius * directions.cos[j]))};
}

void zvkQZRImage::BuildContour(std::vector<zvkPoint>& contour, const zvkQZRIsoline& isoline, IsolinePointReader reader)
{
    const bool inner = reader == &zvkQZRIsoline::GetInnerPoint;
    if (!inner && reader != &zvkQZRIsoline::GetOuterPoint)
        return;
    const zvkPoint centre = m_attributes.GetCentre();
    contour.assign(zvkContourPointCount, zvkPoint(-1, -1));
    // Each bin starts at a radius that any point beats.
    zvkDataSample radii(zvkContourPointCount, inner ? DBL_MAX : 0.0);
    zvkContourBinsHeld held{};

    const std::uint32_t n = isoline.GetEntryCount();
    bool anyHeld = false;
    for (std::uint32_t w = 0; w < n; ++w) {
        zvkPoint point;
        (isoline.*reader)(static_cast<int>(w), &point.x, &point.y);
        // A ray without glow keeps the centre as its point.
        if (point == centre)
            continue;
        const int bin = zvkContourBin(w, n);
        const auto b = static_cast<std::uint32_t>(bin);
        const double r = zvkDistance(centre.x, centre.y, point.x, point.y);
        if (inner ? r < radii[b] : r > radii[b]) {
            radii[b] = r;
            contour[b] = point;
            held[b] = true;
            anyHeld = true;
        }
    }
    // Without a held bin the radii are still their start values, so the result is an empty
    // contour.
    if (!anyHeld) {
        contour.clear();
        return;
    }
    // Must come before the smoothing: an unfilled bin still holds DBL_MAX or 0 and would spoil the
    // averages around it.
    zvkFillContourGaps(radii, held);
    radii.Convolve(zvkFilterKernel::MakeBox(smoothingWidth, true), true);
    for (int j = 0; j < zvkContourPointCount; ++j)
        contour[static_cast<std::size_t>(j)] = zvkContourPoint(j, radii[static_cast<std::uint32_t>(j)], centre);
}
