/*
 * Turns a pointer position into edge bits, and those bits into a new rectangle or a cursor. Both
 * axes go through the same code, each with its own pair of bits.
 */
#include "uikit/window_edges.h"

#include <algorithm>

namespace {

// The new length of a side, within its limits (-1: none).
int limited(int length, int minimum, int maximum)
{
    if (maximum >= 0)
        length = std::min(length, maximum);
    // The minimum is applied last, so it wins over a smaller maximum; the 1 keeps a side from
    // vanishing when the minimum is -1.
    return std::max({length, minimum, 1});
}

// One axis: the start and length of the side after its near edge, its far
// edge or neither moved by the travel.
void dragAxis(int& start, int& length, bool nearEdge, bool farEdge, int travel, int minimum, int maximum)
{
    // With both bits set, the far edge moves and the near one stays.
    if (farEdge) {
        length = limited(length + travel, minimum, maximum);
    } else if (nearEdge) {
        // The end is fixed before the length is limited. A side from 100 to 400 dragged by 250
        // with minimum 100 would be 50 long, becomes 100, and so starts at 300 instead of 350.
        const int end = start + length;
        length = limited(length - travel, minimum, maximum);
        start = end - length;
    }
}

} // namespace

int zvkFindWindowEdges(const wxSize& window, const wxPoint& point, int band)
{
    if (band <= 0 || !wxRect(window).Contains(point))
        return zvkEdgeNone;
    const int corner = 2 * band;
    const bool left = point.x < band;
    const bool right = point.x >= window.x - band;
    const bool top = point.y < band;
    const bool bottom = point.y >= window.y - band;
    int edges = zvkEdgeNone;
    // A point in a side band also takes top or bottom within twice the band of a corner: with band
    // 5, (2, 8) gives left and top. The next block does the same for points in the top or bottom
    // band.
    if (left || right) {
        edges |= left ? zvkEdgeLeft : zvkEdgeRight;
        if (point.y < corner)
            edges |= zvkEdgeTop;
        else if (point.y >= window.y - corner)
            edges |= zvkEdgeBottom;
    }
    if (top || bottom) {
        edges |= top ? zvkEdgeTop : zvkEdgeBottom;
        if (point.x < corner)
            edges |= zvkEdgeLeft;
        else if (point.x >= window.x - corner)
            edges |= zvkEdgeRight;
    }
    return edges;
}

wxRect zvkDragWindowEdges(const wxRect& start, int edges, const wxPoint& travel, const wxSize& minimum,
                          const wxSize& maximum)
{
    wxRect result = start;
    dragAxis(result.x, result.width, edges & zvkEdgeLeft, edges & zvkEdgeRight, travel.x, minimum.x, maximum.x);
    dragAxis(result.y, result.height, edges & zvkEdgeTop, edges & zvkEdgeBottom, travel.y, minimum.y, maximum.y);
    return result;
}

wxStockCursor zvkEdgeCursor(int edges)
{
    const bool horizontal = edges & (zvkEdgeLeft | zvkEdgeRight);
    const bool vertical = edges & (zvkEdgeTop | zvkEdgeBottom);
    if (horizontal && vertical) {
        // The diagonal cursor follows the line through the grabbed corner and its opposite.
        const bool topLeftOrBottomRight = ((edges & zvkEdgeLeft) && (edges & zvkEdgeTop)) ||
            ((edges & zvkEdgeRight) && (edges & zvkEdgeBottom));
        return topLeftOrBottomRight ? wxCURSOR_SIZENWSE : wxCURSOR_SIZENESW;
    }
    if (horizontal)
        return wxCURSOR_SIZEWE;
    if (vertical)
        return wxCURSOR_SIZENS;
    return wxCURSOR_ARROW;
}
