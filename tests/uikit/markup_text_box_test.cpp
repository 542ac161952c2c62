/*
 * Draws and measures zvkMarkupTextBox on memory DCs and judges the result by sizes and pixels.
 * Drawing tests pass a callback to drawOnBitmap, then look at single pixels or at the bounds of
 * everything not white; measuring tests mostly go through extentOn. A box carries state from one
 * call to the next, namely the last drawn rectangle and the groups left open, so the order of
 * calls on the same box matters in several tests.
 */
#include "uikit/markup_text_box.h"

#include "tests/support/gui_test.h"
#include "uikit/fonts.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <functional>

namespace {

zvkMarkupTextBox makeBox(const std::string& text, unsigned flags = 0)
{
    return zvkMarkupTextBox(text, flags, zvkGetDefaultFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true);
}

// Draws on a white 24-bit bitmap and returns its pixels.
wxImage drawOnBitmap(int width, int height, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope destroys the DC, which releases the bitmap, before the pixels are
        // converted; a bitmap still selected into a DC should not be read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The smallest rectangle holding every pixel that is not white.
wxRect inkBounds(const wxImage& image)
{
    // The bounds start inverted, so the first inked pixel sets all four, and right stays -1 when
    // the image is all white.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (pixel(image, x, y) == *wxWHITE)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // Both edges are inclusive, hence the + 1: ink in columns 10 to 17 is 8 wide. A blank image
    // gives an empty rectangle.
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

zvkPoint extentOn(zvkMarkupTextBox& box, const zvkRect& rect)
{
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    return box.GetExtent(dc, rect);
}

} // namespace

TEST(MarkupTextBox, AnEmptyTextMeasuresItsMarginsBorderAndOneCharacter)
{
    zvkMarkupTextBox box = makeBox("");
    box.SetBorder(true, wxPen(*wxBLACK, 2));
    box.leftMargin = 3;
    box.rightMargin = 4;
    box.topMargin = 5;
    box.bottomMargin = 6;
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(zvkGetDefaultFont());
    const int characterHeight = dc.GetCharHeight();
    // A border 2 wide counts on both sides, adding 4 each way: the width is 3 + 4 + 4 = 11 with no
    // text, and the height still includes one line.
    EXPECT_EQ(box.GetExtent(dc, zvkRect()), zvkPoint(3 + 4 + 4, characterHeight + 5 + 6 + 4));

    // Drawing it paints only border and background.
    box.SetBackground(*wxYELLOW_BRUSH);
    const wxImage image = drawOnBitmap(60, 40,
                                       [&](wxDC& target) { EXPECT_TRUE(box.Draw(target, zvkRect(5, 5, 50, 30))); });
    // The rectangle covers columns 5 to 54 and rows 5 to 34, so a border of 2 takes columns 5, 6,
    // 53 and 54 and leaves columns 7 to 52 to the background.
    for (const int x : {5, 6, 53, 54})
        EXPECT_EQ(pixel(image, x, 20), *wxBLACK) << x;
    for (const int y : {5, 6, 33, 34})
        EXPECT_EQ(pixel(image, 30, y), *wxBLACK) << y;
    EXPECT_EQ(pixel(image, 4, 20), *wxWHITE);
    EXPECT_EQ(pixel(image, 55, 20), *wxWHITE);
    for (int y = 7; y < 33; ++y)
        for (int x = 7; x < 53; ++x)
            ASSERT_EQ(pixel(image, x, y), *wxYELLOW) << x << "," << y;
}

TEST(MarkupTextBox, AnUnusableDCIsLeftAlone)
{
    zvkMarkupTextBox box = makeBox("text");
    wxMemoryDC unusable;
    ASSERT_FALSE(unusable.IsOk());
    EXPECT_FALSE(box.Draw(unusable, zvkRect(0, 0, 10, 10)));
    EXPECT_EQ(box.GetExtent(unusable, zvkRect()), zvkPoint(0, 0));
}

TEST(MarkupTextBox, AnAutomaticSizeIsPlacedByTheFlags)
{
    zvkMarkupTextBox box = makeBox("Centre");
    drawOnBitmap(200, 100, [&](wxDC& dc) { box.Draw(dc, zvkRect(100, 50, 0, 0)); });
    // The automatic size is read back from a first drawing, so the expected rectangles do not
    // depend on the font's metrics.
    const zvkPoint size = box.GetLastDrawnRect().size;
    EXPECT_GT(size.x, 20);
    EXPECT_GT(size.y, 5);
    struct Case {
        unsigned flags;
        zvkRect drawn;
    } cases[] = {
        {0, {100, 50, size.x, size.y}},
        {zvkMarkupAlignCentre | zvkMarkupAlignMiddle, {100 - size.x / 2, 50 - size.y / 2, size.x, size.y}},
        {zvkMarkupAlignRight | zvkMarkupAlignBottom, {100 - size.x, 50 - size.y, size.x, size.y}},
    };
    // With a size of 0 x 0 the rectangle is only an anchor at 100, 50: a text 40 wide starts at x
    // 100, 80 or 60 when placed left, centred or right.
    for (const Case& c : cases) {
        box.SetFlags(c.flags);
        const wxImage image = drawOnBitmap(200, 100, [&](wxDC& dc) { box.Draw(dc, zvkRect(100, 50, 0, 0)); });
        EXPECT_EQ(box.GetLastDrawnRect(), c.drawn) << c.flags;
        const wxRect ink = inkBounds(image);
        EXPECT_TRUE(wxRect(c.drawn.position.x, c.drawn.position.y, c.drawn.size.x, c.drawn.size.y).Contains(ink))
            << c.flags;
    }
}

TEST(MarkupTextBox, TextIsClippedToTheInnerRectangleAndAlignedInIt)
{
    zvkMarkupTextBox box = makeBox("Bottom line", zvkMarkupAlignBottom);
    const zvkPoint size = extentOn(box, zvkRect());
    const wxImage bottom = drawOnBitmap(200, 100, [&](wxDC& dc) { box.Draw(dc, zvkRect(10, 10, 150, 80)); });
    const wxRect ink = inkBounds(bottom);
    // The box ends at row 89, so bottom-aligned text of height h starts at row 90 - h; the extra 1
    // lets ink begin on that very row.
    EXPECT_GT(ink.y, 90 - size.y - 1);
    EXPECT_LE(ink.GetBottom(), 89);

    box.SetFlags(zvkMarkupAlignMiddle);
    const wxRect middle = inkBounds(drawOnBitmap(200, 100, [&](wxDC& dc) { box.Draw(dc, zvkRect(10, 10, 150, 80)); }));
    EXPECT_NEAR(middle.y + middle.height / 2.0, 50, size.y / 2.0);

    // A box lower than its text shows only what lies inside.
    box.SetFlags(0);
    box.SetText("High\nHigher\nHighest");
    const wxRect clipped = inkBounds(drawOnBitmap(200, 100, [&](wxDC& dc) { box.Draw(dc, zvkRect(10, 10, 150, 8)); }));
    EXPECT_GE(clipped.y, 10);
    EXPECT_LE(clipped.GetBottom(), 17);
}

TEST(MarkupTextBox, DrawingKeepsTheDCsFontAndColours)
{
    zvkMarkupTextBox box = makeBox("~BP(20)C(255,0,0)~red");
    box.SetBorder(true, *wxBLUE_PEN);
    box.SetBackground(*wxGREEN_BRUSH);
    drawOnBitmap(100, 60, [&](wxDC& dc) {
        const wxFont font = *wxITALIC_FONT;
        dc.SetFont(font);
        dc.SetTextForeground(*wxCYAN);
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        EXPECT_TRUE(box.Draw(dc, zvkRect(0, 0, 100, 60)));
        EXPECT_EQ(dc.GetFont(), font);
        EXPECT_EQ(dc.GetTextForeground(), *wxCYAN);
        EXPECT_EQ(dc.GetPen(), *wxRED_PEN);
        EXPECT_EQ(dc.GetBrush(), *wxBLACK_BRUSH);
    });
}

TEST(MarkupTextBox, CodesChangeFontAndColourOnTheDC)
{
    zvkMarkupTextBox plain = makeBox("Wide text");
    zvkMarkupTextBox large = makeBox("~P(+8)~Wide text");
    zvkMarkupTextBox bold = makeBox("~B~Wide text");
    const zvkPoint plainSize = extentOn(plain, zvkRect());
    EXPECT_GT(extentOn(large, zvkRect()).y, plainSize.y);
    EXPECT_GT(extentOn(bold, zvkRect()).x, plainSize.x);

    // Three full block characters give solid areas of the text colour, so pure red is found even
    // if the edges are smoothed.
    zvkMarkupTextBox red = makeBox("~C(255)~\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88");
    const wxImage image = drawOnBitmap(80, 40, [&](wxDC& dc) { red.Draw(dc, zvkRect(0, 0, 80, 40)); });
    bool sawRed = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            sawRed = sawRed || pixel(image, x, y) == *wxRED;
    EXPECT_TRUE(sawRed);
}

TEST(MarkupTextBox, ACopyStartsWithAnEmptyStackAndAssignmentKeepsItsOwn)
{
    // Left open, the groups make the next layout of the same box start bold.
    zvkMarkupTextBox box = makeBox("x~B~y~I~z");
    const zvkMarkupTextBox fresh = box;
    const zvkPoint first = extentOn(box, zvkRect());
    const zvkPoint second = extentOn(box, zvkRect());
    EXPECT_GT(second.x, first.x);

    zvkMarkupTextBox copy = box;
    // The box has been laid out twice by now, yet its copy measures like the first time, when x
    // was not bold.
    EXPECT_EQ(extentOn(copy, zvkRect()), first);

    zvkMarkupTextBox assigned = fresh;
    extentOn(assigned, zvkRect());
    // One measurement has left groups open in assigned; if the assignment cleared them, the next
    // extent would equal first, not second.
    assigned = fresh;
    EXPECT_EQ(extentOn(assigned, zvkRect()), second) << "assignment keeps the target's stack";
}

TEST(MarkupTextBox, WrappingWidthAndReferenceWidth)
{
    zvkMarkupTextBox box = makeBox("one two three four five six seven eight nine ten");
    const zvkPoint natural = extentOn(box, zvkRect());
    const zvkPoint wrapped = extentOn(box, zvkRect(0, 0, natural.x / 2, 0));
    // A rectangle with a width but no height fixes the width and lets the height grow with the
    // wrapped lines.
    EXPECT_EQ(wrapped.x, natural.x / 2);
    EXPECT_GE(wrapped.y, 2 * natural.y);

    // The reference width takes effect here because the rectangle passed in has no width of its
    // own.
    box.referenceRect = zvkRect(0, 0, natural.x / 2, 0);
    EXPECT_EQ(extentOn(box, zvkRect()), wrapped);
    box.SetWordWrap(false);
    EXPECT_EQ(extentOn(box, zvkRect(0, 0, natural.x / 2, 0)).y, natural.y);
}
