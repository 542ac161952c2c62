/*
 * Finds the curve and point under the pointer by measuring distances in pixels, point by point,
 * for each hittable curve.
 */
#include "charts/plot_hit_test.h"

#include <cmath>
#include <cstdlib>
#include <limits>

double zvkHitThreshold()
{
    // The diagonal of a 5 by 5 pixel square, about 7.07.
    return std::sqrt(2.0) * 5;
}

zvkPlotHit zvkHitTest(const std::vector<zvkCurveHitShape>& curves, int x, int y)
{
    const double threshold = zvkHitThreshold();
    const double none = std::numeric_limits<double>::max();
    double best = none;
    zvkPlotHit hit;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const zvkCurveHitShape& curve = curves[i];
        if (!curve.hittable)
            continue;
        double nearest = none;
        int nearestPoint = -1;
        for (std::size_t k = 0; k < curve.points.size(); ++k) {
            const double dx = curve.points[k].first - x;
            const double dy = curve.points[k].second - y;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < nearest) {
                nearest = d;
                nearestPoint = static_cast<int>(k);
            }
        }
        if (nearest < best && nearest <= threshold) {
            best = nearest;
            hit = {static_cast<int>(i), nearestPoint};
        } else if (best == none && curve.lineDistance && *curve.lineDistance <= threshold) {
            // best stays at none here, so a point of a later curve still replaces this hit, even a
            // point farther away than the line, and so does a later fitted line within reach.
            hit = {static_cast<int>(i), -1};
        }
    }
    return hit;
}
