#include "imaging/image_to_view.h"
#include "imaging/turned_frame.h"

#include <gtest/gtest.h>

namespace {

zvkPoint mapped(int x, int y, const zvkRect& view, int width, int height)
{
    zvkPoint point;
    zvkImageToView(x, y, view, width, height, &point.x, &point.y);
    return point;
}

} // namespace

TEST(ImageToView, CornersMiddleAndOnePixelPictures)
{
    const zvkRect large(10, 20, 640, 480);
    const zvkRect tiny(10, 20, 2, 2);
    const struct {
        int x, y;
        zvkRect view;
        int width, height;
        zvkPoint expected;
    } cases[] = {
        {0, 0, large, 320, 240, {10, 20}},
        {319, 239, large, 320, 240, {10 + 639, 20 + 479}},
        {319, 0, large, 320, 240, {649, 20}},
        // 1 · 639 / 319 = 2.003 and 2 · 479 / 239 = 4.008
        {1, 2, large, 320, 240, {12, 24}},
        // ±0.5 from ±1 · 1 / 2: halves go away from zero
        {1, 1, tiny, 3, 3, {11, 21}},
        {-1, -1, tiny, 3, 3, {9, 19}},
        // A picture one pixel wide or high has nothing to scale by.
        {0, 5, large, 1, 11, {10, 20 + 240}},
        {7, 0, large, 8, 1, {649, 20}},
        {0, 0, large, 1, 1, {10, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapped(c.x, c.y, c.view, c.width, c.height), c.expected)
            << c.x << "," << c.y << " of " << c.width << "x" << c.height;
    // Null outs are allowed.
    zvkImageToView(1, 1, large, 2, 2, nullptr, nullptr);
}

TEST(TurnedFrame, TurnsPointsAboutItsOrigin)
{
    const zvkTurnedFrame straight(100, 50, 0);
    EXPECT_EQ(straight(30, -20), zvkPoint(130, 30));
    EXPECT_EQ(straight(0, -40), zvkPoint(100, 10));

    // A quarter turn clockwise on screen: the frame's up points right.
    const zvkTurnedFrame quarter(100, 50, 1.5707963267948966);
    EXPECT_EQ(quarter(30, 0), zvkPoint(100, 80));
    EXPECT_EQ(quarter(0, -40), zvkPoint(140, 50));
    EXPECT_EQ(quarter(-30, 20), zvkPoint(80, 20));
}
