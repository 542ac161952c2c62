/*
 * Paints an axis on a DC in whole pixels worked out from the plot rectangle. The four public
 * functions hold a guard against antialiasing while they draw; the two for ticks and labels then
 * branch on the axis's kind. A value axis spreads n ticks over n - 1 intervals, with the first and
 * last on the plot's edges, while an index axis cuts n equal bins and centres a label in each.
 * Vertical variants count from the bottom up, although y grows downwards. Each tick is placed from
 * its own index and not from its neighbour, so rounding doesn't add up along the axis.
 */
#include "charts/axis_drawing.h"

#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "uikit/text_extent.h"

#include <wx/dc.h>

#include <algorithm>
#include <utility>

namespace {

// The line of an interior major tick: across the plot area with the grid
// (solid at the mark, dotted elsewhere), else a short mark, or a solid line
// across at the mark.
void drawInteriorTick(wxDC& dc, const zvkAxisDrawing& drawing, bool grid, bool atMark, wxPoint across,
                      wxPoint acrossEnd, wxPoint mark, wxPoint markEnd)
{
    // May leave the dotted pen selected, so callers that draw more lines afterwards select the
    // solid pen again.
    if (grid) {
        dc.SetPen(atMark ? drawing.solidPen : drawing.dottedPen);
        dc.DrawLine(across, acrossEnd);
        return;
    }
    dc.SetPen(drawing.solidPen);
    if (atMark)
        dc.DrawLine(across, acrossEnd);
    else
        dc.DrawLine(mark, markEnd);
}

void drawVerticalTick(wxDC& dc, const zvkAxisDrawing& drawing, bool grid, bool atMark, int x)
{
    drawInteriorTick(dc, drawing, grid, atMark, {x, drawing.top}, {x, drawing.bottom}, {x, drawing.bottom - 4},
                     {x, drawing.bottom + 4});
}

void drawHorizontalTick(wxDC& dc, const zvkAxisDrawing& drawing, bool grid, bool atMark, int y)
{
    drawInteriorTick(dc, drawing, grid, atMark, {drawing.left, y}, {drawing.right, y}, {drawing.left - 4, y},
                     {drawing.left + 4, y});
}

void drawValueAxisHorizontally(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    const int n = axis.GetTickCount();
    const int labelWidth = drawing.xLabelSize.x;
    // Labels are drawn all or none, judged by the widest: 400 pixels and 5 ticks need a label
    // narrower than 80.
    const bool labelsFit = axis.AreLabelsShown() && labelWidth < drawing.width / n;
    const int minorTicks = axis.GetMinorTicks();
    // Multiplying before dividing puts the last tick exactly at left + width: 400 pixels and 5
    // ticks give offsets 0, 100, 200, 300 and 400.
    const auto tickX = [&](int i) { return drawing.left + (drawing.width * i) / (n - 1); };
    for (int i = 0; i < n; ++i) {
        const int x = tickX(i);
        // The end ticks lie on the plot's edges and get no line of their own, but still have
        // labels and minor ticks.
        if (i > 0 && i < n - 1)
            drawVerticalTick(dc, drawing, axis.IsGridShown(), i == drawing.yAxisMark, x);
        // The grid line above may have selected the dotted pen; the minor ticks below need the
        // solid one.
        dc.SetPen(drawing.solidPen);
        if (labelsFit)
            zvkDrawMultilineText(dc, x - labelWidth / 2, drawing.bottom + drawing.gap, labelWidth, axis.GetLabel(i),
                                 false);
        // Minor ticks fill the interval to the left of tick i, so tick 0 has none.
        if (i > 0) {
            const int previous = tickX(i - 1);
            const int distance = x - previous;
            for (int k = 1; k <= minorTicks; ++k) {
                // Four minor ticks in an interval of 100 pixels cut it into five parts, at 20, 40,
                // 60 and 80.
                const int minorX = previous + (k * distance) / (minorTicks + 1);
                dc.DrawLine(minorX, drawing.bottom - 4, minorX, drawing.bottom);
            }
        }
    }
}

void drawIndexAxisHorizontally(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    const int n = axis.GetTickCount();
    const bool labelsFit = axis.AreLabelsShown() && drawing.xLabelSize.x < drawing.width / n;
    for (int i = 1; i <= n; ++i) {
        // The right edge of bin i, counted from 1; the last one is the plot's own edge and gets no
        // line. Labels count from 0, hence i - 1 below.
        const int x = drawing.left + (drawing.width * i) / n;
        if (i < n)
            drawVerticalTick(dc, drawing, axis.IsGridShown(), i == drawing.yAxisMark, x);
        if (labelsFit) {
            const std::string label = axis.GetLabel(i - 1);
            const int labelWidth = zvkGetTextWidth(label, dc.GetFont());
            // Steps back half a bin from the right edge to its centre, then half of this label's
            // own width: with 4 bins on 400 pixels, the first has x = 100 and its centre at 50.
            zvkDrawMultilineText(dc, x - drawing.width / (2 * n) - labelWidth / 2, drawing.bottom + drawing.gap,
                                 labelWidth, label, false);
        }
    }
}

void drawValueAxisVertically(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    const int n = axis.GetTickCount();
    const wxSize label = drawing.yLabelSize;
    const bool labelsFit = axis.AreLabelsShown() && label.y < drawing.height / n;
    const int minorTicks = axis.GetMinorTicks();
    // Turns the index round so that tick 0 is at the bottom: 300 pixels and 4 ticks give offsets
    // 300, 200, 100 and 0.
    const auto tickY = [&](int i) { return drawing.top + (drawing.height * (n - 1 - i)) / (n - 1); };
    for (int i = 0; i < n; ++i) {
        const int y = tickY(i);
        if (i > 0 && i < n - 1)
            drawHorizontalTick(dc, drawing, axis.IsGridShown(), i == drawing.xAxisMark, y);
        dc.SetPen(drawing.solidPen);
        if (labelsFit)
            zvkDrawMultilineText(dc, drawing.left - drawing.gap - label.x, y - label.y / 2, label.x, axis.GetLabel(i),
                                 false);
        if (i > 0) {
            const int previous = tickY(i - 1);
            // Tick i lies above the previous one, so this is positive and the minor ticks are
            // subtracted from the lower tick.
            const int distance = previous - y;
            for (int k = 1; k <= minorTicks; ++k) {
                const int minorY = previous - (k * distance) / (minorTicks + 1);
                dc.DrawLine(drawing.left, minorY, drawing.left + 4, minorY);
            }
        }
    }
}

void drawIndexAxisVertically(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    const int n = axis.GetTickCount();
    const wxSize label = drawing.yLabelSize;
    // Labels too tall for their bins read upwards, when their width fits.
    const bool rotated = label.x < drawing.height / n;
    // Rotated text takes up its height, not its width, to the left of the plot, so the two sizes
    // change places here.
    const int labelX = rotated ? drawing.left - label.y - drawing.gap : drawing.left - drawing.gap - label.x;
    const int halfBin = drawing.height / (2 * n);
    for (int i = 1; i <= n; ++i) {
        // The upper edge of bin i: with 4 bins on 400 pixels, bin 1 spans 300 to 400 and y is 300.
        // Adding halfBin reaches its centre.
        const int y = drawing.top + (drawing.height * (n - i)) / n;
        if (i < n)
            drawHorizontalTick(dc, drawing, axis.IsGridShown(), i == drawing.xAxisMark, y);
        if (!axis.AreLabelsShown())
            continue;
        const std::string text = axis.GetLabel(i - 1);
        const int textWidth = zvkGetTextWidth(text, dc.GetFont());
        // Rotated text starts at its lower end and runs upwards, so it begins half its own width
        // below the bin's centre. Upright text starts half a line above the centre, and is left
        // out when it is too tall for the bin.
        if (rotated)
            zvkDrawMultilineText(dc, labelX, y + halfBin + textWidth / 2, label.x, text, true);
        else if (label.y < drawing.height / n)
            zvkDrawMultilineText(dc, labelX, y + halfBin - label.y / 2, label.x, text, false);
    }
}

// The pixels of a zone's ends on extent pixels, smaller first.
std::pair<int, int> zonePixels(const zvkNumericAxis& axis, const zvkAxisZone& zone, int extent)
{
    int low = 0;
    int high = 0;
    axis.ValueToPixel(extent, std::min(zone.from, zone.to), &low);
    axis.ValueToPixel(extent, std::max(zone.from, zone.to), &high);
    return {low, high};
}

// Keeps a band one pixel inside both ends of the plot area.
void clampInside(int& low, int& high, int extent)
{
    // Changes the caller's values in place: on 400 pixels a band from -20 to 450 becomes 1 to 399.
    if (low < 1)
        low = 1;
    if (high >= extent)
        high = extent - 1;
}

} // namespace

void zvkDrawHorizontalAxisZones(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    if (axis.kind == zvkIndexAxis)
        return;
    zvkAliasedDrawing aliased(dc);
    for (const zvkAxisZone& zone : axis.zones) {
        auto [low, high] = zonePixels(axis, zone, drawing.width);
        // Has to come before the clamp, which would turn a band wholly outside, such as -30 to
        // -10, into 1 to -10 with a negative width.
        if (low > drawing.width || high < 0)
            continue;
        clampInside(low, high, drawing.width);
        dc.SetPen(zone.style.GetPen(drawing.colourMode));
        dc.SetBrush(zone.style.GetBrush(drawing.colourMode));
        dc.DrawRectangle(drawing.left + low, drawing.top + 1, high - low, drawing.height - 2);
    }
}

void zvkDrawVerticalAxisZones(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    // A plot squeezed to no height has no room for bands.
    if (axis.kind == zvkIndexAxis || drawing.bottom <= drawing.top)
        return;
    zvkAliasedDrawing aliased(dc);
    for (const zvkAxisZone& zone : axis.zones) {
        auto [low, high] = zonePixels(axis, zone, drawing.height);
        if (low >= drawing.height || high <= 0)
            continue;
        clampInside(low, high, drawing.height);
        dc.SetPen(zone.style.GetPen(drawing.colourMode));
        dc.SetBrush(zone.style.GetBrush(drawing.colourMode));
        // Zone pixels count up from the bottom, so the rectangle's top comes from high: with
        // bottom 300 and a band from 100 to 200 it starts at 101 and is 100 tall.
        dc.DrawRectangle(drawing.left + 1, drawing.bottom - high + 1, drawing.width - 2, high - low);
    }
}

void zvkDrawHorizontalAxis(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    // Lives to the end of the function, so it covers whichever helper runs and then restores the
    // DC's mode.
    zvkAliasedDrawing aliased(dc);
    if (axis.kind == zvkIndexAxis)
        drawIndexAxisHorizontally(dc, axis, drawing);
    else
        drawValueAxisHorizontally(dc, axis, drawing);
}

void zvkDrawVerticalAxis(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing)
{
    zvkAliasedDrawing aliased(dc);
    if (axis.kind == zvkIndexAxis)
        drawIndexAxisVertically(dc, axis, drawing);
    else
        drawValueAxisVertically(dc, axis, drawing);
}
