#pragma once
// Where a fitting panel puts its content: a rectangle of fixed aspect ratio
// inside the client area, with outer and inner margins, minimum sizes and
// alignment flags.
#include "foundation/geometry.h"

// Alignment and sizing flags. With no vertical (horizontal) bit the
// rectangle's y (x) is 0, not the outer margin.
enum zvkFittingFlags : int {
    zvkFitTop = 0x01,
    zvkFitBottom = 0x02,
    zvkFitCentreVertical = 0x04, // wins over top and bottom
    zvkFitLeft = 0x08,
    zvkFitRight = 0x10,
    zvkFitCentreHorizontal = 0x20, // wins over left and right
    zvkFitNaturalSize = 0x40,      // the aspect size itself, not scaled up, when it fits with every margin
};

struct zvkMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct zvkFittingGeometry {
    int flags = 0;
    int aspectWidth = 320; // never 0 or below
    int aspectHeight = 240;
    // Lower bounds of the content.
    int minWidth = 0;
    int minHeight = 0;
    // Further lower bounds of the panel's minimum size only.
    int secondMinWidth = 0;
    int secondMinHeight = 0;
    zvkMargins outer; // between the client area and the rectangle
    zvkMargins inner; // inside the rectangle, around the content

    // Ignores a side of 0 or below, which has no ratio; whether it was taken.
    bool SetAspectRatio(int width, int height);

    int GetHorizontalMargins() const;
    int GetVerticalMargins() const;
    int GetMinContentWidth() const;
    int GetMinContentHeight() const;
    int GetMinWidth() const;
    int GetMinHeight() const;
    zvkPoint GetBestSize() const;
    // 0 when the size is below the minimum, or the other side would be.
    int GetWidthForHeight(int height) const;
    int GetHeightForWidth(int width) const;
    // The rectangle (content and inner margins) for a client area.
    zvkRect ComputeChildRect(int clientWidth, int clientHeight) const;
};
