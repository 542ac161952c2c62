/*
 * Pins down the integer arithmetic of rectangles and points: fitting an aspect ratio, deriving
 * edges, and centring on or testing against the work area. Expected values are exact, so the
 * direction of rounding is fixed too. The work area checks first install a size of their own and
 * depend on it.
 */
#include "foundation/geometry.h"

#include "platform/work_area.h"

#include <gtest/gtest.h>

TEST(Geometry, FitAspect)
{
    // The side that limits the fit is kept, the other is cut to a whole number and centred. For
    // 400x200 at 4:3 the width is 200*4/3 = 266, and the left edge moves by (400-266)/2 = 67.
    const struct {
        zvkRect rect;
        int a, b;
        zvkRect expected;
    } cases[] = {
        {{0, 0, 400, 400}, 4, 3, {0, 50, 400, 300}},
        {{0, 0, 400, 200}, 4, 3, {67, 0, 266, 200}},
        {{10, 20, 400, 300}, 4, 3, {10, 20, 400, 300}},
        // a or b not above 0: unchanged.
        {{1, 2, 400, 300}, 0, 3, {1, 2, 400, 300}},
        {{1, 2, 400, 300}, 4, -3, {1, 2, 400, 300}},
        // Products that leave 32 bits.
        {{0, 0, 2000000000, 2000000000}, 3, 1, {0, 666666667, 2000000000, 666666666}},
        {{0, 0, 2000000000, 2000000000}, 1, 3, {666666667, 0, 666666666, 2000000000}},
        {{0, 0, 2147483647, 2147483647}, 1, 2147483647, {1073741823, 0, 1, 2147483647}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rect.FitAspect(c.a, c.b), c.expected) << c.a << ":" << c.b;
}

TEST(Geometry, EdgesAndSetters)
{
    zvkRect rect;
    EXPECT_EQ(rect, zvkRect(0, 0, 0, 0));
    rect.Set(10, 20, 30, 40);
    EXPECT_EQ(rect.GetRight(), 40);
    EXPECT_EQ(rect.GetBottom(), 60);
    zvkPoint point(1, 2);
    point.SetX(5);
    point.SetY(6);
    EXPECT_EQ(point, zvkPoint(5, 6));
    EXPECT_TRUE(point != zvkPoint(5, 7));
    EXPECT_FALSE(point != zvkPoint(5, 6));
}

TEST(Geometry, WorkAreaOperations)
{
    setWorkAreaSizeForTesting(1024, 738);
    zvkPoint area;
    area.SetToWorkAreaSize();
    EXPECT_EQ(area, zvkPoint(1024, 738));

    zvkRect rect(-500, 9000, 300, 200);
    rect.CenterOnWorkArea();
    EXPECT_EQ(rect, zvkRect(362, 269, 300, 200));
    // An odd remainder rounds up: (1024-301)/2 is 361.5, yet 362 is expected.
    zvkRect odd(0, 0, 301, 201);
    odd.CenterOnWorkArea();
    EXPECT_EQ(odd, zvkRect(362, 269, 301, 201));

    // Touching the border still counts as on: a right edge of 1024 passes, 1025 does not.
    const struct {
        zvkRect rect;
        bool on;
    } cases[] = {
        {{0, 0, 1024, 738}, true},  {{-1, 0, 10, 10}, false},
        {{0, -1, 10, 10}, false},   {{1, 0, 1024, 738}, false},
        {{0, 1, 1024, 738}, false}, {{2147483647, 0, 2147483647, 10}, false}, // right edge beyond 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rect.IsOnWorkArea(), c.on) << c.rect.position.x << "," << c.rect.position.y;
}
