/*
 * Fits a closed contour through points around a centre, as a cubic spline of the radius over the
 * angle. The points are kept in angle order; a build solves a band system for one second
 * derivative per point, and evaluation combines these with the radii to give a place and a normal.
 * Adding or removing a point clears the built flag, and evaluation refuses until a build succeeds.
 * While the centre is not fixed, each point added from the second on moves it to the middle of the
 * bounding box, which means new angles, a sort and a build.
 */
#include "imaging/contour_spline.h"

#include "imaging/numeric_truncation.h"
#include "imaging/qzr_sector.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Angle order for sorting. A point at no finite place has a NaN angle; those
// go last so that the order stays a strict one.
bool angleBefore(const SPLINE_POINT* a, const SPLINE_POINT* b)
{
    // With b at NaN, a goes first unless it is NaN too; with a alone at NaN, the plain comparison
    // below is already false.
    if (std::isnan(b->angle))
        return !std::isnan(a->angle);
    return a->angle < b->angle;
}

// Where a point at this angle goes: before the first point when that one's
// angle is larger, after the last when its angle is not below the last one's,
// else found by bisection.
std::int32_t insertionIndex(const T_ARRAY_PTR<SPLINE_POINT*, 1024>& points, double angle)
{
    const std::int32_t count = points.GetCount();
    if (count == 0 || points[0]->angle > angle)
        return 0;
    // Written as a negation so that a NaN angle also lands at the end.
    if (!(angle < points[count - 1]->angle))
        return count;
    std::int32_t lo = 0;
    std::int32_t hi = count - 1;
    // At least two points are left here, and the angle lies from points[lo] up to but not
    // including points[hi]. The loop keeps that true until the two are neighbours, so a new point
    // goes after those of equal angle.
    while (lo < hi - 1) {
        const std::int32_t mid = (lo + hi) / 2;
        if (angle < points[mid]->angle)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// Squared distance between two integer points, without overflow.
double squaredDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const double dx = static_cast<double>(std::int64_t{x1} - x2);
    const double dy = static_cast<double>(std::int64_t{y1} - y2);
    return dx * dx + dy * dy;
}

} // namespace

// Angles start at 0 straight above the centre and grow clockwise on a y axis that points down:
// right is pi / 2, below is pi, left is 3 * pi / 2. The arctangent covers half a turn, so points
// on the left get pi more. From centre (0, 0), point (-1, -1) gives -pi / 4, then 3 * pi / 4, then
// 7 * pi / 4. The centre itself gets radius 0 and angle 0.
void zvkToPolar(double x, double y, double centreX, double centreY, double& radius, double& angle)
{
    radius = std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
    if (x == centreX) {
        angle = y > centreY ? pi : 0;
    } else if (y == centreY) {
        angle = x > centreX ? pi / 2 : 3 * pi / 2;
    } else {
        double a = std::atan((x - centreX) / (centreY - y));
        while (a < 0)
            a += pi;
        while (a > pi)
            a -= pi;
        if (x < centreX)
            a += pi;
        angle = a;
    }
}

void zvkFromPolar(double radius, double angle, double centreX, double centreY, double& x, double& y)
{
    // The offsets are cut towards zero, not rounded: radius 10 at pi / 4 gives 7.07 and so moves 7
    // right and 7 up.
    x = centreX + std::trunc(radius * std::sin(angle));
    y = centreY - std::trunc(radius * std::cos(angle));
}

SPLINE_DATA::SPLINE_DATA() = default;

SPLINE_DATA::SPLINE_DATA(const SPLINE_DATA& other)
{
    Assign(other);
}

SPLINE_DATA& SPLINE_DATA::operator=(const SPLINE_DATA& other)
{
    Assign(other);
    return *this;
}

SPLINE_DATA::~SPLINE_DATA() = default;

// Copies the point objects themselves, so the two contours share none. The self test must precede
// the clearing, which would otherwise empty the source.
void SPLINE_DATA::Assign(const SPLINE_DATA& other)
{
    if (this == &other)
        return;
    m_points.Clear();
    m_centreFixed = other.m_centreFixed;
    m_built = other.m_built;
    m_centreX = other.m_centreX;
    m_centreY = other.m_centreY;
    m_systemSize = other.m_systemSize;
    m_matrix = other.m_matrix;
    m_rightHandSide = other.m_rightHandSide;
    m_secondDerivatives = other.m_secondDerivatives;
    for (const SPLINE_POINT* point : other.m_points) {
        SPLINE_POINT* copy = new (std::nothrow) SPLINE_POINT(*point);
        if (!copy || m_points.Add(copy) < 0) {
            // A copy short of points must not claim the other's solution.
            delete copy;
            m_built = false;
            break;
        }
    }
}

void SPLINE_DATA::Reset()
{
    m_centreFixed = false;
    m_built = false;
    m_centreX = 0;
    m_centreY = 0;
    m_points.Clear();
    m_systemSize = 0;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<zvkSplineBandRow>().swap(m_matrix);
    std::vector<double>().swap(m_rightHandSide);
    std::vector<double>().swap(m_secondDerivatives);
}

const SPLINE_POINT* SPLINE_DATA::GetPoint(std::int32_t i) const
{
    if (i < 0 || i >= m_points.GetCount())
        return nullptr;
    return m_points[i];
}

bool SPLINE_DATA::GetCentre(std::int32_t& x, std::int32_t& y) const
{
    x = m_centreX;
    y = m_centreY;
    return true;
}

// The points stay where they are; their radius and angle are measured anew, so the order can
// change and the old solution no longer fits. Passing false for fix does not release a centre
// fixed earlier.
void SPLINE_DATA::SetCentre(std::int32_t x, std::int32_t y, bool fix)
{
    m_centreX = x;
    m_centreY = y;
    for (SPLINE_POINT* point : m_points)
        zvkToPolar(point->x, point->y, x, y, point->radius, point->angle);
    std::stable_sort(m_points.begin(), m_points.end(), angleBefore);
    Build();
    if (fix)
        m_centreFixed = true;
}

// Gives the stored point, or null when it cannot be stored. The array holds pointers, so the
// result outlasts the sorting but not the removal of the point. The rebuild flag counts only with
// a fixed centre; otherwise the second point onwards builds regardless.
const SPLINE_POINT* SPLINE_DATA::AddPoint(double x, double y, bool rebuild, double minimumRadius)
{
    SPLINE_POINT* point = new (std::nothrow) SPLINE_POINT{x, y, 0, 0};
    if (!point)
        return nullptr;
    zvkToPolar(x, y, m_centreX, m_centreY, point->radius, point->angle);
    if (point->radius < minimumRadius) {
        point->radius = minimumRadius;
        zvkFromPolar(minimumRadius, point->angle, m_centreX, m_centreY, point->x, point->y);
    }
    if (m_points.InsertAt(insertionIndex(m_points, point->angle), point) < 0) {
        delete point;
        return nullptr;
    }
    // The second derivatives belong to the old points until a build.
    m_built = false;
    if (!m_centreFixed) {
        if (m_points.GetCount() >= 2) {
            double minX = m_points[0]->x, maxX = minX;
            double minY = m_points[0]->y, maxY = minY;
            for (const SPLINE_POINT* p : m_points) {
                minX = std::min(minX, p->x);
                maxX = std::max(maxX, p->x);
                minY = std::min(minY, p->y);
                maxY = std::max(maxY, p->y);
            }
            SetCentre(zvkTruncateToInt32((minX + maxX) / 2), zvkTruncateToInt32((minY + maxY) / 2), false);
        }
    } else if (rebuild) {
        Build();
    }
    return point;
}

// An index past the end does nothing at all, while a negative one removes nothing but still allows
// a rebuild. The centre stays put even when it is not fixed.
void SPLINE_DATA::RemovePoint(std::int32_t i, bool rebuild)
{
    if (i >= m_points.GetCount())
        return;
    if (i >= 0) {
        delete m_points[i];
        m_points.RemoveAt(i);
        m_built = false;
    }
    if (rebuild)
        Build();
}

bool SPLINE_DATA::Build()
{
    m_built = false;
    const std::int32_t n = m_points.GetCount();
    if (n < 2)
        return false;
    constexpr double third = 1.0 / 3;
    constexpr double sixth = 1.0 / 6;
    m_systemSize = n;
    m_matrix.assign(static_cast<std::size_t>(n), zvkSplineBandRow{});
    m_rightHandSide.assign(static_cast<std::size_t>(n), 0.0);
    for (std::int32_t j = 0; j < n; ++j) {
        const SPLINE_POINT& point = *m_points[j];
        // The contour is closed: point 0 follows point n - 1 one turn later.
        const double previousAngle = j > 0 ? m_points[j - 1]->angle : m_points[n - 1]->angle - zvkTwoPi;
        const double previousRadius = m_points[j > 0 ? j - 1 : n - 1]->radius;
        const double nextAngle = j < n - 1 ? m_points[j + 1]->angle : m_points[0]->angle + zvkTwoPi;
        const double nextRadius = m_points[j < n - 1 ? j + 1 : 0]->radius;
        const double before = point.angle - previousAngle;
        const double after = nextAngle - point.angle;
        // An inner row demands equal slopes on both sides of its point, so the right side is the
        // slope after it less the slope before. Points at the same angle have a gap of 0, and 1
        // then stands in as divisor. With points at every quarter turn the diagonal is pi / 3 and
        // its neighbours are pi / 12.
        m_rightHandSide[j] = (nextRadius - point.radius) / (after != 0 ? after : 1) -
            (point.radius - previousRadius) / (before != 0 ? before : 1);
        zvkSplineBandRow& row = m_matrix[j];
        row.diagonal = (nextAngle - previousAngle) * third;
        if (j > 0)
            row.sub = before * sixth;
        if (j < n - 1)
            row.super1 = after * sixth;
    }
    zvkSolveSplineBand(m_matrix, m_rightHandSide, m_secondDerivatives);
    m_built = true;
    return true;
}

bool SPLINE_DATA::Evaluate(double angle, double& x, double& y, double* radius, double* normalX, double* normalY) const
{
    if (!m_built || !std::isfinite(angle))
        return false;
    double theta = zvkNormalizeAngle(angle);
    if (theta == zvkTwoPi)
        theta = 0;

    // The first point above the angle; the one before it is the last point
    // at or below it. Past either end the neighbour is taken one turn away.
    const std::int32_t n = m_points.GetCount();
    // For angles 0.5, 2 and 4, theta 5 gives above = 3: the segment runs from point 2 to point 0,
    // taken at 0.5 + 2 pi. Theta 0.2 gives above = 0 and runs from point 2, taken at 4 - 2 pi, to
    // point 0.
    std::int32_t above = 0;
    for (std::int32_t end = n; above < end;) {
        const std::int32_t mid = above + (end - above) / 2;
        if (theta < m_points[mid]->angle)
            end = mid;
        else
            above = mid + 1;
    }
    const std::int32_t lo = above > 0 ? above - 1 : n - 1;
    const std::int32_t hi = above < n ? above : 0;
    const double angleLo = above > 0 ? m_points[lo]->angle : m_points[lo]->angle - zvkTwoPi;
    const double angleHi = above < n ? m_points[hi]->angle : m_points[hi]->angle + zvkTwoPi;
    const double radiusLo = m_points[lo]->radius;
    const double radiusHi = m_points[hi]->radius;
    const double curvatureLo = m_secondDerivatives[lo];
    const double curvatureHi = m_secondDerivatives[hi];

    const double h = angleHi - angleLo;
    const double span = h != 0 ? h : 1;
    const double t1 = theta - angleLo;
    const double t2 = angleHi - theta;
    // These constants take out what the cubic terms add at the segment ends: at t1 = 0 the sum
    // comes back to radiusLo, at t2 = 0 to radiusHi, so the curve meets its points.
    const double a = radiusLo - h * h * curvatureLo / 6;
    const double b = radiusHi - h * h * curvatureHi / 6;
    double r = (a * t2 + b * t1) / span + curvatureLo * (t2 * t2 * t2) / (6 * span) +
        curvatureHi * (t1 * t1 * t1) / (6 * span);
    // A cubic can dip below its end points, and a negative radius would land on the opposite side
    // of the centre.
    if (r < 0)
        r = 0;
    x = m_centreX + std::trunc(r * std::sin(theta));
    y = m_centreY - std::trunc(r * std::cos(theta));
    if (radius)
        *radius = r;
    if (normalX && normalY) {
        // This is the derivative of the radius by the angle. The tangent in pixels is then (nn,
        // -d), which makes (d, nn) the normal; d = 0 means a vertical one.
        const double slope = curvatureHi * (t1 * t1) / (2 * span) - curvatureLo * (t2 * t2) / (2 * span) +
            (b - a) / span;
        const double d = slope * std::cos(theta) - r * std::sin(theta);
        const double nn = slope * std::sin(theta) + r * std::cos(theta);
        const double phi = d != 0 ? std::atan(nn / d) : pi / 2;
        double nx = std::cos(phi);
        double ny = std::sin(phi);
        // Outwards: the end 30 pixels along the normal lies farther from the
        // centre than the end 30 pixels against it.
        const double forward = squaredDistance(zvkTruncateToInt32(x + 30 * nx), zvkTruncateToInt32(y + 30 * ny),
                                               m_centreX, m_centreY);
        const double backward = squaredDistance(zvkTruncateToInt32(x - 30 * nx), zvkTruncateToInt32(y - 30 * ny),
                                                m_centreX, m_centreY);
        // The arctangent leaves the sign open. At the top of a circle of radius 50 it gives (0,
        // 1): forward is 20 * 20, backward 80 * 80, so the normal turns to (0, -1), up and away.
        if (backward > forward) {
            nx = -nx;
            ny = -ny;
        }
        *normalX = nx;
        *normalY = ny;
    }
    return true;
}
