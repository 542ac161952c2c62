/*
 * Scales a picture's pixel coordinates into a view rectangle, each axis on its own through one
 * helper, and skips a result whose pointer is null.
 */
#include "imaging/image_to_view.h"

#include "foundation/rounding.h"

namespace {

int mapped(int coordinate, int viewStart, int viewLength, int imageLength)
{
    if (imageLength <= 1)
        return viewStart;
    // For x = 50, picture width 101, view width 201 starting at 10: 50 * 200 / 100 + 10 = 110.
    return static_cast<int>(zvkRound64(static_cast<double>(coordinate) * (viewLength - 1) / (imageLength - 1))) +
        viewStart;
}

} // namespace

void zvkImageToView(int x, int y, const zvkRect& view, int imageWidth, int imageHeight, int* outX, int* outY)
{
    if (outX)
        *outX = mapped(x, view.position.x, view.size.x, imageWidth);
    if (outY)
        *outY = mapped(y, view.position.y, view.size.y, imageHeight);
}
