/*
 * Cuts lines to a rectangle and finds where a ray leaves one, in picture coordinates whose y grows
 * downward. The clipper classes both ends with outcode, then uses along to move one outside end at
 * a time onto an edge, in integers, until the line lies inside or wholly beyond one edge. The ray
 * function works in doubles with y negated and rounds at the end.
 */
#include "imaging/numeric_geometry.h"

#include "foundation/rounding.h"
#include "imaging/numeric_truncation.h"
#include "imaging/qzr_sector.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace {

struct Point {
    std::int64_t x;
    std::int64_t y;
};

// One bit per side, so a point past a corner carries two: above and to the left gives 3. A bit set
// in both ends' codes puts the whole line beyond that edge.
enum Outside : unsigned { LeftOf = 1, Above = 2, RightOf = 4, Below = 8 };

// The comparisons are strict, so a point on an edge counts as inside. This is also what ends the
// clipping: an end moved onto an edge loses that edge's bit.
unsigned outcode(const Point& p, int left, int top, int right, int bottom)
{
    unsigned code = 0;
    if (p.x < left)
        code |= LeftOf;
    if (p.y < top)
        code |= Above;
    if (p.x > right)
        code |= RightOf;
    if (p.y > bottom)
        code |= Below;
    return code;
}

// a + (b - a) · (edge - from) / (to - from), truncated toward zero. The
// product of two coordinate differences can exceed 64 bits; that of two
// picture-sized ones, the usual case, does not and divides faster.
std::int64_t along(std::int64_t a, std::int64_t b, std::int64_t edge, std::int64_t from, std::int64_t to)
{
    // The divisor to - from is not 0 for the clipper: the first end lies beyond the edge and the
    // other does not, or their shared bit would have ended the loop.
    const std::int64_t span = b - a;
    const std::int64_t offset = edge - from;
    // Two factors below 2^31 in magnitude have a product below 2^62, which fits.
    constexpr std::int64_t small = std::int64_t{1} << 31;
    if (-small < span && span < small && -small < offset && offset < small)
        return a + span * offset / (to - from);
    return a + static_cast<std::int64_t>(static_cast<__int128>(span) * offset / (to - from));
}

void store(int* out, std::int64_t value)
{
    if (out)
        *out = static_cast<int>(value);
}

} // namespace

bool zvkClipLine(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom, int* outX1, int* outY1,
                 int* outX2, int* outY2)
{
    Point p1{x1, y1};
    Point p2{x2, y2};
    bool swapped = false;
    bool visible = false;
    // Example: (-5, 0)-(15, 10) cut to 0..10 both ways. The left end gets y = 0 + 10 * 5 / 20 = 2,
    // so it becomes (0, 2). The ends are then exchanged and (15, 10) becomes (10, 8), since -8 *
    // -5 / -15 truncates to -2. The exchange is undone and the result is (0, 2)-(10, 8).
    for (;;) {
        unsigned code1 = outcode(p1, left, top, right, bottom);
        const unsigned code2 = outcode(p2, left, top, right, bottom);
        if ((code1 | code2) == 0) {
            visible = true;
            break;
        }
        if (code1 & code2)
            break;
        // Always move the first point: one outside the rectangle.
        if (code1 == 0) {
            // code2 is left stale here: nothing below reads it, and the next pass works out both
            // codes again.
            std::swap(p1, p2);
            code1 = code2;
            swapped = !swapped;
        }
        if (code1 & LeftOf) {
            p1.y = along(p1.y, p2.y, left, p1.x, p2.x);
            p1.x = left;
        } else if (code1 & Above) {
            p1.x = along(p1.x, p2.x, top, p1.y, p2.y);
            p1.y = top;
        } else if (code1 & RightOf) {
            p1.y = along(p1.y, p2.y, right, p1.x, p2.x);
            p1.x = right;
        } else {
            p1.x = along(p1.x, p2.x, bottom, p1.y, p2.y);
            p1.y = bottom;
        }
    }
    if (swapped)
        std::swap(p1, p2);
    // For a line that misses the rectangle these may be points already moved part of the way, not
    // the ones passed in.
    store(outX1, p1.x);
    store(outY1, p1.y);
    store(outX2, p2.x);
    store(outY2, p2.y);
    return visible;
}

bool zvkRayRectIntersection(int left, int top, int right, int bottom, int centreX, int centreY, double angle, int* outX,
                            int* outY)
{
    constexpr double pi = std::numbers::pi;
    // With y pointing up, θ counter-clockwise from the positive x axis.
    const double topUp = -static_cast<double>(top);
    const double bottomUp = -static_cast<double>(bottom);
    const double cx = centreX;
    const double cy = -static_cast<double>(centreY);
    // Clockwise from up becomes counter-clockwise from the right: angle 0 gives π/2, angle π/2
    // gives 0.
    const double theta = zvkNormalizeAngle(pi / 2 - angle);

    double x;
    double y;
    // The four axis directions are taken apart because the general case divides by the tangent,
    // which is 0 along the horizontal and has no finite value along the vertical.
    if (theta == 0 || theta == zvkTwoPi) {
        x = right;
        y = cy;
    } else if (theta == pi / 2) {
        x = cx;
        y = topUp;
    } else if (theta == pi) {
        x = left;
        y = cy;
    } else if (theta == 3 * pi / 2) {
        x = cx;
        y = bottomUp;
    } else {
        // The direction's quadrant picks the one horizontal and the one vertical edge the ray can
        // leave by.
        const double edgeY = theta > 0 && theta < pi ? topUp : bottomUp;
        const double edgeX = theta > pi / 2 && theta < 3 * pi / 2 ? left : right;
        const double slope = std::tan(theta);
        const double onRowX = (edgeY - cy) / slope + cx;
        const double onColumnY = cy + slope * (edgeX - cx);
        const double toRow = std::sqrt((onRowX - cx) * (onRowX - cx) + (edgeY - cy) * (edgeY - cy));
        const double toColumn = std::sqrt((edgeX - cx) * (edgeX - cx) + (onColumnY - cy) * (onColumnY - cy));
        // With the centre inside, the nearer crossing is the exit. For 0..100 by 0..50, centre
        // (50, 25) and angle π/4, the top is met at x = 75 after about 35 and the right side after
        // about 71, so the result is (75, 0).
        if (toRow < toColumn) {
            x = onRowX;
            y = edgeY;
        } else {
            x = edgeX;
            y = onColumnY;
        }
    }
    if (outX)
        *outX = zvkTruncateToInt32(zvkRound(x));
    if (outY)
        *outY = zvkTruncateToInt32(-zvkRound(y));
    return true;
}
