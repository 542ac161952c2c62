#include "uikit/pie.h"

#include "foundation/rounding.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Points on the arc a little under a pixel apart, at most this many.
constexpr double maxArcPoints = 10000;

wxPoint toPixel(double x, double y)
{
    return wxPoint(static_cast<int>(zvkRound(x)), static_cast<int>(zvkRound(y)));
}

} // namespace

void zvkDrawPie(wxDC& dc, int x, int y, int width, int height, double startAngle, double endAngle)
{
    const int cx = x + width / 2;
    const int cy = y + height / 2;
    const int p1x = cx + static_cast<int>(std::abs(width) * std::cos(startAngle));
    const int p1y = cy - static_cast<int>(std::abs(height) * std::sin(startAngle));
    const int p2x = cx + static_cast<int>(std::abs(width) * std::cos(endAngle));
    const int p2y = cy - static_cast<int>(std::abs(height) * std::sin(endAngle));

    // The ellipse itself, with the y axis pointing up.
    const double centreX = x + width / 2.0;
    const double centreY = y + height / 2.0;
    const double a = std::abs(width) / 2.0;
    const double b = std::abs(height) / 2.0;

    // Each ray meets the ellipse at the parameter t of (a cos t, b sin t)
    // with the ray's direction.
    const auto parameterOfRay = [&](int px, int py) { return std::atan2(a * (centreY - py), b * (px - centreX)); };
    const double t1 = parameterOfRay(p1x, p1y);
    double t2 = parameterOfRay(p2x, p2y);
    const bool wholeEllipse = t2 == t1;
    if (t2 <= t1)
        t2 += 2 * std::numbers::pi;
    const double sweep = t2 - t1;

    const int steps = static_cast<int>(std::clamp(std::ceil(sweep * std::max(a, b)), 4.0, maxArcPoints));
    std::vector<wxPoint> arc;
    arc.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = t1 + sweep * i / steps;
        arc.push_back(toPixel(centreX + a * std::cos(t), centreY - b * std::sin(t)));
    }

    // The centre closes the sector, except for a whole ellipse.
    std::vector<wxPoint> outline = arc;
    if (!wholeEllipse)
        outline.push_back(toPixel(centreX, centreY));
    const wxPen pen = dc.GetPen();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());
    dc.SetPen(pen);
    dc.DrawLines(static_cast<int>(arc.size()), arc.data());

    dc.CalcBoundingBox(x, y);
    dc.CalcBoundingBox(x + width, y + height);
}
