/*
 * Checks the arithmetic of the ten-finger page and the text listing an image's sectors. The layout
 * takes the printable area, a border, the header heights, the caption height and ten picture
 * sizes, and returns rectangles for five rows. The expected numbers are worked out by hand for an
 * ordinary page, for pages too small for their content, and for sizes that test the rounding.
 */
#include "shell/ten_finger_print.h"
#include "shell/ten_finger_print_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Sizes = std::array<zvkPoint, zvkTenFingerItems>;

Sizes allSized(int width, int height)
{
    Sizes sizes;
    sizes.fill(zvkPoint(width, height));
    return sizes;
}

// Builds adjoining sectors, each 0.5 wide and starting where the one before ended. The tests look
// only at the descriptions.
zvkQZRSectorSet sectorsDescribed(const std::vector<std::string>& descriptions)
{
    zvkQZRSectorSet set;
    double start = 0.0;
    for (const std::string& description : descriptions) {
        set.Append(zvkQZRSector(start, start + 0.5, description));
        start += 0.5;
    }
    return set;
}

} // namespace

TEST(TenFingerLayout, NormalPageSplitsFiveRowsBelowTheHeader)
{
    // 945 units below two header lines: rows of 189, pictures 189 - 20 - 15
    // high, 320 × 240 pictures 205.33 wide.
    const zvkTenFingerLayout layout = zvkLayOutTenFingerPage(zvkRect(38, 60, 700, 1000), 5, {30, 25}, 15,
                                                             allSized(320, 240));
    // The headers take 30 + 25 = 55 off the top: 60 becomes 115 and 1000 becomes 945.
    EXPECT_EQ(layout.working, zvkRect(38, 115, 700, 945));
    EXPECT_EQ(layout.rowHeight, 189);
    EXPECT_EQ(layout.imageHeight, 154);

    for (int r = 0; r < zvkTenFingerRows; ++r) {
        SCOPED_TRACE(r);
        const zvkTenFingerRow& row = layout.rows[r];
        // Items 0 to 4 fill the right side and 5 to 9 the left, so a row pairs items that are five
        // apart.
        EXPECT_EQ(row.leftItem, r + 5);
        EXPECT_EQ(row.rightItem, r);
        const int top = 115 + 189 * r;
        EXPECT_EQ(row.leftImage, zvkRect(38, top, 205, 154));
        // Right pictures end at the right margin: 38 + 700 - 205 = 533.
        EXPECT_EQ(row.rightImage, zvkRect(533, top, 205, 154));
        // The caption starts one border below the picture: 154 + 5 = 159.
        EXPECT_EQ(row.leftCaption, zvkRect(38, top + 159, 205, 15));
        EXPECT_EQ(row.rightCaption, zvkRect(533, top + 159, 205, 15));
        if (r == 0) {
            // The middle runs from 248 to 528; the thumbs keep 25 more.
            EXPECT_EQ(row.leftDescriptions, zvkRect());
            EXPECT_EQ(row.rightDescriptions, zvkRect(273, top, 230, 189));
        } else {
            // The middle is 280 wide; less a border between the halves, 275 / 2 gives 137 each.
            // The left half starts at 248 and the right one ends at 528, so the odd unit widens
            // the gap to 6.
            EXPECT_EQ(row.leftDescriptions, zvkRect(248, top, 137, 189));
            EXPECT_EQ(row.rightDescriptions, zvkRect(391, top, 137, 189));
        }
    }
}

TEST(TenFingerLayout, PageTooSmallForCaptionsKeepsPicturesOnePixelHigh)
{
    struct Case {
        const char* name;
        zvkRect printable;
        std::vector<int> headers;
        int rowHeight;
    };
    // The row height is not clamped: a header of 60 on a page of 50 leaves -10, or -2 a row. Only
    // the picture's height is held at 1; at 35 it would be 35 - 20 - 15 = 0.
    const Case cases[] = {
        {"rows lower than borders and caption", zvkRect(0, 0, 100, 50), {}, 10},
        {"header taller than the page", zvkRect(0, 0, 100, 50), {60}, -2},
        {"rows exactly as high as borders and caption", zvkRect(0, 0, 100, 175), {}, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const zvkTenFingerLayout layout = zvkLayOutTenFingerPage(c.printable, 5, c.headers, 15, allSized(320, 240));
        EXPECT_EQ(layout.rowHeight, c.rowHeight);
        EXPECT_EQ(layout.imageHeight, 1);
        // 320 / 240 of a pixel.
        EXPECT_EQ(layout.rows[4].leftImage.size, zvkPoint(1, 1));
        // The picture is one wide, so it starts at 100 - 1 = 99. The row's top follows from the
        // row height even when that is negative.
        EXPECT_EQ(layout.rows[4].rightImage, zvkRect(99, 4 * c.rowHeight + layout.working.position.y, 1, 1));
    }
}

TEST(TenFingerLayout, PictureWidthsKeepTheirAspectRoundedHalfAwayFromZero)
{
    // Rows of 135 leave pictures 100 high.
    Sizes sizes;
    // The width is 100 times the picture's width over its height: 100 * 3 / 2 = 150.
    sizes[0] = zvkPoint(3, 2);   // 150
    sizes[1] = zvkPoint(1, 8);   // 12.5
    sizes[2] = zvkPoint(5, 200); // 2.5
    sizes[3] = zvkPoint(1, 3);   // 33.3
    sizes[4] = zvkPoint(2, 3);   // 66.7
    sizes[5] = zvkPoint(3, 8);   // 37.5
    sizes[6] = zvkPoint(0, 0);   // no picture
    sizes[7] = zvkPoint(640, 0); // no height: no picture either
    sizes[8] = zvkPoint(1, 400); // 0.25
    // Far wider than the page, and still not narrowed to fit: 100 * 16383 = 1638300.
    sizes[9] = zvkPoint(16383, 1);
    const zvkTenFingerLayout layout = zvkLayOutTenFingerPage(zvkRect(10, 20, 600, 675), 5, {}, 15, sizes);
    ASSERT_EQ(layout.imageHeight, 100);

    // The halves all go up: 12.5 to 13, 2.5 to 3 and 37.5 to 38. Rounding halves to even would
    // give 12 and 2.
    const int widths[zvkTenFingerItems] = {150, 13, 3, 33, 67, 38, 0, 0, 0, 1638300};
    for (int r = 0; r < zvkTenFingerRows; ++r) {
        SCOPED_TRACE(r);
        const zvkTenFingerRow& row = layout.rows[r];
        EXPECT_EQ(row.leftImage.size.x, widths[r + 5]);
        EXPECT_EQ(row.leftImage.position.x, 10);
        EXPECT_EQ(row.rightImage.size.x, widths[r]);
        // The right edge is position plus width, 10 + 600, whatever the picture's own width.
        EXPECT_EQ(row.rightImage.GetRight(), 610);
        EXPECT_EQ(row.leftCaption.size.x, widths[r + 5]);
        EXPECT_EQ(row.rightCaption.position.x, row.rightImage.position.x);
    }
    // Without a left picture the middle starts one border in; 10 + 5 to
    // 610 - 13 - 5 is 577 wide, two halves of 286.
    EXPECT_EQ(layout.rows[1].leftDescriptions, zvkRect(15, 155, 286, 135));
    // The right half ends at 592, so it starts at 592 - 286 = 306, one border after the left
    // half's end at 301.
    EXPECT_EQ(layout.rows[1].rightDescriptions, zvkRect(306, 155, 286, 135));
    // The thumbs' middle, 10 + 38 + 5 to 610 - 150 - 5, narrowed by 25 each
    // side.
    EXPECT_EQ(layout.rows[0].rightDescriptions, zvkRect(78, 20, 352, 135));
}

TEST(SectorDescriptions, NumberedLinesOnlyWhenASectorIsDescribed)
{
    struct Case {
        const char* name;
        std::vector<std::string> descriptions;
        std::string text;
    };
    // One description is enough to list every sector, with "-" for those without, so the numbers
    // keep matching the sectors' positions. No line break follows the last line.
    const Case cases[] = {
        {"described and not", {"heart", ""}, "1. heart\n2. -"},
        {"first undescribed", {"", "lungs", "kidneys"}, "1. -\n2. lungs\n3. kidneys"},
        {"one sector", {"liver"}, "1. liver"},
        {"no sectors", {}, ""},
        {"no descriptions", {"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetSectorDescriptions(sectorsDescribed(c.descriptions)), c.text);
    }
}
