#pragma once
// Where the printed page of an image window puts the picture and the file
// path under it.
#include "foundation/geometry.h"

struct zvkImageWindowPageLayout {
    // The room for the picture; the picture itself is fitted into it.
    zvkRect pictureArea;
    zvkRect picture;
    zvkRect caption;
};

// The picture as large as the content rectangle allows, with the border
// above it and the caption band of the text height one border below the
// fitted picture; one more border stays free under the caption.
zvkImageWindowPageLayout zvkLayOutImageWindowPage(const zvkRect& content, int border, int textHeight, int imageWidth,
                                                  int imageHeight);
