/*
 * Derives the preview's rectangles from those of the dialog's standard controls. The picture is
 * placed first, and the two rows of video controls hang from its left, bottom and width, so moving
 * it moves them too.
 */
#include "container/file_preview_layout.h"

#include <algorithm>

zvkFilePreviewLayout zvkLayOutFilePreview(const zvkRect& client, const zvkRect& typeBox, const zvkRect& nameBox,
                                          const zvkRect& placeholder, int controlHeight)
{
    const int row = std::max(controlHeight, 20);
    zvkFilePreviewLayout layout;
    const int width = client.GetRight() - typeBox.GetRight() - 10;
    // As far below the type box as the type box is below the name box.
    const int top = typeBox.GetBottom() + (typeBox.position.y - nameBox.GetBottom());
    // Multiplied before dividing to lose less to rounding: a width of 250 gives a height of 187.
    layout.picture = zvkRect(typeBox.GetRight() + 5, top, width, width * 3 / 4);
    const zvkRect& picture = layout.picture;
    const int left = picture.position.x;
    layout.frameBox = zvkRect(left, picture.GetBottom() + 5, 30, row);
    // The 35 is the frame box's 30 plus a gap of 5.
    layout.slider = zvkRect(left + 35, picture.GetBottom() + 5, picture.size.x - 35, row);
    const int buttonTop = picture.GetBottom() + 10 + row;
    const int step = row + 5;
    layout.previousFrame = zvkRect(left, buttonTop, row, row);
    layout.playStop = zvkRect(left + step, buttonTop, row, row);
    layout.nextFrame = zvkRect(left + 2 * step, buttonTop, row, row);
    // Takes what the three square buttons leave: with rows of 20 and a picture 200 wide, it starts
    // 75 in and is 125 wide.
    layout.extract = zvkRect(left + 3 * step, buttonTop, picture.size.x - 3 * step, row);
    layout.list = zvkRect(placeholder.position.x + 5, top, placeholder.size.x - 10,
                          client.GetBottom() - typeBox.GetBottom() - 17);
    return layout;
}
