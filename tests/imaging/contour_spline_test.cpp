/*
 * Pins down the contour spline: a closed curve given as a radius over the angle about a centre,
 * with angles running clockwise from straight up. The tests go from the polar conversion through
 * adding, removing and copying points to evaluating the built curve, and end with the pointer
 * array for spline points. Most splines here come from splineThrough, which fixes the centre
 * first, adds points without building and then builds once. Evaluation works only between a
 * successful build and the next change made without one.
 */
#include "imaging/contour_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

std::vector<double> anglesOf(const SPLINE_DATA& spline)
{
    std::vector<double> angles;
    for (std::int32_t i = 0; i < spline.GetCount(); ++i)
        angles.push_back(spline.GetPoint(i)->angle);
    return angles;
}

std::vector<double> radiiOf(const SPLINE_DATA& spline)
{
    std::vector<double> radii;
    for (std::int32_t i = 0; i < spline.GetCount(); ++i)
        radii.push_back(spline.GetPoint(i)->radius);
    return radii;
}

// A spline about a fixed centre through points at the given angles and radii.
SPLINE_DATA splineThrough(const std::vector<std::pair<double, double>>& anglesAndRadii, int cx = 100, int cy = 100)
{
    SPLINE_DATA spline;
    spline.SetCentre(cx, cy, true);
    // Angle 0 points up and y grows downwards, hence the plus for the sine and the minus for the
    // cosine: angle π/2 at radius 50 about (100, 100) gives (150, 100).
    for (const auto& [angle, radius] : anglesAndRadii)
        spline.AddPoint(cx + radius * std::sin(angle), cy - radius * std::cos(angle), false, 0);
    EXPECT_TRUE(spline.Build());
    return spline;
}

// The radius starts at -1, which no curve through these points has, so a failed evaluation also
// shows in the caller's comparison.
double radiusAt(const SPLINE_DATA& spline, double angle)
{
    double x = 0, y = 0, r = -1;
    EXPECT_TRUE(spline.Evaluate(angle, x, y, &r));
    return r;
}

} // namespace

TEST(Polar, AnglesRunClockwiseFromUp)
{
    // The tangent is the offset to the right over the offset upwards. For (70, 60) that is -30 /
    // 40, about -0.64, and two half turns bring it to about 5.64. They are added one at a time
    // because the comparison is exact and each addition rounds.
    const struct {
        double x, y, radius, angle;
    } cases[] = {
        {100, 50, 50, 0},
        {150, 100, 50, pi / 2},
        {100, 150, 50, pi},
        {50, 100, 50, 3 * pi / 2},
        {100, 100, 0, 0},
        {130, 60, 50, std::atan(30.0 / 40)},
        {130, 140, 50, std::atan(30.0 / -40) + pi},
        {70, 140, 50, std::atan(-30.0 / -40) + pi},
        {70, 60, 50, std::atan(-30.0 / 40) + pi + pi},
    };
    for (const auto& c : cases) {
        double radius = -1, angle = -1;
        zvkToPolar(c.x, c.y, 100, 100, radius, angle);
        EXPECT_EQ(radius, c.radius) << c.x << "," << c.y;
        EXPECT_EQ(angle, c.angle) << c.x << "," << c.y;
    }

    // Going back, the offsets are cut toward zero before the centre is added. At π/4 and radius 50
    // both are 35.36, giving (135, 65). At 5π/4 and radius 10 both are -7.07 and become -7, giving
    // (93, 107), where rounding down would give -8.
    const struct {
        double radius, angle, x, y;
    } back[] = {
        {50, pi / 4, 135, 65},
        {10, 5 * pi / 4, 93, 107},
        {50, pi, 100, 150},
        {0, 1, 100, 100},
    };
    for (const auto& c : back) {
        double x = 0, y = 0;
        zvkFromPolar(c.radius, c.angle, 100, 100, x, y);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
}

TEST(Spline, AddedPointsKeepAngleOrderAndTheMinimumRadius)
{
    SPLINE_DATA spline;
    spline.SetCentre(100, 100, true);
    EXPECT_TRUE(spline.IsCentreFixed());
    EXPECT_FALSE(spline.IsBuilt());

    // The point lies 3 to the right of the centre, below the minimum radius of 10, so it is pushed
    // out along its own ray to (110, 100).
    const SPLINE_POINT* near = spline.AddPoint(103, 100, false, 10);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->x, 110);
    EXPECT_EQ(near->y, 100);
    EXPECT_EQ(near->radius, 10);
    EXPECT_EQ(near->angle, pi / 2);

    spline.Reset();
    spline.SetCentre(0, 0, true);
    // Equal angles go after those already there.
    const struct {
        // The differing radii tell the three points at angle 1.0 apart: 50, 30, 40 must come out
        // in the order they were added, not sorted by radius.
        double angle, radius;
    } added[] = {{1.0, 50}, {0.5, 50}, {2.0, 50}, {1.0, 30}, {1.0, 40}, {0.25, 50}};
    for (const auto& p : added)
        spline.AddPoint(p.radius * std::sin(p.angle), -p.radius * std::cos(p.angle), false, 0);
    const std::vector<double> radii = radiiOf(spline);
    const std::vector<double> angles = anglesOf(spline);
    const double expectedAngles[] = {0.25, 0.5, 1.0, 1.0, 1.0, 2.0};
    const double expectedRadii[] = {50, 50, 50, 30, 40, 50};
    ASSERT_EQ(spline.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(angles[i], expectedAngles[i], 1e-12) << i;
        EXPECT_NEAR(radii[i], expectedRadii[i], 1e-12) << i;
    }
    EXPECT_EQ(spline.GetPoint(6), nullptr);
    EXPECT_EQ(spline.GetPoint(-1), nullptr);
}

TEST(Spline, WithoutAFixedCentreThePointsCentreTheSpline)
{
    SPLINE_DATA spline;
    spline.AddPoint(10, 20, false, 0);
    EXPECT_FALSE(spline.IsBuilt());
    // With a free centre the second point also builds the spline, although the build argument is
    // false. The first could not, since one point is not enough.
    spline.AddPoint(30, 60, false, 0);
    std::int32_t cx = 0, cy = 0;
    EXPECT_TRUE(spline.GetCentre(cx, cy));
    EXPECT_EQ(cx, 20);
    EXPECT_EQ(cy, 40);
    EXPECT_TRUE(spline.IsBuilt());
    EXPECT_FALSE(spline.IsCentreFixed());

    // The centre is the middle of the extremes, not the mean of the points: x runs from -31 to 30,
    // while the mean of the three x values would be 3.
    spline.AddPoint(-31, -5, false, 0);
    spline.GetCentre(cx, cy);
    EXPECT_EQ(cx, 0);  // (-31 + 30) / 2 cut toward zero
    EXPECT_EQ(cy, 27); // (-5 + 60) / 2
    // The angles are about the new centre, in order.
    const std::vector<double> angles = anglesOf(spline);
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
    double radius = 0, angle = 0;
    zvkToPolar(10, 20, 0, 27, radius, angle);
    // Seen from (0, 27), the first point added has the smallest angle, about 0.96. It equals a
    // fresh conversion exactly, so the angle was worked out again from x and y when the centre
    // moved.
    EXPECT_EQ(spline.GetPoint(0)->angle, angle);

    // Once fixed, the centre stays fixed.
    spline.SetCentre(5, 5, true);
    // Passing false still moves the centre but does not release it. If it were free, the far point
    // added next would pull it away from 6.
    spline.SetCentre(6, 6, false);
    EXPECT_TRUE(spline.IsCentreFixed());
    spline.AddPoint(1000, 1000, false, 0);
    spline.GetCentre(cx, cy);
    EXPECT_EQ(cx, 6);
}

TEST(Spline, EqualRadiiGiveACircleWithOutwardNormals)
{
    const double r = 50;
    const SPLINE_DATA spline = splineThrough({{0, r}, {pi / 2, r}, {pi, r}, {3 * pi / 2, r}});
    // Equal radii make each right-hand side of the system 0, so the solution is exactly 0 and
    // needs no tolerance.
    for (double m : spline.GetSecondDerivatives())
        EXPECT_EQ(m, 0);
    // The steps run from -π/4 to 2π + π/4, so the curve is also evaluated past both ends of the
    // turn.
    for (int step = -8; step <= 72; ++step) {
        const double angle = step * (2 * pi / 64);
        double x = 0, y = 0, radius = 0, nx = 0, ny = 0;
        ASSERT_TRUE(spline.Evaluate(angle, x, y, &radius, &nx, &ny));
        EXPECT_NEAR(radius, r, 1e-12) << angle;
        // The expected position uses the radius that was returned, not r: a radius a hair under 50
        // would be cut to 49 where the sine is 1.
        EXPECT_EQ(x, 100 + std::trunc(radius * std::sin(angle))) << angle;
        EXPECT_EQ(y, 100 - std::trunc(radius * std::cos(angle))) << angle;
        EXPECT_NEAR(nx, std::sin(angle), 1e-9) << angle;
        EXPECT_NEAR(ny, -std::cos(angle), 1e-9) << angle;
    }
    double x = 0, y = 0;
    ASSERT_TRUE(spline.Evaluate(pi / 2, x, y));
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 100);
}

TEST(Spline, InterpolatesThePointsAndWrapsRoundThroughUp)
{
    const SPLINE_DATA spline = splineThrough({{1, 30}, {2, 45}, {3.5, 40}, {4, 50}, {5.5, 35}});
    const std::vector<double> angles = anglesOf(spline);
    const std::vector<double> radii = radiiOf(spline);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        EXPECT_NEAR(radiusAt(spline, angles[i]), radii[i], 1e-12) << i;
        EXPECT_NEAR(radiusAt(spline, angles[i] + 2 * pi), radii[i], 1e-12) << i;
    }
    // Between the last point and the first one turn later the curve runs on
    // without a jump, through 2π = 0.
    const double eps = 1e-9;
    EXPECT_NEAR(radiusAt(spline, 2 * pi - eps), radiusAt(spline, eps), 1e-6);
    // Directions a whole turn apart must agree to the last bit, not just closely.
    EXPECT_EQ(radiusAt(spline, 2 * pi), radiusAt(spline, 0));
    EXPECT_EQ(radiusAt(spline, -1), radiusAt(spline, 2 * pi - 1));
    // Smooth at every inner point: the slopes on both sides agree.
    for (std::size_t i = 1; i + 1 < angles.size(); ++i) {
        // The two one-sided slopes differ by about h times the second derivative, so a tolerance
        // of 1e-4 leaves room for second derivatives up to about 100.
        const double h = 1e-6;
        const double left = (radii[i] - radiusAt(spline, angles[i] - h)) / h;
        const double right = (radiusAt(spline, angles[i] + h) - radii[i]) / h;
        EXPECT_NEAR(left, right, 1e-4) << i;
    }
}

TEST(Spline, EvaluateNeedsABuiltSplineAndAFiniteAngle)
{
    SPLINE_DATA spline;
    // The value -7 marks the outputs as untouched; the checks further down rely on failed
    // evaluations not writing to them.
    double x = -7, y = -7, r = -7;
    EXPECT_FALSE(spline.Evaluate(0, x, y, &r));
    spline.SetCentre(0, 0, true);
    // The build argument is true here, yet a single point cannot be built.
    spline.AddPoint(0, -10, true, 0);
    EXPECT_FALSE(spline.IsBuilt());
    EXPECT_FALSE(spline.Build());
    EXPECT_FALSE(spline.Evaluate(0, x, y, &r));

    spline.AddPoint(10, 0, true, 0);
    EXPECT_TRUE(spline.IsBuilt());
    for (const double angle :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(spline.Evaluate(angle, x, y, &r)) << angle;
    EXPECT_EQ(x, -7);
    EXPECT_EQ(r, -7);
    // A huge but finite angle is accepted, although neighbouring doubles at that size lie far more
    // than a turn apart.
    EXPECT_TRUE(spline.Evaluate(1e300, x, y, &r));

    // Points added or removed without a build leave it unbuilt rather than
    // pairing the old solution with the new points.
    spline.AddPoint(0, 10, false, 0);
    EXPECT_FALSE(spline.IsBuilt());
    EXPECT_FALSE(spline.Evaluate(1, x, y));
    spline.Build();
    // Two points remain, enough for a spline, but without a build the curve must not be evaluated.
    spline.RemovePoint(0, false);
    EXPECT_FALSE(spline.Evaluate(1, x, y));
}

TEST(Spline, RemovingPoints)
{
    SPLINE_DATA spline = splineThrough({{0, 10}, {2, 10}, {4, 10}});
    // Indices outside the list change nothing, and the spline stays built.
    spline.RemovePoint(3, true);
    spline.RemovePoint(-1, true);
    EXPECT_EQ(spline.GetCount(), 3);
    EXPECT_TRUE(spline.IsBuilt());

    spline.RemovePoint(1, true);
    EXPECT_EQ(anglesOf(spline), (std::vector<double>{0, 4}));
    EXPECT_TRUE(spline.IsBuilt());
    // This leaves one point, so the requested build cannot succeed, while the point itself
    // remains.
    spline.RemovePoint(0, true);
    EXPECT_FALSE(spline.IsBuilt());
    EXPECT_TRUE(spline.ContainsPoints());
    spline.RemovePoint(0, false);
    EXPECT_FALSE(spline.ContainsPoints());
}

TEST(Spline, CopiesAreDeepAndResetEmptiesAll)
{
    SPLINE_DATA original = splineThrough({{0.5, 20}, {2, 30}, {4, 25}}, 40, 50);
    const SPLINE_DATA copy(original);
    SPLINE_DATA assigned;
    assigned = original;
    const SPLINE_DATA& itself = assigned;
    // Self-assignment, by way of a reference: an assignment that emptied its target before copying
    // would lose the points here.
    assigned = itself;
    // The original changes only after the copies are made, so a shared point list would show as a
    // count of 4 in them.
    original.AddPoint(40, 0, true, 0);

    // The cast gives both list elements the same pointer type, without which the list's type could
    // not be deduced.
    for (const SPLINE_DATA* spline : {&copy, static_cast<const SPLINE_DATA*>(&assigned)}) {
        EXPECT_EQ(spline->GetCount(), 3);
        EXPECT_TRUE(spline->IsBuilt());
        EXPECT_TRUE(spline->IsCentreFixed());
        EXPECT_NE(spline->GetPoint(0), original.GetPoint(0));
        EXPECT_EQ(radiusAt(*spline, 1.0), radiusAt(splineThrough({{0.5, 20}, {2, 30}, {4, 25}}, 40, 50), 1.0));
    }

    original.Reset();
    std::int32_t cx = -1, cy = -1;
    original.GetCentre(cx, cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_FALSE(original.ContainsPoints());
    EXPECT_FALSE(original.IsCentreFixed());
    EXPECT_FALSE(original.IsBuilt());
    EXPECT_TRUE(original.GetSecondDerivatives().empty());
}

TEST(Spline, BuildsTheLargestTrailerSpline)
{
    // As many points as an image's trailer can hold.
    const int count = 65535;
    SPLINE_DATA spline;
    spline.SetCentre(0, 0, true);
    for (int i = 0; i < count; ++i) {
        // The half step keeps the points off the seam: the first lies π / count after 0 and the
        // last as far before 2π, so the gap across the seam is as wide as the others.
        const double angle = (i + 0.5) * (2 * pi / count);
        const double radius = 1000 * (1 + 0.1 * std::sin(5 * angle));
        ASSERT_NE(spline.AddPoint(radius * std::sin(angle), -radius * std::cos(angle), false, 0), nullptr);
    }
    ASSERT_TRUE(spline.Build());
    // The stride picks 16 points spread over the whole list.
    for (int i = 0; i < count; i += 4099) {
        const SPLINE_POINT* point = spline.GetPoint(i);
        EXPECT_NEAR(radiusAt(spline, point->angle), point->radius, 1e-9) << i;
        // Adding π / count lands midway between two points, where the spline must follow the
        // five-lobed curve without having been given its value.
        EXPECT_NEAR(radiusAt(spline, point->angle + pi / count),
                    1000 * (1 + 0.1 * std::sin(5 * (point->angle + pi / count))), 1e-6)
            << i;
    }
}

TEST(SplinePointArray, CapacityGrowsAndShrinksInWholeBlocks)
{
    // One point more than a block of 1024 holds, so that the last one forces a second block.
    SPLINE_POINT points[1025];
    T_ARRAY_PTR<SPLINE_POINT*, 1024> array(false); // holds, does not own
    EXPECT_EQ(array.GetCapacity(), 0);
    const struct {
        int count;
        int capacity;
    } steps[] = {{1, 1024}, {1024, 1024}, {1025, 2048}};
    int added = 0;
    for (const auto& step : steps) {
        for (; added < step.count; ++added)
            EXPECT_EQ(array.Add(&points[added]), added);
        EXPECT_EQ(array.GetCapacity(), step.capacity) << step.count;
    }
    // Going from 1025 to 1024 entries gives the second block back at once, and the rest move down
    // by one.
    array.RemoveAt(0);
    EXPECT_EQ(array.GetCount(), 1024);
    EXPECT_EQ(array.GetCapacity(), 1024);
    EXPECT_EQ(array[0], &points[1]);
    EXPECT_TRUE(array.Reserve());

    array.RemoveAt(5000);
    array.RemoveAt(-1);
    EXPECT_EQ(array.GetCount(), 1024);
    // Insert positions are clamped where removals are ignored: -3 becomes 0, and 9999 becomes the
    // end, which is 1025 after the first insertion.
    EXPECT_EQ(array.InsertAt(-3, &points[0]), 0);
    EXPECT_EQ(array.InsertAt(9999, &points[0]), 1025);
    EXPECT_EQ(array[1], &points[1]);
    array.Clear();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetCapacity(), 0);
    array.RemoveAt(0);
    EXPECT_EQ(array.GetCount(), 0);

    // An owning array deletes what it holds (the sanitizer sees any leak).
    T_ARRAY_PTR<SPLINE_POINT*, 1024> owning(true);
    owning.Add(new SPLINE_POINT);
    owning.Clear();
    // The array can be used again after being cleared; this second point is left for the
    // destructor to delete.
    owning.Add(new SPLINE_POINT);
}
