/*
 * Keeps a curve's points in parallel arrays and draws them in the order they were added. AddPoint
 * appends to all four arrays together, so one index serves them all, and widens the curve's bounds
 * as it goes. Draw turns away axes that cannot be scaled and leaves the rest to DrawPoints, which
 * makes a single pass and joins each point to the one before. Evaluate gives the fitted curve for
 * whichever formula fitKind selects.
 */
#include "charts/points_array.h"

#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "charts/markers.h"
#include "charts/pixel_conversion.h"
#include "uikit/colour_functions.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// Every pixel of a point array is truncated toward zero.
int pixel(double value)
{
    return zvkToPixel(value, zvkPixelRounding::TowardZero);
}

// The span divides in the pixel formulas of DrawPoints, so equal ends would divide by zero.
bool hasDrawableRange(const zvkNumericAxis& axis)
{
    return std::isfinite(axis.GetMin()) && std::isfinite(axis.GetMax()) && axis.GetMin() != axis.GetMax();
}

} // namespace

zvkPointsArray::zvkPointsArray(const std::string& curveName, const wxPen& curvePen, const wxPen& barPen)
    : zvkCurve(curveName, curvePen, 0), errorPen(barPen)
{
}

int zvkPointsArray::GetCount() const
{
    return static_cast<int>(values.values.size());
}

void zvkPointsArray::SetPen(const wxPen& pen)
{
    zvkCurve::SetPen(pen);
    // Only the colour is taken over; the error pen keeps its own width and style. It is read from
    // linePen, hence after the base class call.
    errorPen.SetColour(linePen.GetColour());
}

void zvkPointsArray::DrawSample(wxDC* dc, int x, int y, int width, int height, bool colourMode) const
{
    // A curve showing only its fitted line still gets a line in its sample.
    DrawSampleOf(dc, x, y, width, height, IsLineShown() || fitLine, colourMode);
}

void zvkPointsArray::Reserve(int count)
{
    if (count <= 0)
        return;
    // Only room asked ahead: when it cannot be had, points still add one by one.
    try {
        const auto size = static_cast<std::size_t>(count);
        values.values.reserve(size);
        positions.reserve(size);
        errAbove.reserve(size);
        errBelow.reserve(size);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

void zvkPointsArray::AddPoint(double value, double position, double above, double below)
{
    // Two negative margins have a positive product, so the test below would let them through; they
    // are caught first.
    if (below < 0 && above < 0) {
        above = 0;
        below = 0;
    } else if (above * below <= 0) {
        above = std::max(above, below);
        below = above;
    }
    // The bounds take in the margins, so a range made from them has room for the error bars.
    const double top = value + above;
    const double bottom = value - below;
    // Must be asked before the push_back below, or the first point would be compared with the old
    // bounds.
    if (values.values.empty()) {
        xMin = position;
        xMax = position;
        yMin = bottom;
        yMax = top;
    } else {
        xMin = std::min(xMin, position);
        xMax = std::max(xMax, position);
        yMin = std::min(yMin, bottom);
        yMax = std::max(yMax, top);
    }
    values.values.push_back(value);
    positions.push_back(position);
    errAbove.push_back(above);
    errBelow.push_back(below);
}

double zvkPointsArray::Evaluate(double x) const
{
    const std::vector<double>& c = fitCoefficients;
    switch (fitKind) {
    case 1:
    case 2:
        return c.empty() ? 0 : c[0];
    case 3:
    case 4: {
        double sum = 0;
        // Coefficients run from the constant term upwards: 1, 2, 3 at x = 2 give 1 + 4 + 12 = 17.
        for (std::size_t i = 0; i < c.size(); ++i)
            sum += c[i] * std::pow(x, static_cast<double>(i));
        return sum;
    }
    case 5:
        return c.size() == 3 ? c[0] * std::exp(c[1] * x) + c[2] : 0;
    case 6:
        // At x = 0 the power is 1 whatever the exponent, so the result is c[0] + c[2].
        return c.size() == 3 ? c[0] * std::pow(x + 1, c[1]) + c[2] : 0;
    default:
        return 0;
    }
}

void zvkPointsArray::Draw(wxDC* dc, const zvkAxis* xAxis, const zvkAxis* yAxis, int, int, int top, int left, int bottom,
                          int right, int, int, bool colourMode) const
{
    const auto* horizontal = dynamic_cast<const zvkNumericAxis*>(xAxis);
    const auto* vertical = dynamic_cast<const zvkNumericAxis*>(yAxis);
    if (!dc || !horizontal || !vertical || vertical->kind == zvkIndexAxis)
        return;
    // A horizontal index axis may have any ends: its points are placed by bin number, without its
    // minimum and maximum.
    if (!hasDrawableRange(*vertical) || (horizontal->kind != zvkIndexAxis && !hasDrawableRange(*horizontal)))
        return;
    zvkAliasedDrawing aliased(*dc);
    DrawPoints(*dc, *horizontal, *vertical, top, left, bottom, right, colourMode);
}

// Each point is finished before the next, in the order line, fitted line, marker, drop line, error
// bar, so a later segment can run over an earlier marker.
void zvkPointsArray::DrawPoints(wxDC& dc, const zvkNumericAxis& xAxis, const zvkNumericAxis& yAxis, int top, int left,
                                int bottom, int right, bool colourMode) const
{
    const int width = right - left;
    const int height = bottom - top;
    const double vmin = yAxis.GetMin();
    const double vmax = yAxis.GetMax();
    const double hmin = xAxis.GetMin();
    const double hmax = xAxis.GetMax();
    const bool bins = xAxis.kind == zvkIndexAxis;
    const int binCount = xAxis.GetTickCount();

    const wxColour colour = linePen.GetColour();
    const wxPen markerPen = zvkSharedPen(colour, 1, wxPENSTYLE_SOLID);
    const wxBrush markerBrush = zvkSharedBrush(colour, wxBRUSHSTYLE_SOLID);
    const wxPen dropPen = zvkSharedPen(colour, 1, wxPENSTYLE_SHORT_DASH);
    const wxPen& curvePen = selected ? highlightPen : linePen;

    // Empty until a first point has been handled, so nothing is drawn from an invented starting
    // place.
    std::optional<int> previousX;
    std::optional<int> previousY;
    std::optional<int> previousFitY;
    std::optional<int> lastBarX;
    for (int i = 0; i < GetCount(); ++i) {
        // Points beyond the last bin are left out. With no bins the loop ends at once, before the
        // division by binCount.
        if (bins && i >= binCount)
            break;
        const auto k = static_cast<std::size_t>(i);
        // With bottom = 300, height = 200 and a range of 0 to 10, the value 2.5 lands at 300 - 50
        // = 250.
        const int y = pixel(bottom - (values.values[k] - vmin) * height / (vmax - vmin));
        // Bins are centred in whole pixels: with width 100 and 4 bins, point 1 lies at left + 25 +
        // 12.
        const int x = bins ? left + (width * i) / binCount + (width / binCount) / 2
                           : pixel(left + (positions[k] - hmin) * width / (hmax - hmin));

        if (previousX && previousY && IsLineShown()) {
            dc.SetPen(curvePen);
            dc.DrawLine(*previousX, *previousY, x, y);
        }

        if (fitLine && !fitCoefficients.empty()) {
            const int fitY = pixel(bottom - (Evaluate(i) - vmin) * height / (vmax - vmin));
            if (previousX && previousFitY) {
                wxPen fitPen = curvePen;
                fitPen.SetStyle(wxPENSTYLE_LONG_DASH);
                dc.SetPen(fitPen);
                dc.DrawLine(*previousX, *previousFitY, x, fitY);
            }
            previousFitY = fitY;
        }

        // Only the marker and its selection box are tested against the plot rectangle; lines and
        // bars are drawn without this test.
        if (markersShown && left <= x && x <= right && top <= y && y <= bottom) {
            wxPen pen = markerPen;
            wxBrush brush = markerBrush;
            if (IsAllSelected() || IsPointSelected(i)) {
                pen.SetColour(zvkInvertColour(colour));
                brush.SetColour(zvkInvertColour(colour));
                wxPen boxPen = linePen;
                boxPen.SetWidth(2);
                dc.SetPen(boxPen);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                // Reaches 6 pixels to each side of the centre pixel, which makes 13.
                dc.DrawRectangle(x - 6, y - 6, 13, 13);
            }
            zvkDrawMarker(dc, x, y, markerKind, pen, brush, colourMode);
        }

        if (dropLines) {
            dc.SetPen(dropPen);
            dc.DrawLine(x, y, x, bottom);
        }

        const bool hasBar = errAbove[k] != 0 || errBelow[k] != 0;
        // Counted from the last bar drawn, not the last point: with a spacing of 10, points at x =
        // 0, 4, 8 and 12 get bars at 0 and 12.
        const bool tooClose = errorBarSpacing > 0 && lastBarX && std::abs(x - *lastBarX) < errorBarSpacing;
        if (errorBars && hasBar && !tooClose) {
            dc.SetPen(errorPen);
            const int barTop = pixel(y - height * errAbove[k] / (vmax - vmin));
            dc.DrawLine(x, y, x, barTop);
            dc.DrawLine(x - 3, barTop, x + 3, barTop);
            const int barBottom = pixel(y + height * errBelow[k] / (vmax - vmin));
            dc.DrawLine(x, y, x, barBottom);
            dc.DrawLine(x - 3, barBottom, x + 3, barBottom);
            lastBarX = x;
        }

        previousX = x;
        previousY = y;
    }
}
