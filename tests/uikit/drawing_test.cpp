/*
 * Checks the helpers for pies, clipping and centred multi-line text by looking at the pixels they
 * leave. Drawing code is passed as a function to drawOnBitmap, which runs it on a white off-screen
 * bitmap and returns the image for probing. The pie tests run on a plain memory DC and on a
 * graphics-context DC, because the two draw edges differently. The last test paints the pies and
 * text in a shown window, saves a screenshot and probes two points.
 */
#include "tests/support/gui_test.h"
#include "uikit/clipping_region.h"
#include "uikit/fonts.h"
#include "uikit/pie.h"
#include "uikit/text_extent.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Draws on a white bitmap of the given size through a memory DC, or through
// a graphics-context DC over it as printed pages do, and returns the pixels.
wxImage drawOnBitmap(int width, int height, bool graphicsContext, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the DC and so releases the bitmap before its pixels are read. The
        // graphics-context DC lies in a still smaller scope, so its drawing is finished before the
        // memory DC goes.
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        if (graphicsContext) {
            wxGCDC dc(memory);
            draw(dc);
        } else {
            draw(memory);
        }
    }
    return bitmap.ConvertToImage();
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool isDark(const wxColour& colour)
{
    // The limit of 100 leaves room for smoothed lines that are not fully black. Pure red is not
    // dark, because its red part is 255.
    return colour.Red() < 100 && colour.Green() < 100 && colour.Blue() < 100;
}

bool isWhite(const wxColour& colour)
{
    return colour == *wxWHITE;
}

// The smallest rectangle holding every pixel that is not white.
wxRect inkBounds(const wxImage& image)
{
    // Starts empty, so the first inked pixel sets the rectangle and later ones widen it. A blank
    // image gives back the empty rectangle.
    wxRect bounds;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!isWhite(pixel(image, x, y)))
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
        }
    }
    return bounds;
}

void drawPie(wxDC& dc, double start, double end)
{
    dc.SetBrush(*wxRED_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    zvkDrawPie(dc, 10, 10, 100, 100, start, end);
}

} // namespace

TEST(Pie, FillsTheQuadrantsBetweenTheRays)
{
    // Probes in the upper-right, upper-left, lower-left and lower-right
    // quadrants of the ellipse around (60, 60).
    const wxPoint probes[4] = {{85, 35}, {35, 35}, {35, 85}, {85, 85}};
    // Angles are in radians and run counter-clockwise from the right-hand side. The pie goes from
    // start round to end, so pi / 2 to 0 passes through three quadrants. Equal angles, such as 1
    // and 1, give the full ellipse and not an empty one.
    const struct {
        double start;
        double end;
        bool filled[4];
    } cases[] = {
        {0, pi / 2, {true, false, false, false}},
        {pi / 2, pi, {false, true, false, false}},
        {pi, 3 * pi / 2, {false, false, true, false}},
        {-pi / 2, 0, {false, false, false, true}},
        {0, pi, {true, true, false, false}},
        {pi / 2, 0, {false, true, true, true}},
        {1, 1, {true, true, true, true}},
        {0, 2 * pi, {true, true, true, true}},
    };
    for (bool graphicsContext : {false, true}) {
        for (const auto& c : cases) {
            const wxImage image = drawOnBitmap(120, 120, graphicsContext,
                                               [&](wxDC& dc) { drawPie(dc, c.start, c.end); });
            for (int q = 0; q < 4; ++q) {
                // The probes are about 35 pixels from the centre, well inside the radius of 50 and
                // away from the rays, so an exact match with red works on both kinds of DC.
                EXPECT_EQ(pixel(image, probes[q].x, probes[q].y) == *wxRED, c.filled[q])
                    << "pie " << c.start << " to " << c.end << ", quadrant " << q << ", graphics context "
                    << graphicsContext;
            }
            EXPECT_TRUE(isWhite(pixel(image, 12, 12))) << "outside the ellipse";
        }
    }
}

TEST(Pie, OutlinesTheArcButNotTheRadii)
{
    for (bool graphicsContext : {false, true}) {
        const wxImage image = drawOnBitmap(120, 120, graphicsContext, [](wxDC& dc) { drawPie(dc, 0, pi / 2); });
        // On the radii: the sector's edge, never the pen.
        EXPECT_FALSE(isDark(pixel(image, 85, 60))) << graphicsContext;
        EXPECT_FALSE(isDark(pixel(image, 60, 35))) << graphicsContext;
        // The arc at 45 degrees, near (95.4, 24.6).
        bool arcDrawn = false;
        // Rounding and smoothing place the line slightly differently on the two DCs, so one dark
        // pixel anywhere in this block of 4 by 4 is enough.
        for (int y = 23; y <= 26; ++y) {
            for (int x = 94; x <= 97; ++x)
                arcDrawn = arcDrawn || isDark(pixel(image, x, y));
        }
        EXPECT_TRUE(arcDrawn) << graphicsContext;
    }
}

TEST(ClippingRegion, ReplacesTheRegionAndEndsAllClipping)
{
    const wxImage image = drawOnBitmap(60, 60, false, [](wxDC& dc) {
        // Without a pen the rectangles have no outline, and the pixels show just the brush.
        dc.SetPen(*wxTRANSPARENT_PEN);
        {
            zvkClippingRegion outer(&dc, zvkRect(0, 0, 10, 10));
            {
                // Not cut down to the outer rectangle: it replaces it.
                zvkClippingRegion inner(&dc, zvkRect(20, 20, 10, 10));
                dc.SetBrush(*wxRED_BRUSH);
                // Covers the whole bitmap, so the red that remains is exactly the clipping region.
                dc.DrawRectangle(0, 0, 60, 60);
            }
            // The inner guard's end ended the outer clipping as well.
            dc.SetBrush(*wxBLUE_BRUSH);
            // Lies outside the outer rectangle while its guard is still alive, so blue can show up
            // only if clipping has ended altogether.
            dc.DrawRectangle(40, 40, 20, 20);
        }
        // A guard without a DC is allowed and has no effect on the drawing.
        zvkClippingRegion inert(nullptr, zvkRect(0, 0, 1, 1));
    });
    EXPECT_EQ(pixel(image, 20, 20), *wxRED);
    // A region from 20 with a width of 10 ends at pixel 29.
    EXPECT_EQ(pixel(image, 29, 29), *wxRED);
    EXPECT_TRUE(isWhite(pixel(image, 30, 30))) << "right and bottom edges are outside";
    EXPECT_TRUE(isWhite(pixel(image, 5, 5)));
    EXPECT_TRUE(isWhite(pixel(image, 19, 25)));
    EXPECT_EQ(pixel(image, 50, 50), *wxBLUE);
}

TEST(ClippingRegion, TakesLogicalCoordinates)
{
    const wxImage image = drawOnBitmap(60, 60, false, [](wxDC& dc) {
        // Logical (0, 0) is now pixel (30, 0), so the clipping region covers pixels 30 to 39
        // across and 0 to 9 down. Had it been taken in device coordinates, pixel (5, 5) would be
        // red.
        dc.SetDeviceOrigin(30, 0);
        zvkClippingRegion clip(&dc, zvkRect(0, 0, 10, 10));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxRED_BRUSH);
        dc.DrawRectangle(-30, 0, 60, 60);
    });
    EXPECT_EQ(pixel(image, 35, 5), *wxRED);
    EXPECT_TRUE(isWhite(pixel(image, 5, 5)));
    EXPECT_TRUE(isWhite(pixel(image, 35, 15)));
}

TEST(MultilineText, LinesAreCentredInTheirBand)
{
    const std::string line = "Centred line";
    const wxFont font = zvkGetDefaultFont();
    const int lineWidth = zvkGetTextWidth(line, font);
    // The band is 60 pixels wider than the line, so about 30 should stay blank on either side. The
    // bitmap adds a margin of 20 at both ends.
    const int band = lineWidth + 60;
    const wxImage across = drawOnBitmap(band + 40, 100, false, [&](wxDC& dc) {
        dc.SetFont(font);
        zvkDrawMultilineText(dc, 20, 10, band, line, false);
    });
    // The band runs from column 20 to column 20 + band - 1. Centred text leaves gaps of nearly
    // equal size to these two columns.
    const wxRect ink = inkBounds(across);
    // Glyphs leave a pixel or two of their extent blank.
    EXPECT_NEAR(ink.GetLeft() - 20, 20 + band - 1 - ink.GetRight(), 3);
    EXPECT_GE(ink.GetTop(), 10);

    // Rotated text runs upwards, so y is the lower end of the band and the band reaches from there
    // up to row 20.
    const wxImage upwards = drawOnBitmap(100, band + 40, false, [&](wxDC& dc) {
        dc.SetFont(font);
        zvkDrawMultilineText(dc, 10, 20 + band, band, line, true);
    });
    const wxRect rotatedInk = inkBounds(upwards);
    EXPECT_NEAR(rotatedInk.GetTop() - 20, 20 + band - 1 - rotatedInk.GetBottom(), 3);
    EXPECT_GE(rotatedInk.GetLeft(), 10);
    // Ink that is taller than it is wide shows that the line really was turned.
    EXPECT_LT(rotatedInk.GetWidth(), rotatedInk.GetHeight());
}

TEST(MultilineText, LinesStackAndWideLinesOverhang)
{
    const wxFont font = zvkGetDefaultFont();
    const wxSize extent = zvkGetTextExtent("Wide line\n\nWide line", font);
    const wxImage image = drawOnBitmap(200, 100, false, [&](wxDC& dc) {
        dc.SetFont(font);
        // The band of 10 pixels is far narrower than the text. Centring then gives a negative
        // offset, and the line sticks out on both sides of the band.
        zvkDrawMultilineText(dc, 100, 10, 10, "Wide line\n\nWide line", false);
    });
    const wxRect ink = inkBounds(image);
    EXPECT_LT(ink.GetLeft(), 100) << "a line wider than its band starts left of x";
    // With the empty line dropped, two lines would take up two thirds of the extent at most. For
    // an extent 48 high they would end by 42, so ink below that must belong to a third line.
    EXPECT_GT(ink.GetBottom(), 10 + extent.y * 2 / 3) << "the third line sits below the empty second one";
    EXPECT_LE(ink.GetBottom(), 10 + extent.y);
}

TEST(Drawing, Screenshot)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Pies and text", wxPoint(0, 0), wxSize(520, 300)));
    auto* canvas = new wxPanel(frame.get());
    canvas->SetBackgroundColour(*wxWHITE);
    // A wxPaintDC belongs inside a paint handler, so the drawing is bound to the event and runs
    // when the canvas is painted, not at this point.
    canvas->Bind(wxEVT_PAINT, [canvas](wxPaintEvent&) {
        wxPaintDC dc(canvas);
        const struct {
            double start;
            double end;
            wxColour colour;
        } pies[] = {
            {0, pi / 2, *wxRED},        {pi / 2, 0, wxColour(0, 128, 0)}, {pi / 4, 5 * pi / 4, *wxBLUE},
            {-pi / 6, pi / 6, *wxCYAN}, {1, 1, wxColour(255, 163, 0)},
        };
        int x = 10;
        for (const auto& pie : pies) {
            dc.SetBrush(wxBrush(pie.colour));
            dc.SetPen(*wxBLACK_PEN);
            // The last pie, the one starting at 1, is drawn 80 by 50 to show a flat ellipse with
            // equal angles.
            zvkDrawPie(dc, x, 10, 80, pie.start == 1 ? 50 : 80, pie.start, pie.end);
            x += 100;
        }

        // Bands: a horizontal one 300 wide and a vertical one 150 high.
        dc.SetFont(zvkGetDefaultFont());
        dc.SetTextForeground(*wxBLACK);
        dc.SetPen(*wxLIGHT_GREY_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(10, 120, 300, 60);
        zvkDrawMultilineText(dc, 10, 122, 300, "Centred text\n\nof three lines, one empty", false);
        dc.DrawRectangle(350, 120, 60, 150);
        // The box spans y = 120 to 270, and the rotated text is given its bottom, 270, as the
        // start.
        zvkDrawMultilineText(dc, 352, 270, 150, "Rotated\nupwards", true);
        dc.SetFont(zvkGetBoldFont());
        zvkDrawMultilineText(dc, 10, 200, 300,
                             "Bold font, \xD0\xBF\xD0\xBE-\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8", false);
        dc.SetFont(zvkGetStandardFont());
        zvkDrawMultilineText(dc, 10, 230, 300, "Standard font", false);
    });
    frame->Show();
    ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
    const wxImage shot = SaveShot(frame.get(), "uikit_pies_and_text");
    ASSERT_TRUE(shot.IsOk());
    // The first pie has its centre at (50, 50). This point is in its filled upper-right quarter,
    // and the next is in the lower-left quarter, which must stay white.
    EXPECT_EQ(pixel(shot, 75, 30), *wxRED);
    EXPECT_TRUE(isWhite(pixel(shot, 30, 70)));
}
