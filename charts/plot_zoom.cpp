/*
 * Turns a box dragged in pixels, or a pair of typed values, into the axis that shows that range.
 * For a drag, zvkDragZoomBox follows the pointer, zvkZoomBoxSpan puts the edges in order,
 * zvkZoomRange scales them to values and zvkMakeZoomedAxis builds the axis. Typed values go to
 * zvkMakeEditedAxis alone. No state is kept between calls, and a refusal comes back as an empty
 * result, so the caller can keep its current axis.
 */
#include "charts/plot_zoom.h"

#include "charts/axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Two finite ends can still be too far apart: -1e308 to 1e308 overflows to infinity.
bool hasUsableSpan(double min, double max)
{
    return std::isfinite(min) && std::isfinite(max) && max != min && std::isfinite(max - min);
}

void copySwitches(const zvkNumericAxis& from, zvkNumericAxis& to)
{
    to.SetMinZoomSpan(from.GetMinZoomSpan());
    to.ShowLabels(from.AreLabelsShown());
    to.ShowGrid(from.IsGridShown());
}

} // namespace

zvkZoomBox zvkDragZoomBox(const zvkZoomBox& box, int x, int y, const zvkPlotRectangle& plot)
{
    // std::clamp needs its upper bound no lower than its lower one; the inner max ensures that for
    // an empty rectangle.
    x = std::clamp(x, plot.left, std::max(plot.left, plot.right));
    y = std::clamp(y, plot.top, std::max(plot.top, plot.bottom));
    return {box.x, box.y, x - box.x + 1, y - box.y + 1};
}

std::optional<zvkZoomSpan> zvkZoomBoxSpan(const zvkZoomBox& box, const zvkPlotRectangle& plot)
{
    if (std::abs(box.w) <= 3 || std::abs(box.h) <= 3)
        return std::nullopt;
    zvkZoomSpan span;
    if (box.w > 1) {
        span.left = box.x - plot.left;
        span.right = span.left + box.w - 1;
    } else {
        // A box dragged left starts at its right edge: x = 100, w = -19 and plot.left = 10 give
        // left = 70 and right = 90.
        span.left = box.x + box.w - 1 - plot.left;
        span.right = box.x - plot.left;
    }
    // Window y grows downwards, so the lower edge is the one with the larger y.
    const int lowerEdge = box.h > 1 ? box.y + box.h - 1 : box.y;
    const int upperEdge = box.h > 1 ? box.y : box.y + box.h - 1;
    span.low = plot.bottom - lowerEdge;
    span.high = plot.bottom - upperEdge;
    return span;
}

std::optional<zvkValueRange> zvkZoomRange(const zvkNumericAxis& axis, int from, int to, int extent)
{
    const double min = axis.GetMin();
    const double max = axis.GetMax();
    if (extent <= 0 || !hasUsableSpan(min, max))
        return std::nullopt;
    zvkValueRange range;
    // On an axis from 0 to 10 over 200 pixels, 50 to 150 gives 2.5 to 7.5.
    range.min = min + (max - min) * from / extent;
    range.max = min + (max - min) * to / extent;
    if (range.max - range.min < axis.GetMinZoomSpan())
        range.max = range.min + axis.GetMinZoomSpan();
    return range;
}

std::string zvkZoomedTitle(const zvkNumericAxis& unzoomed, const zvkValueRange& range)
{
    const double min = unzoomed.GetMin();
    const double max = unzoomed.GetMax();
    if (!hasUsableSpan(min, max))
        return unzoomed.GetTitle();
    const double percent = (range.max - range.min) * 100 / (max - min);
    // " (%.2f%%)" with a "." whatever the locale.
    char digits[400];
    // The longest finite double takes 313 characters here, sign and decimals included, so the
    // buffer holds it.
    const auto written = std::to_chars(digits, digits + sizeof digits, percent, std::chars_format::fixed, 2);
    return unzoomed.GetTitle() + " (" + std::string(digits, written.ptr) + "%)";
}

std::unique_ptr<zvkNumericAxis> zvkMakeZoomedAxis(const zvkNumericAxis& unzoomed, const zvkValueRange& range)
{
    auto axis = std::make_unique<zvkNumericAxis>(zvkZoomedTitle(unzoomed, range), range.min, range.max, 2,
                                                 unzoomed.GetMinorTicks(), unzoomed.GetPrecision(),
                                                 unzoomed.HasPlusSign());
    copySwitches(unzoomed, *axis);
    return axis;
}

std::unique_ptr<zvkNumericAxis> zvkMakeEditedAxis(const zvkNumericAxis& current, const zvkNumericAxis& unzoomed,
                                                  double min, double max, bool vertical)
{
    int ticks = 0;
    if (vertical)
        zvkAdjustAxisRange(&min, true, &max, true, &ticks, false, 0, false, 0);
    // Written as negated comparisons so that a NaN from either field is refused too.
    if (!(min <= max) || !(std::fabs(max - min) >= current.GetMinZoomSpan()))
        return nullptr;
    if (!vertical)
        zvkAdjustAxisRange(&min, true, &max, true, &ticks, false, 0, false, 0);
    auto axis = std::make_unique<zvkNumericAxis>(unzoomed.GetTitle(), min, max, ticks, 0, unzoomed.GetPrecision(),
                                                 unzoomed.HasPlusSign());
    copySwitches(unzoomed, *axis);
    return axis;
}
