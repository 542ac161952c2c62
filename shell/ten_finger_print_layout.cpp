/*
 * Works out the rectangles of the ten-finger page from sizes alone. Header heights come off the
 * printable area first, the rest is cut into equal rows, and one picture height shared by all rows
 * sets each picture's width. Within a row the pictures are placed first, because captions and
 * description areas are derived from their rectangles.
 */
#include "shell/ten_finger_print_layout.h"

#include "foundation/rounding.h"

#include <algorithm>

namespace {

// The picture's width at the row's picture height, its aspect kept; no
// width for an item without a picture.
int scaledWidth(const zvkPoint& pixels, int imageHeight)
{
    if (pixels.x <= 0 || pixels.y <= 0)
        return 0;
    // The cast makes the product a double, so large pictures cannot overflow an int. A 300 x 400
    // picture at height 200 becomes 150 wide.
    const double width = static_cast<double>(pixels.x) * imageHeight / pixels.y;
    return static_cast<int>(zvkRound64(width));
}

zvkRect captionBelow(const zvkRect& image, int border, int captionHeight)
{
    return zvkRect(image.position.x, image.GetBottom() + border, image.size.x, captionHeight);
}

} // namespace

zvkTenFingerLayout zvkLayOutTenFingerPage(const zvkRect& printable, int border,
                                          const std::vector<int>& headerLineHeights, int captionHeight,
                                          const std::array<zvkPoint, zvkTenFingerItems>& pixelSizes)
{
    zvkTenFingerLayout layout;
    layout.working = printable;
    for (const int height : headerLineHeights) {
        layout.working.position.y += height;
        layout.working.size.y -= height;
    }
    const zvkRect& working = layout.working;
    // Integer division: a height of 1003 gives rows of 200 and leaves 3 units unused at the
    // bottom.
    layout.rowHeight = working.size.y / zvkTenFingerRows;
    // A page too small for its captions still gets pictures a pixel high
    // rather than negative ones.
    layout.imageHeight = std::max(1, layout.rowHeight - 4 * border - captionHeight);
    const int imageHeight = layout.imageHeight;

    for (int r = 0; r < zvkTenFingerRows; ++r) {
        zvkTenFingerRow& row = layout.rows[r];
        row.leftItem = r + zvkTenFingerRows;
        row.rightItem = r;
        const int top = working.position.y + r * layout.rowHeight;

        row.leftImage = zvkRect(working.position.x, top, scaledWidth(pixelSizes[row.leftItem], imageHeight),
                                imageHeight);
        const int rightWidth = scaledWidth(pixelSizes[row.rightItem], imageHeight);
        row.rightImage = zvkRect(working.GetRight() - rightWidth, top, rightWidth, imageHeight);
        row.leftCaption = captionBelow(row.leftImage, border, captionHeight);
        row.rightCaption = captionBelow(row.rightImage, border, captionHeight);

        const int middleLeft = row.leftImage.GetRight() + border;
        // Negative when the two pictures and their borders are wider than the page.
        const int middleWidth = row.rightImage.position.x - border - middleLeft;
        if (r == 0) {
            // Only the right thumb's descriptions, kept clear of both thumbs.
            row.rightDescriptions = zvkRect(middleLeft + 5 * border, top, middleWidth - 10 * border, layout.rowHeight);
        } else {
            // The halves keep at least a border between them: for a middle of 205 and a border of
            // 5 each is 100 wide, and the right one starts 105 in.
            const int half = (middleWidth - border) / 2;
            row.leftDescriptions = zvkRect(middleLeft, top, half, layout.rowHeight);
            row.rightDescriptions = zvkRect(middleLeft + middleWidth - half, top, half, layout.rowHeight);
        }
    }
    return layout;
}
