#include "imaging/ellipse_sector.h"

#include "imaging/qzr_sector.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Beyond this magnitude whole half-turns are removed at once: one at a time
// would take for ever on huge angles.
constexpr double stepwiseLimit = 64 * pi;

} // namespace

double zvkFoldAngle(double angle)
{
    if (std::isinf(angle))
        return std::nan("");
    if (std::fabs(angle) > stepwiseLimit)
        angle = std::fmod(angle, pi);
    while (angle < -pi / 2)
        angle += pi;
    while (angle > pi / 2)
        angle -= pi;
    return angle;
}

double zvkEllipseSectorArea(int a, int b, double start, double end)
{
    if (a <= 0 || b <= 0)
        return 0;
    if (std::fabs(start - end) <= 1e-7)
        return 0;
    const double u = zvkNormalizeAngle(start);
    const double v = zvkNormalizeAngle(end);
    if (v < u)
        return zvkEllipseSectorArea(a, b, u, zvkTwoPi) + zvkEllipseSectorArea(a, b, 0, v);
    if (v - u >= pi) {
        const double middle = (u + v) / 2;
        return zvkEllipseSectorArea(a, b, u, middle) + zvkEllipseSectorArea(a, b, middle, v);
    }
    // The tangent repeats every half turn: the ellipse parameter is taken of
    // the folded angles, and a span across the fold gets the half turn back.
    const double foldedU = zvkFoldAngle(u);
    const double foldedV = zvkFoldAngle(v);
    const double tu = std::atan2(b * std::tan(foldedU), a);
    const double tv = std::atan2(b * std::tan(foldedV), a);
    // In double: the product of two large semi-axes leaves the integers.
    const double ab = static_cast<double>(a) * b;
    if (foldedV >= foldedU)
        return ab * (tv - tu) / 2;
    return ab * (pi - tu + tv) / 2;
}
