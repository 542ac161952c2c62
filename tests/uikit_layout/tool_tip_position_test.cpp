/*
 * Runs a table of points through the tool tip placement, with one tip size and one work area for
 * the whole table. On each axis the reference point chooses the side: a point before it puts the
 * tip before the point, otherwise the tip starts at the point. The result is then kept on the work
 * area, one pixel short of its far edges: 1000 - 120 - 1 = 879 and 700 - 40 - 1 = 659.
 */
#include "uikit/tool_tip_position.h"

#include <gtest/gtest.h>

TEST(ToolTipPosition, BesideThePointAndOnTheWorkArea)
{
    const wxSize workArea(1000, 700);
    const wxSize tip(120, 40);
    const struct {
        const char* what;
        wxPoint point;
        wxPoint reference;
        wxPoint expected;
    } cases[] = {
        {"right of and below the point", {100, 100}, {0, 0}, {100, 100}},
        {"the reference point itself counts as right and below", {300, 200}, {300, 200}, {300, 200}},
        {"left of the point", {500, 100}, {600, 0}, {380, 100}},
        {"left, clamped at the left edge", {50, 100}, {600, 0}, {0, 100}},
        {"above the point", {100, 300}, {0, 700}, {100, 260}},
        {"above with y < th goes to 0", {100, 30}, {0, 700}, {100, 0}},
        {"above with y = th also goes to 0", {100, 40}, {0, 700}, {100, 0}},
        {"right edge: x + tw = W", {880, 100}, {0, 0}, {879, 100}},
        {"right edge: x + tw > W", {950, 100}, {0, 0}, {879, 100}},
        {"just inside the right edge", {879, 100}, {0, 0}, {879, 100}},
        {"bottom edge", {100, 690}, {0, 0}, {100, 659}},
        {"the image panel's corner: above, growing upwards", {10, 650}, {0, 700}, {10, 610}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkPlaceToolTip(c.point, c.reference, tip, workArea), c.expected) << c.what;
}
