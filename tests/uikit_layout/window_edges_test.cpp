/*
 * Covers the three steps of resizing a window by its border: finding the edges under a point,
 * turning a drag of those edges into a new rectangle, and choosing the cursor for them. The edges
 * travel between the steps as a bit set, so a corner is two bits joined.
 */
#include "uikit/window_edges.h"

#include <gtest/gtest.h>

namespace {

const wxSize window(400, 300);
// With a 400 wide window the left band is x 0 to 4 and the right one 395 to 399.
constexpr int band = 5;

TEST(WindowEdges, ABandAlongEachEdgeWithLongerCorners)
{
    const struct {
        wxPoint point;
        int edges;
    } cases[] = {
        {{200, 150}, zvkEdgeNone},
        {{0, 150}, zvkEdgeLeft},
        {{4, 150}, zvkEdgeLeft},
        {{5, 150}, zvkEdgeNone},
        {{399, 150}, zvkEdgeRight},
        {{395, 150}, zvkEdgeRight},
        {{394, 150}, zvkEdgeNone},
        {{200, 0}, zvkEdgeTop},
        {{200, 299}, zvkEdgeBottom},
        {{0, 0}, zvkEdgeLeft | zvkEdgeTop},
        // A corner reaches twice the band along either edge.
        {{2, 9}, zvkEdgeLeft | zvkEdgeTop},
        {{2, 10}, zvkEdgeLeft},
        {{9, 2}, zvkEdgeLeft | zvkEdgeTop},
        {{390, 298}, zvkEdgeRight | zvkEdgeBottom},
        {{398, 1}, zvkEdgeRight | zvkEdgeTop},
        {{1, 298}, zvkEdgeLeft | zvkEdgeBottom},
        // Outside the window nothing is grabbed.
        {{-1, 150}, zvkEdgeNone},
        {{400, 150}, zvkEdgeNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFindWindowEdges(window, c.point, band), c.edges) << c.point.x << "," << c.point.y;
    // A band of 0 switches grabbing off, even in the very corner.
    EXPECT_EQ(zvkFindWindowEdges(window, {0, 0}, 0), zvkEdgeNone);
}

TEST(WindowEdges, DraggingMovesOnlyTheGrabbedEdgesWithinTheLimits)
{
    // The right edge starts at 500 and the bottom at 350; dragging the left or top edge must leave
    // these where they are.
    const wxRect start(100, 50, 400, 300);
    const wxSize minimum(300, 200);
    // A maximum of -1 means no limit on that side.
    const wxSize noMaximum(-1, -1);
    const struct {
        const char* what;
        int edges;
        wxPoint travel;
        wxSize maximum;
        wxRect expected;
    } cases[] = {
        {"right wider", zvkEdgeRight, {30, 7}, noMaximum, {100, 50, 430, 300}},
        {"bottom lower", zvkEdgeBottom, {7, 40}, noMaximum, {100, 50, 400, 340}},
        {"left: the right edge stays", zvkEdgeLeft, {-20, 0}, noMaximum, {80, 50, 420, 300}},
        {"top: the bottom edge stays", zvkEdgeTop, {0, 25}, noMaximum, {100, 75, 400, 275}},
        {"left stops at the minimum", zvkEdgeLeft, {250, 0}, noMaximum, {200, 50, 300, 300}},
        {"bottom stops at the minimum", zvkEdgeBottom, {0, -250}, noMaximum, {100, 50, 400, 200}},
        {"right stops at the maximum", zvkEdgeRight, {300, 0}, {500, 400}, {100, 50, 500, 300}},
        {"top-left corner", zvkEdgeLeft | zvkEdgeTop, {-10, -10}, noMaximum, {90, 40, 410, 310}},
        {"no edge", zvkEdgeNone, {50, 50}, noMaximum, start},
    };
    // Limits apply to the size first, and the position follows: dragging the left edge by 250
    // would leave a width of 150, so it becomes 300 and x is 500 - 300 = 200, not 350.
    for (const auto& c : cases)
        EXPECT_EQ(zvkDragWindowEdges(start, c.edges, c.travel, minimum, c.maximum), c.expected) << c.what;
}

// Opposite corners share a diagonal cursor, so the two bits have to be judged together and not one
// edge at a time.
TEST(WindowEdges, CursorsShowTheDirection)
{
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeNone), wxCURSOR_ARROW);
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeLeft), wxCURSOR_SIZEWE);
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeBottom), wxCURSOR_SIZENS);
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeLeft | zvkEdgeTop), wxCURSOR_SIZENWSE);
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeRight | zvkEdgeBottom), wxCURSOR_SIZENWSE);
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeRight | zvkEdgeTop), wxCURSOR_SIZENESW);
    EXPECT_EQ(zvkEdgeCursor(zvkEdgeLeft | zvkEdgeBottom), wxCURSOR_SIZENESW);
}

} // namespace
