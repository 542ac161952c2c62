/*
 * Places the histogram's bars in a client area, turns counts into bar heights and maps a point
 * back to a level. The layout is computed first, since the hit test works on the geometry it
 * returns. The vertical maximum taken from the histogram is the scale for the bar heights.
 */
#include "views/histogram_plot_geometry.h"

#include "charts/pixel_conversion.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int levelCount = zvkQZRImageHistogram::LevelCount;
// Five borders of 5 pixels around the labels and the colour strip.
constexpr int verticalBorders = 25;

} // namespace

int zvkHistogramMargin(int labelWidth)
{
    return 5 + labelWidth;
}

zvkHistogramGeometry zvkLayOutHistogram(int clientWidth, int clientHeight, int labelWidth, int labelHeight)
{
    const int margin = zvkHistogramMargin(labelWidth);
    zvkHistogramGeometry geometry;
    // Whole pixels only, so the division can leave up to levelCount - 1 pixels unused; a window
    // narrower than the margin gives 0, not a negative width.
    geometry.barWidth = std::max((clientWidth - margin) / levelCount, 0);
    geometry.plotWidth = levelCount * geometry.barWidth;
    geometry.plotHeight = std::max(clientHeight - verticalBorders - labelHeight, 0);
    // Half of the unused pixels go left of the bars, which centres them in the space beyond the
    // margin.
    geometry.plotLeft = margin + (clientWidth - geometry.plotWidth - margin) / 2;
    geometry.plotTop = 0;
    return geometry;
}

int zvkHistogramBarHeight(std::uint32_t count, int plotHeight, int verticalMaximum)
{
    if (verticalMaximum <= 0)
        return 0;
    const double scale = static_cast<double>(plotHeight) / verticalMaximum;
    double height = count * scale;
    // Raised before the truncation: count 1 at height 200 and maximum 1000 gives 0.2, which would
    // otherwise vanish.
    if (height != 0)
        height = std::max(height, 1.0);
    return zvkToPixel(height, zvkPixelRounding::TowardZero);
}

int zvkHistogramBarAt(const zvkHistogramGeometry& geometry, int x, int y)
{
    // A bar width of 0 comes with a plot width of 0, so no x passes and the division below never
    // has a zero divisor.
    if (0 < y && y < geometry.plotHeight && geometry.plotLeft <= x && x < geometry.plotLeft + geometry.plotWidth)
        return (x - geometry.plotLeft) / geometry.barWidth;
    return -1;
}

int zvkHistogramVerticalMaximum(const zvkQZRImageHistogram& histogram)
{
    std::uint32_t maximum = histogram.GetCount(histogram.GetPeakLevel());
    if (maximum == 0) {
        for (int level = 0; level < levelCount; ++level)
            maximum = std::max(maximum, histogram.GetCount(static_cast<std::uint8_t>(level)));
    }
    // Limited before the cast: a larger count could turn negative, and zvkHistogramBarHeight would
    // then draw nothing.
    return static_cast<int>(std::min<std::uint32_t>(maximum, std::numeric_limits<int>::max()));
}
