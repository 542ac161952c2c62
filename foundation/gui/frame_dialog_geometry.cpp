/*
 * Computes the slot list's column widths and the screen positions of cascading editors, whose
 * state the caller keeps and passes in.
 */
#include "foundation/gui/frame_dialog_geometry.h"

std::array<int, 4> zvkFrameListColumnWidths(int innerWidth)
{
    const int name = 5 * innerWidth / 18;
    const int type = 2 * innerWidth / 18;
    const int data = 6 * innerWidth / 18;
    // The last column takes the rounding remainder, so the sum is exact: 400 gives 111, 44, 133
    // and 112.
    return {name, type, data, innerWidth - name - type - data};
}

namespace {

constexpr int step = 20;
constexpr int edgeMargin = 50;
constexpr int restart = 10;

} // namespace

zvkCascadePoint zvkCascadeOpen(zvkFrameDialogCascade& cascade, zvkCascadePoint own, int workWidth, int workHeight)
{
    zvkCascadePoint place = own;
    if (cascade.openCount > 0) {
        place = {cascade.x + step, cascade.y + step};
        if (workWidth - place.x <= edgeMargin || workHeight - place.y <= edgeMargin)
            place = {restart, restart};
    }
    cascade.x = place.x;
    cascade.y = place.y;
    ++cascade.openCount;
    return place;
}

void zvkCascadeClose(zvkFrameDialogCascade& cascade, int workWidth, int workHeight)
{
    cascade.x -= step;
    cascade.y -= step;
    // Closing at 30 steps back to 10 and wraps to the far edge; a further cascaded open then
    // restarts at (10, 10).
    if (cascade.x <= restart || cascade.y <= restart) {
        cascade.x = workWidth - edgeMargin;
        cascade.y = workHeight - edgeMargin;
    }
    if (cascade.openCount > 0)
        --cascade.openCount;
}
