#pragma once
// Which curve, and which of its points, lies under the pointer: the
// arithmetic of the plot window's clicks and read-out, on pixels.
#include <optional>
#include <utility>
#include <vector>

// A curve as the hit test sees it, in pixels from the plot's left and bottom
// edges.
struct zvkCurveHitShape {
    // Invisible curves and curves of a kind other than 0 are never hit.
    bool hittable = true;
    std::vector<std::pair<int, int>> points;
    // The vertical distance to the fitted line, for a curve that has one.
    std::optional<int> lineDistance;
};

struct zvkPlotHit {
    int curve = -1;
    // -1 when the curve was hit on its fitted line.
    int point = -1;
};

// About 7 pixels: a point or line within this distance is hit.
double zvkHitThreshold();

// The nearest point within reach across the curves wins (the first on
// ties); a fitted line counts only while no point has been hit.
zvkPlotHit zvkHitTest(const std::vector<zvkCurveHitShape>& curves, int x, int y);
