#pragma once
// Where the ten-finger page puts its pictures, captions and sector
// descriptions, without device contexts: five rows, each with a finger of the
// left hand at the left edge, the same finger of the right hand at the right
// edge and their descriptions in between.
#include "foundation/geometry.h"

#include <array>
#include <vector>

inline constexpr int zvkTenFingerRows = 5;
inline constexpr int zvkTenFingerItems = 2 * zvkTenFingerRows;

struct zvkTenFingerRow {
    // Item indices in container order: the right hand is 0..4 (thumb first),
    // the left hand 5..9.
    int leftItem = 0;
    int rightItem = 0;
    zvkRect leftImage;
    zvkRect rightImage;
    // Under each picture, as wide as it.
    zvkRect leftCaption;
    zvkRect rightCaption;
    // The thumbs' row has only the right thumb's descriptions: its left
    // rectangle is empty.
    zvkRect leftDescriptions;
    zvkRect rightDescriptions;
};

struct zvkTenFingerLayout {
    // The area below the header lines that the rows divide.
    zvkRect working;
    int rowHeight = 0;
    // The height of every picture; at least 1.
    int imageHeight = 0;
    std::array<zvkTenFingerRow, zvkTenFingerRows> rows;
};

// The rows on the page's printable rectangle, below header lines of the
// measured heights, with the border M between parts and captions
// captionHeight high. pixelSizes holds each item's picture size (x width,
// y height); an item without a picture has (0, 0) and gets pictures and
// captions of no width.
zvkTenFingerLayout zvkLayOutTenFingerPage(const zvkRect& printable, int border,
                                          const std::vector<int>& headerLineHeights, int captionHeight,
                                          const std::array<zvkPoint, zvkTenFingerItems>& pixelSizes);
