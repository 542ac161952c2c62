/*
 * Checks how a child of fixed aspect is placed in a client area and which sizes are derived from
 * that aspect. A table drives ComputeChildRect through fitting, natural size, alignment, margins
 * and minimum size. The later tests cover the minimum and best sizes, one side computed from the
 * other, and refused aspects. Derived lengths are rounded to the nearest integer.
 */
#include "uikit/fitting_geometry.h"

#include <gtest/gtest.h>

namespace {

zvkFittingGeometry aspect(int width, int height, int flags = 0)
{
    zvkFittingGeometry geometry;
    geometry.flags = flags;
    geometry.SetAspectRatio(width, height);
    return geometry;
}

// The rectangle is x, y, width and height in the client area, and it includes the inner margins.
struct RectCase {
    const char* what;
    zvkFittingGeometry geometry;
    int clientWidth;
    int clientHeight;
    zvkRect rect;
};

// Margins are left, top, right, bottom: with {5, 6, 7, 8} a client area of 412 by 314 leaves 400
// by 300. The geometry is taken by value, so the helpers nest inside the table.
zvkFittingGeometry withMargins(zvkFittingGeometry geometry, zvkMargins outer, zvkMargins inner)
{
    geometry.outer = outer;
    geometry.inner = inner;
    return geometry;
}

zvkFittingGeometry withMinimum(zvkFittingGeometry geometry, int width, int height)
{
    geometry.minWidth = width;
    geometry.minHeight = height;
    return geometry;
}

const int natural = zvkFitNaturalSize;

// At 4:3 a height of 200 gives 200 * 4 / 3 = 266.7, so 267. Centred in 420 by 220 with margins of
// 10, the free width is 400 - 267 = 133, and x is 10 + 133 / 2 = 76.
const RectCase rectCases[] = {
    {"fit by height", aspect(4, 3), 400, 200, {0, 0, 267, 200}},
    {"fit by width", aspect(4, 3), 400, 400, {0, 0, 400, 300}},
    {"natural size when it fits", aspect(32, 32, natural), 100, 100, {0, 0, 32, 32}},
    {"natural size scaled down when it does not", aspect(32, 32, natural), 20, 40, {0, 0, 20, 20}},
    {"centred both ways",
     aspect(32, 32, natural | zvkFitCentreHorizontal | zvkFitCentreVertical),
     100,
     100,
     {34, 34, 32, 32}},
    {"centre wins", aspect(32, 32, natural | 0x3F), 100, 100, {34, 34, 32, 32}},
    {"right and bottom", aspect(32, 32, natural | zvkFitRight | zvkFitBottom), 100, 100, {68, 68, 32, 32}},
    {"left and top take the outer margins",
     withMargins(aspect(32, 32, natural | zvkFitLeft | zvkFitTop), {5, 6, 7, 8}, {}),
     100,
     100,
     {5, 6, 32, 32}},
    {"no alignment ignores the outer margins",
     withMargins(aspect(32, 32, natural), {5, 6, 7, 8}, {}),
     100,
     100,
     {0, 0, 32, 32}},
    {"right and bottom keep the outer margins",
     withMargins(aspect(4, 3, zvkFitRight | zvkFitBottom), {5, 6, 7, 8}, {}),
     412,
     314,
     {5, 6, 400, 300}},
    {"inner margins surround the content", withMargins(aspect(4, 3), {}, {1, 2, 3, 4}), 404, 306, {0, 0, 404, 306}},
    {"centred with margins",
     withMargins(aspect(4, 3, zvkFitCentreHorizontal | zvkFitCentreVertical), {10, 10, 10, 10}, {}),
     420,
     220,
     {76, 10, 267, 200}},
    {"the minimum content size holds in a small client area",
     withMinimum(aspect(4, 3), 60, 45),
     10,
     10,
     {0, 0, 60, 45}},
};

} // namespace

TEST(FittingGeometry, TheChildRectangleKeepsTheAspectInsideTheMargins)
{
    for (const RectCase& c : rectCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.geometry.ComputeChildRect(c.clientWidth, c.clientHeight), c.rect);
    }
}

TEST(FittingGeometry, MinimumAndBestSizesAndOneSideFromTheOther)
{
    zvkFittingGeometry geometry = withMinimum(aspect(4, 3), 60, 30);
    EXPECT_EQ(geometry.GetMinContentWidth(), 60);
    // A content 60 wide needs 45 at 4:3, which overrides the smaller 30 that was set.
    EXPECT_EQ(geometry.GetMinContentHeight(), 45);
    EXPECT_EQ(geometry.GetMinWidth(), 60);
    EXPECT_EQ(geometry.GetMinHeight(), 45);
    EXPECT_EQ(geometry.GetBestSize(), zvkPoint(60, 45)) << "the aspect 4:3 itself is smaller";
    // Zero tells that the given side is too small: 44 is below the minimum height of 45, as 59
    // below is under the minimum width of 60.
    EXPECT_EQ(geometry.GetWidthForHeight(44), 0);
    EXPECT_EQ(geometry.GetWidthForHeight(90), 120);
    EXPECT_EQ(geometry.GetHeightForWidth(59), 0);
    // 121 * 3 / 4 = 90.75, rounded up to 91.
    EXPECT_EQ(geometry.GetHeightForWidth(121), 91);

    geometry.outer = {1, 2, 3, 4};
    geometry.inner = {5, 6, 7, 8};
    geometry.secondMinWidth = 100;
    EXPECT_EQ(geometry.GetMinWidth(), 16 + 100);
    // The margins take 16 across and 20 down. The 33 fits a minimum width that counts the margins:
    // 60 - 16 = 44 of content, and 44 * 3 / 4 = 33.
    EXPECT_EQ(geometry.GetMinHeight(), 20 + 33);
    EXPECT_EQ(geometry.GetWidthForHeight(20 + 90), 16 + 120);
    // 60 high gives 80 wide, less than the 100 required.
    EXPECT_EQ(geometry.GetWidthForHeight(20 + 60), 0) << "a width below the second minimum";

    zvkFittingGeometry standard;
    standard.inner = {1, 1, 1, 1};
    // Without a set aspect or minimum the content is 320 by 240, and the inner margins add 2 to
    // each side.
    EXPECT_EQ(standard.GetBestSize(), zvkPoint(322, 242));
}

TEST(FittingGeometry, AnAspectSideOfZeroOrBelowIsIgnored)
{
    zvkFittingGeometry geometry;
    EXPECT_TRUE(geometry.SetAspectRatio(4, 3));
    // The first element names the pair type, which the plain braces after it follow.
    for (const auto& [width, height] : {std::pair{0, 3}, {4, 0}, {-4, 3}, {0, 0}})
        EXPECT_FALSE(geometry.SetAspectRatio(width, height));
    EXPECT_EQ(geometry.aspectWidth, 4);
    EXPECT_EQ(geometry.aspectHeight, 3);
    EXPECT_EQ(geometry.ComputeChildRect(400, 200), zvkRect(0, 0, 267, 200));
}
