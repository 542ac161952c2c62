/*
 * Prints ten synthetic finger stills on one portrait page and checks the result as pixels. The
 * fixture fills the page content, expectedLayout computes where each part belongs, and the printed
 * page is replayed into an image whose rectangles are searched for ink. The expected layout comes
 * from the same layout function and the same document, so the checks tell whether something was
 * drawn in its place, not whether the geometry itself is right. Items run right hand first, then
 * left, so row r holds item r on the right and item r + 5 on the left.
 */
#include "charts/document.h"
#include "charts/page.h"
#include "charts/page_record.h"
#include "imaging/qzr_image.h"
#include "shell/ten_finger_print.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/support/page_replay.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/markup_text_box.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The order matches the item index: 0 to 4 are the right hand, 5 to 9 the left. The fixture builds
// each still's file name from it.
const char* const fingerNames[zvkTenFingerItems] = {"1R", "2R", "3R", "4R", "5R", "1L", "2L", "3L", "4L", "5L"};

// A grey still with a bright disc in its middle, analysed as loaded.
zvkQZRImage glowImage(int width, int height)
{
    TestDib dib{.width = width, .height = height, .bitCount = 8};
    // The palette maps each index to the grey of the same value, so the pixel bytes written below
    // are grey levels directly.
    for (int i = 0; i < 256; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        dib.colors.push_back({grey, grey, grey});
    }
    // For 48 by 64 the radius is 48 / 3 = 16 around (24, 32). Pixel (24, 48) has dy = 16, and 256
    // <= 256 still puts it in the disc, while (24, 49) is background.
    const int radius = std::min(width, height) / 3;
    for (int y = 0; y < height; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2;
            const int dy = y - height / 2;
            row.push_back(dx * dx + dy * dy <= radius * radius ? 220 : 10);
        }
        dib.rows.push_back(row);
    }
    const std::string bytes = packedDib(dib);
    zvkQZRImage image;
    image.FromPackedDIB(bytes.data(), bytes.size(), false);
    return image;
}

// Ten analysed stills, the right hand's upright and the left hand's lying,
// each with its finger's built-in zones.
struct TenFingers {
    TenFingers()
    {
        // The static initialiser runs once per test process, however many fixtures are made. It
        // has to come before the GetBuiltinScheme calls in the loop below, which read the schemes
        // it fills.
        static const bool schemesFilled = [] {
            zvkQZRSectorSet::InitBuiltinSchemes();
            return true;
        }();
        EXPECT_TRUE(schemesFilled);
        content.captureText = "Sample Adam - 17.12.2026 09:30";
        content.tabLabel = "Without filter";
        for (int i = 0; i < zvkTenFingerItems; ++i) {
            // Both shapes are used so that the layout has to cope with upright and lying pictures
            // in the same row.
            images[i] = i < zvkTenFingerRows ? glowImage(48, 64) : glowImage(64, 48);
            zvkTenFingerPrintItem& item = content.items[i];
            // The item borrows the picture through a pointer into this object's own array. A copy
            // of the fixture would still point at the pictures of the original, so tests use it
            // where it was built.
            item.image = &images[i];
            item.fileName = std::string("/data/Sample Adam/") + fingerNames[i] + ".bmp";
            item.sectors = zvkQZRSectorSet::GetBuiltinScheme(i, 0);
            // Derived from the sectors set just before, so the two assignments cannot be swapped.
            item.descriptions = GetSectorDescriptions(item.sectors);
        }
    }

    std::array<zvkQZRImage, zvkTenFingerItems> images;
    zvkTenFingerPrintContent content;
};

std::unique_ptr<zvkDocument> portraitDocument()
{
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxPORTRAIT);
    return std::unique_ptr<zvkDocument>(zvkCreateStandardDocument(&data, "QZR-images", nullptr));
}

// Sets size and weight on a local font object and returns it. The sizes passed in by
// expectedLayout, 16 and 14 points, stand for the two header lines and have to agree with what the
// printing code uses, or the expected rows shift.
wxFont boldFont(int points)
{
    wxFont font = zvkGetStandardFont();
    font.SetPointSize(points);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

// Lays the markup out within the area and keeps just the height, which is what the page layout
// needs for headers and captions.
int measuredHeight(wxDC& dc, const std::string& markup, const wxFont& font, const zvkRect& area)
{
    zvkMarkupTextBox box(markup, 0x04, font, *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true);
    return box.GetExtent(dc, area).y;
}

// Where the page's parts should be: header lines and a caption measured on a
// page of the document, the pictures' sizes from the content.
zvkTenFingerLayout expectedLayout(zvkDocument& document, const zvkTenFingerPrintContent& content)
{
    // This page serves for measuring and is deleted on return. replayOnlyPage later expects a page
    // count of exactly one, so it must not be counted among the document's pages.
    std::unique_ptr<zvkPage> page(document.NewPage(true, true, true));
    zvkRect area = page->GetContentRect();
    std::vector<int> headers;
    if (content.captureText)
        headers.push_back(measuredHeight(*page, *content.captureText, boldFont(16), area));
    // The heights are listed from top to bottom: the capture text when there is one, then the tab
    // label. Without a capture text the list has a single entry.
    headers.push_back(measuredHeight(*page, content.tabLabel, boldFont(14), area));
    // One bold sample stands for the captions of all ten items, so a single height serves every
    // row.
    const int captionHeight = measuredHeight(*page, "~b~1L~#~", zvkGetStandardFont(), area);
    // An item with a null or empty image keeps the default point.
    // ItemWithoutImageLeavesItsPlaceBlank expects such a place to come out with zero width.
    std::array<zvkPoint, zvkTenFingerItems> sizes;
    for (int i = 0; i < zvkTenFingerItems; ++i)
        if (const zvkQZRImage* image = content.items[i].image; image && !image->IsEmpty())
            sizes[i] = zvkPoint(image->GetWidth(), image->GetHeight());
    return zvkLayOutTenFingerPage(page->GetContentRect(), zvkGetBorderSize(), headers, captionHeight, sizes);
}

// The document's only page on white, one pixel per logical unit.
wxImage replayOnlyPage(const zvkDocument& document)
{
    // A non-fatal check: the replay of the first page goes ahead even when the count is wrong.
    EXPECT_EQ(document.GetPageCount(), 1);
    return ReplayOnWhite(document.GetPage(0));
}

bool isWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Reports whether a pixel inside the rectangle differs from pure white. The rectangle is clipped
// to the image, with right and bottom exclusive, so an empty one or one wholly off the page gives
// false. A check for blankness therefore means something only if the rectangle has an area on the
// page.
bool anyInk(const wxImage& image, const zvkRect& rect)
{
    for (int y = std::max(0, rect.position.y); y < std::min(image.GetHeight(), rect.GetBottom()); ++y)
        for (int x = std::max(0, rect.position.x); x < std::min(image.GetWidth(), rect.GetRight()); ++x)
            if (!isWhite(image, x, y))
                return true;
    return false;
}

// Where the left half of the thumbs' middle starts: the left thumb's
// descriptions would begin in it.
zvkRect leftEdgeStrip(const zvkRect& descriptions, int width)
{
    return zvkRect(descriptions.position.x, descriptions.position.y, width, descriptions.size.y);
}

void savePage(const wxImage& page, const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(page.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG));
}

} // namespace

// Checks every row for both pictures, both captions and the right hand's descriptions, and then
// the one exception: the left thumb's descriptions are left out while those of the other left
// fingers are printed.
TEST(TenFingerPrint, TenDescribedFingersFillThePortraitPageWithOnlyTheRightThumbsZonesBetweenTheThumbs)
{
    TenFingers fingers;
    ASSERT_TRUE(fingers.content.HasDescriptions());
    std::unique_ptr<zvkDocument> document = portraitDocument();
    ASSERT_TRUE(document);
    const zvkTenFingerLayout layout = expectedLayout(*document, fingers.content);
    ASSERT_TRUE(zvkPrintTenFingerPage(*document, fingers.content));
    const wxImage page = replayOnlyPage(*document);
    savePage(page, "ten_finger_page");
    EXPECT_LT(page.GetWidth(), page.GetHeight());

    const zvkRect& working = layout.working;
    // The header lines above the rows.
    EXPECT_TRUE(anyInk(page, zvkRect(working.position.x, working.position.y - 20, working.size.x, 20)));
    const int border = zvkGetBorderSize();
    for (int r = 0; r < zvkTenFingerRows; ++r) {
        SCOPED_TRACE(r);
        const zvkTenFingerRow& row = layout.rows[r];
        EXPECT_TRUE(anyInk(page, row.leftImage));
        EXPECT_TRUE(anyInk(page, row.rightImage));
        EXPECT_TRUE(anyInk(page, row.leftCaption));
        EXPECT_TRUE(anyInk(page, row.rightCaption));
        EXPECT_TRUE(anyInk(page, row.rightDescriptions));
        if (r == 0) {
            // Begins one border to the right of the left thumb's picture and is five borders wide.
            // The other rows look for ink in a strip of the same width at the start of their left
            // descriptions, so the blank and the printed case are compared over like areas.
            const zvkRect middleStart(row.leftImage.GetRight() + border, row.leftImage.position.y, 5 * border,
                                      layout.rowHeight);
            EXPECT_FALSE(anyInk(page, middleStart));
        } else {
            EXPECT_TRUE(anyInk(page, leftEdgeStrip(row.leftDescriptions, 5 * border)));
        }
    }
}

// Covers both ways of having no picture, a null pointer and an empty image, one on each side of
// the page. Each must leave its whole cell blank without disturbing the finger beside it.
TEST(TenFingerPrint, ItemWithoutImageLeavesItsPlaceBlank)
{
    TenFingers fingers;
    // The middle left finger has no image at all, the right ring finger an
    // empty one.
    fingers.content.items[7].image = nullptr;
    // Item 3 still points at this array element, so the page sees a picture that is present but
    // empty.
    fingers.images[3] = zvkQZRImage();
    std::unique_ptr<zvkDocument> document = portraitDocument();
    ASSERT_TRUE(document);
    const zvkTenFingerLayout layout = expectedLayout(*document, fingers.content);
    ASSERT_TRUE(zvkPrintTenFingerPage(*document, fingers.content));
    const wxImage page = replayOnlyPage(*document);
    savePage(page, "ten_finger_page_blank_items");

    // Item 7 is the left picture of row 7 - 5 = 2, and item 3 the right picture of row 3.
    const zvkTenFingerRow& two = layout.rows[2];
    const zvkTenFingerRow& three = layout.rows[3];
    EXPECT_EQ(two.leftImage.size.x, 0);
    EXPECT_EQ(three.rightImage.size.x, 0);
    // The eight remaining pictures must still get a height; the zero sizes must not pull the
    // shared one down to nothing.
    EXPECT_GE(layout.imageHeight, 1);
    // Where the pictures, captions and descriptions of the two would be.
    const zvkRect& working = layout.working;
    // The halves mirror each other: the left cell runs from the working area's left edge to the
    // end of its descriptions, the right cell from the start of its descriptions to the right
    // edge.
    const zvkRect leftCell(working.position.x, two.leftImage.position.y,
                           two.leftDescriptions.GetRight() - working.position.x, layout.rowHeight);
    const zvkRect rightCell(three.rightDescriptions.position.x, three.rightImage.position.y,
                            working.GetRight() - three.rightDescriptions.position.x, layout.rowHeight);
    EXPECT_FALSE(anyInk(page, leftCell));
    EXPECT_FALSE(anyInk(page, rightCell));
    // Their partners are printed as ever.
    EXPECT_TRUE(anyInk(page, two.rightImage));
    EXPECT_TRUE(anyInk(page, two.rightDescriptions));
    EXPECT_TRUE(anyInk(page, three.leftImage));
    EXPECT_TRUE(anyInk(page, three.leftCaption));
    EXPECT_TRUE(anyInk(page, three.leftDescriptions));
}

// Puts the same markup-only text into the headers, a file name and a description. Ink in each
// place shows that the text was printed literally.
TEST(TenFingerPrint, NamesAndDescriptionsPrintAsTextNotAsMarkup)
{
    // Unescaped, each of these texts would switch bold on and off and print
    // nothing.
    const std::string markupOnly = "~b~~#~";
    TenFingers fingers;
    fingers.content.captureText = markupOnly;
    fingers.content.tabLabel = markupOnly;
    // Item 1 is the right picture of row 1, whose caption and descriptions are checked below.
    fingers.content.items[1].fileName = "/data/" + markupOnly + ".bmp";
    fingers.content.items[1].descriptions = markupOnly;
    std::unique_ptr<zvkDocument> document = portraitDocument();
    ASSERT_TRUE(document);
    const zvkTenFingerLayout layout = expectedLayout(*document, fingers.content);
    ASSERT_TRUE(zvkPrintTenFingerPage(*document, fingers.content));
    const wxImage page = replayOnlyPage(*document);

    const zvkRect& working = layout.working;
    EXPECT_TRUE(anyInk(page, zvkRect(working.position.x, working.position.y - 20, working.size.x, 20)));
    EXPECT_TRUE(anyInk(page, layout.rows[1].rightCaption));
    EXPECT_TRUE(anyInk(page, layout.rows[1].rightDescriptions));
}

// Walks through the combinations: text with pictures, pictures without text, text without a
// picture, and both again. HasDescriptions must hold just for the first and last.
TEST(TenFingerPrint, DescriptionsCountOnlyForItemsHoldingAnImage)
{
    TenFingers fingers;
    EXPECT_TRUE(fingers.content.HasDescriptions());
    for (zvkTenFingerPrintItem& item : fingers.content.items)
        item.descriptions.clear();
    EXPECT_FALSE(fingers.content.HasDescriptions());
    fingers.content.items[4].descriptions = "1. heart";
    fingers.content.items[4].image = nullptr;
    EXPECT_FALSE(fingers.content.HasDescriptions());
    fingers.content.items[4].image = &fingers.images[4];
    EXPECT_TRUE(fingers.content.HasDescriptions());
}
