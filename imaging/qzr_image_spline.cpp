// A contour spline from the mean isoline's inner points: their radii
// smoothed by a moving mean, one control point kept per sixth of π.
#include "imaging/qzr_image.h"

#include <algorithm>
#include <numbers>
#include <vector>

// The mean isoline's inner points go into a working spline, which serves only to supply each
// point's angle and radius about the centre. The control points come from there, and the result is
// stored back in the attributes.
void zvkQZRImage::BuildSplineFromContour()
{
    const zvkPoint centre = m_attributes.GetCentre();
    SPLINE_DATA spline = m_attributes.GetSpline();
    // Control points that already exist are kept: they are given the current centre and nothing is
    // derived from the isoline.
    if (spline.ContainsPoints()) {
        spline.SetCentre(centre.x, centre.y, true);
        m_attributes.SetSpline(spline);
        return;
    }

    SPLINE_DATA working;
    working.SetCentre(centre.x, centre.y, true);
    for (const zvkPoint& point : m_meanIsoline.GetInnerPoints()) {
        if (point != centre)
            working.AddPoint(point.x, point.y, false, 0);
    }
    const std::int32_t count = working.GetCount();
    // 60 points give a window of 21 and a half of 10, 360 points the cap of 81 and 40. An even
    // window loses one: 9 points give 4, half 1, so three radii are averaged.
    const std::int32_t window = std::min(count / 3 + 1, 81);
    const std::int32_t half = (window - 1) / 2;

    spline.SetCentre(centre.x, centre.y, true);
    // The mean does not wrap round the turn, so the first and last half points get none of their
    // own; they only feed their neighbours' means.
    for (std::int32_t j = half; j < count - half; ++j) {
        double radius = 0;
        for (std::int32_t i = j - half; i <= j + half; ++i)
            radius += working.GetPoint(i)->radius;
        radius /= 2 * half + 1;
        const double angle = working.GetPoint(j)->angle;
        if (spline.ContainsPoints() && !(angle - spline.GetPoint(spline.GetCount() - 1)->angle > std::numbers::pi / 6))
            continue;
        double x = 0;
        double y = 0;
        zvkFromPolar(radius, angle, centre.x, centre.y, x, y);
        spline.AddPoint(x, y, false, 10);
    }
    // Without an inner point off the centre the loop has nothing to run over. Four points 10
    // pixels from the centre then stand in, so that Build has a closed shape to work on.
    if (!spline.ContainsPoints()) {
        spline.AddPoint(centre.x - 10, centre.y, false, 10);
        spline.AddPoint(centre.x, centre.y - 10, false, 10);
        spline.AddPoint(centre.x + 10, centre.y, false, 10);
        spline.AddPoint(centre.x, centre.y + 10, false, 10);
    }
    spline.Build();
    m_attributes.SetSpline(spline);
}
