/*
 * Settles each axis alone, from the point, the reference and the tooltip's size.
 */
#include "uikit/tool_tip_position.h"

wxPoint zvkPlaceToolTip(const wxPoint& point, const wxPoint& reference, const wxSize& size, const wxSize& workArea)
{
    int x = point.x;
    int y = point.y;
    if (x < reference.x) {
        x -= size.x;
        if (x < 0)
            x = 0;
    } else if (x + size.x >= workArea.x) {
        // In an area 1000 wide, a tooltip 200 wide at 850 moves to 799.
        x = workArea.x - size.x - 1;
    }
    if (y < reference.y) {
        y -= size.y;
        if (y <= 0)
            y = 0;
    } else if (y + size.y >= workArea.y) {
        y = workArea.y - size.y - 1;
    }
    return {x, y};
}
