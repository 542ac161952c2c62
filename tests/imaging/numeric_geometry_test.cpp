/*
 * Checks two integer geometry helpers: one cuts a line to a rectangle, the other finds where a ray
 * from an inner point leaves one. Tables of worked cases fix the exact results, and random lines
 * check the rule that a visible line ends inside the rectangle. Both helpers report through a
 * return value and pointers, which may be null.
 */
#include "imaging/numeric_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <numbers>
#include <random>

namespace {

constexpr double pi = std::numbers::pi;

} // namespace

TEST(ClipLine, CutsToTheRectangleAndKeepsTheOrderOfTheEnds)
{
    const struct {
        int x1, y1, x2, y2;
        bool visible;
        int cx1, cy1, cx2, cy2;
    } cases[] = {
        {-10, 5, 10, 5, true, 0, 5, 8, 5},  {10, 5, -10, 5, true, 8, 5, 0, 5},
        {1, 1, 7, 7, true, 1, 1, 7, 7},     {-4, -4, 12, 12, true, 0, 0, 8, 8},
        {-2, 10, 10, -2, true, 0, 8, 8, 0}, {4, 4, 4, 20, true, 4, 4, 4, 8},
        {4, 20, 4, 4, true, 4, 8, 4, 4},    {-5, 1, -1, 7, false, -5, 1, -1, 7},
        {0, 0, 8, 0, true, 0, 0, 8, 0},     {-2000000000, 5, 2000000000, 5, true, 0, 5, 8, 5},
    };
    for (const auto& c : cases) {
        // 99 is in none of the expected results, so it shows whether the outputs are written. They
        // are for a hidden line too, which comes back with its ends unchanged.
        int x1 = 99, y1 = 99, x2 = 99, y2 = 99;
        EXPECT_EQ(zvkClipLine(c.x1, c.y1, c.x2, c.y2, 0, 0, 8, 8, &x1, &y1, &x2, &y2), c.visible)
            << c.x1 << "," << c.y1;
        EXPECT_EQ(x1, c.cx1) << c.x1 << "," << c.y1;
        EXPECT_EQ(y1, c.cy1) << c.x1 << "," << c.y1;
        EXPECT_EQ(x2, c.cx2) << c.x1 << "," << c.y1;
        EXPECT_EQ(y2, c.cy2) << c.x1 << "," << c.y1;
    }

    // A corner cut beyond what 64-bit products hold.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The rectangle is just the last two columns wide, and the diagonal enters it at x = y =
    // INT_MAX - 1. Both differences are near 2^32, so their product can pass 64 bits.
    EXPECT_TRUE(
        zvkClipLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX - 1, INT_MIN, INT_MAX, INT_MAX, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, INT_MAX - 1);
    EXPECT_EQ(y1, INT_MAX - 1);
    EXPECT_EQ(x2, INT_MAX);
    EXPECT_EQ(y2, INT_MAX);
    // The line runs along x + y = -2, just past the corner (0, 0). One end is left of the
    // rectangle and the other above it, so no single side rules the line out.
    EXPECT_FALSE(zvkClipLine(-5, 3, 3, -5, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr));
}

TEST(ClipLine, AnyLineEndsInsideTheRectangleOrIsHidden)
{
    // The fixed seed makes each run draw the same numbers.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    for (int trial = 0; trial < 20000; ++trial) {
        const int left = coordinate(random), top = coordinate(random);
        const int right = coordinate(random), bottom = coordinate(random); // may lie left of or above the other
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The order in which the four coordinates are drawn is left to the compiler, which does no
        // harm as they all come from one range. With left > right or top > bottom no point can
        // pass the check below, so such lines have to be reported hidden.
        if (zvkClipLine(coordinate(random), coordinate(random), coordinate(random), coordinate(random), left, top,
                        right, bottom, &x1, &y1, &x2, &y2)) {
            for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
                EXPECT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << trial;
            }
        }
    }
}

TEST(RayRectIntersection, WhereTheRayLeavesTheRectangle)
{
    // Angle 0 points up and angles grow clockwise, so pi / 2 meets the right side. For 1.3 the
    // right side is reached 50 / tan(1.3) = 13.9 above the centre, at y = 25 - 13.9, rounded to
    // 11.
    const struct {
        int left, top, right, bottom, cx, cy;
        double angle;
        int x, y;
    } cases[] = {
        {0, 0, 100, 50, 50, 25, 0, 50, 0},
        {0, 0, 100, 50, 50, 25, pi / 2, 100, 25},
        {0, 0, 100, 50, 50, 25, pi, 50, 50},
        {0, 0, 100, 50, 50, 25, 3 * pi / 2, 0, 25},
        {0, 0, 100, 50, 50, 25, 2 * pi, 50, 0},
        {0, 0, 100, 50, 50, 25, pi / 4, 75, 0},
        {0, 0, 100, 50, 50, 25, 3 * pi / 4, 75, 50},
        {0, 0, 100, 50, 50, 25, 1.3, 100, 11},
        {-100, -50, 100, 50, 0, 0, 5 * pi / 4, -50, 50},
        {0, 0, 100, 100, 20, 20, 7 * pi / 4, 0, 0},
    };
    for (const auto& c : cases) {
        int x = -1, y = -1;
        EXPECT_TRUE(zvkRayRectIntersection(c.left, c.top, c.right, c.bottom, c.cx, c.cy, c.angle, &x, &y));
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
    EXPECT_TRUE(zvkRayRectIntersection(0, 0, 10, 10, 5, 5, 1, nullptr, nullptr));
    // An angle that is not a number still counts as a success.
    EXPECT_TRUE(zvkRayRectIntersection(0, 0, 10, 10, 5, 5, std::nan(""), nullptr, nullptr));
}
