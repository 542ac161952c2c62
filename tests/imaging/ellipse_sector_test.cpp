// Elliptic sector areas against the formula's cases and against the area
// integrated numerically; the angle fold.
#include "imaging/ellipse_sector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The area swept clockwise from start to end, integrated over the direction
// (Simpson's rule): r² / 2 per radian, r where the direction meets the
// ellipse.
double integratedArea(int a, int b, double start, double end)
{
    // An end before the start means that the sector passes through straight up, so the end moves
    // on by one turn.
    if (end < start)
        end += 2 * pi;
    const auto halfSquare = [a, b](double angle) {
        // A point at distance r in this direction has the offsets r sin and r cos. Putting them
        // into the ellipse equation gives r² = 1 / (x² + y²), and half of that is the area per
        // radian.
        const double x = std::sin(angle) / a;
        const double y = std::cos(angle) / b;
        return 0.5 / (x * x + y * y);
    };
    // Simpson's rule needs an even number of steps; inner points weigh 4 and 2 in turn, the two
    // ends 1.
    const int steps = 20000;
    const double h = (end - start) / steps;
    double sum = halfSquare(start) + halfSquare(end);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 ? 4 : 2) * halfSquare(start + i * h);
    return sum * h / 3;
}

TEST(EllipseSectorArea, Cases)
{
    // A quarter of a circle of radius 100: π times 10000 / 4.
    EXPECT_NEAR(zvkEllipseSectorArea(100, 100, 0, pi / 2), 2500 * pi, 1e-9);
    // A sector through straight up equals the sum of its parts on either side of 2π, to the last
    // bit.
    EXPECT_EQ(zvkEllipseSectorArea(100, 100, 3 * pi / 2, pi / 2),
              zvkEllipseSectorArea(100, 100, 3 * pi / 2, 2 * pi) + zvkEllipseSectorArea(100, 100, 0, pi / 2));
    EXPECT_NEAR(zvkEllipseSectorArea(100, 100, 3 * pi / 2, pi / 2), 5000 * pi, 1e-9);
    // From 0 to 2π is the whole ellipse and must not fold to an empty sector.
    EXPECT_NEAR(zvkEllipseSectorArea(120, 70, 0, 2 * pi), pi * 120 * 70, 1e-9);
    // Spans of half a turn and more are split at their middle.
    const double middle = (0.25 + (0.25 + pi)) / 2;
    EXPECT_EQ(zvkEllipseSectorArea(80, 50, 0.25, 0.25 + pi),
              zvkEllipseSectorArea(80, 50, 0.25, middle) + zvkEllipseSectorArea(80, 50, middle, 0.25 + pi));
    EXPECT_NEAR(zvkEllipseSectorArea(80, 50, 0.25, 0.25 + pi), pi * 80 * 50 / 2, 1e-9);
    // Nothing for a degenerate ellipse or sector.
    for (const auto& [a, b] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {10, -1}})
        EXPECT_EQ(zvkEllipseSectorArea(a, b, 0, 1), 0) << a << ", " << b;
    EXPECT_EQ(zvkEllipseSectorArea(50, 50, 0, 1e-7), 0);
    // An end slightly before the start also gives nothing, rather than almost the whole ellipse.
    EXPECT_EQ(zvkEllipseSectorArea(50, 50, 1e-7, 0), 0);
    EXPECT_GT(zvkEllipseSectorArea(50, 50, 0, 2e-7), 0);
    EXPECT_TRUE(std::isnan(zvkEllipseSectorArea(50, 50, std::nan(""), 1)));
}

TEST(EllipseSectorArea, AsIntegrated)
{
    // The half axes are a across and b upwards, in line with angles measured from straight up.
    struct Sector {
        int a;
        int b;
        double start;
        double end;
    };
    const Sector sectors[] = {
        {200, 100, 0, pi / 4},
        {200, 100, pi / 4, 3 * pi / 4},
        {40, 90, 1.2, 2.9},
        {40, 90, 2.9, 1.2},
        {300, 30, 5.5, 0.7},
        {70, 70, 0.3, 4.0},
        {150, 60, 3 * pi / 2, pi / 2},
        {150, 60, pi / 2, 3 * pi / 2},
        {9, 13, -0.5, 8.0},
    };
    for (const Sector& s : sectors) {
        // Brings both ends into one turn for the integration: -0.5 becomes about 5.78 and 8.0
        // about 1.72, which integratedArea then moves back to 8.0. One added turn is enough for
        // angles down to -2π.
        const double expected = integratedArea(s.a, s.b, std::fmod(s.start + 2 * pi, 2 * pi),
                                               std::fmod(s.end + 2 * pi, 2 * pi));
        // The tolerance scales with the area, as the sectors differ widely in size.
        EXPECT_NEAR(zvkEllipseSectorArea(s.a, s.b, s.start, s.end), expected, 1e-9 * expected)
            << s.a << ", " << s.b << ", " << s.start << ", " << s.end;
    }
}

TEST(FoldAngle, SameTangentWithinAQuarterTurnEachWay)
{
    // Both quarter turns stay as they are; beyond them, half turns are taken off or added. Those
    // for 2.5π are subtracted one by one, as each step rounds and the comparison is exact.
    const struct {
        double angle;
        double folded;
    } cases[] = {
        {0, 0},
        {pi / 2, pi / 2},
        {-pi / 2, -pi / 2},
        {pi / 2 + 0.25, pi / 2 + 0.25 - pi},
        {-pi / 2 - 0.25, -pi / 2 - 0.25 + pi},
        {pi, 0},
        {3 * pi / 4, 3 * pi / 4 - pi},
        {-3 * pi / 4, -3 * pi / 4 + pi},
        {2.5 * pi, 2.5 * pi - pi - pi},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFoldAngle(c.angle), c.folded) << c.angle;
    EXPECT_TRUE(std::isnan(zvkFoldAngle(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(zvkFoldAngle(-std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(zvkFoldAngle(std::nan(""))));
    // At this size a step of π is lost in rounding, so only the range of the result is checked.
    const double huge = zvkFoldAngle(1e300);
    EXPECT_LE(std::fabs(huge), pi / 2);
    // Thirteen half turns come off 41, leaving about 0.16 with the same tangent.
    EXPECT_NEAR(std::tan(zvkFoldAngle(41.0)), std::tan(41.0), 1e-12);
}

} // namespace
