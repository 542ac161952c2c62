/*
 * Checks how a bitmap is turned into its disabled look, with the kept pixels in the shadow colour,
 * a highlight copy behind them and the rest transparent. Small pictures are painted in memory,
 * converted, and read back row by row as letters, so that an expected result can be written as
 * text. What is kept depends on the threshold, the invert flag and the background colour.
 */
#include "uikit/disabled_bitmap.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <string>
#include <vector>

namespace {

const wxColour white(255, 255, 255);
const wxColour black(0, 0, 0);

wxImage filled(int width, int height, const wxColour& colour)
{
    // The false skips clearing the pixels, since the next line fills the whole image.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

void paint(wxImage& image, const wxRect& rect, const wxColour& colour)
{
    image.SetRGB(rect, colour.Red(), colour.Green(), colour.Blue());
}

// 's' shadow, 'h' highlight, '.' transparent, '?' anything else.
char look(const wxImage& image, int x, int y)
{
    // Transparency is asked first because a masked pixel still has a colour, which might match one
    // of those below.
    if (image.IsTransparent(x, y))
        return '.';
    const wxColour colour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    if (colour == wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW))
        return 's';
    if (colour == wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT))
        return 'h';
    return '?';
}

std::string row(const wxImage& image, int y)
{
    std::string text;
    for (int x = 0; x < image.GetWidth(); ++x)
        text += look(image, x, y);
    return text;
}

wxImage disabledImage(const wxImage& source, int threshold, bool invert)
{
    const wxBitmap result = zvkGenerateDisabledBitmap(wxBitmap(source), threshold, invert);
    EXPECT_TRUE(result.IsOk());
    // The transparent parts must come as a mask.
    EXPECT_NE(result.GetMask(), nullptr);
    return result.ConvertToImage();
}

} // namespace

TEST(DisabledBitmap, DarkPartsInShadowOverAHighlightEdgeOnePixelDownAndRight)
{
    wxImage source = filled(16, 24, white);
    // Covers columns 4 to 7 and rows 10 to 12. The highlight copy covers columns 5 to 8 and rows
    // 11 to 13 and lies beneath, so just its right column and bottom row show.
    paint(source, wxRect(4, 10, 4, 3), black);
    const wxImage result = disabledImage(source, 200, false);
    ASSERT_EQ(result.GetSize(), wxSize(16, 24));
    EXPECT_EQ(row(result, 9), "................");
    EXPECT_EQ(row(result, 10), "....ssss........");
    EXPECT_EQ(row(result, 12), "....ssssh.......");
    EXPECT_EQ(row(result, 13), ".....hhhh.......");
    EXPECT_EQ(row(result, 23), "................");
}

TEST(DisabledBitmap, TheTopLeftPixelsColourIsTheBackground)
{
    // Even at a threshold nothing exceeds, white goes while near-white stays.
    wxImage source = filled(8, 4, white);
    paint(source, wxRect(2, 1, 1, 1), wxColour(250, 250, 250));
    paint(source, wxRect(5, 1, 1, 1), black);
    // Brightness 255 does not exceed 255, so the threshold would keep the white pixels too. They
    // go because they match the corner pixel.
    const wxImage result = disabledImage(source, 255, false);
    EXPECT_EQ(row(result, 0), "........");
    EXPECT_EQ(row(result, 1), "..s..s..");
    EXPECT_EQ(row(result, 2), "...h..h.");

    // A picture whose corner is transparent marks its own background: a
    // black glyph stays even where the transparent pixels are black too.
    wxImage glyph = filled(8, 4, black);
    glyph.SetAlpha();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x)
            glyph.SetAlpha(x, y, x == 3 && y == 1 ? wxIMAGE_ALPHA_OPAQUE : wxIMAGE_ALPHA_TRANSPARENT);
    }
    // The single opaque pixel is at (3, 1), so its highlight falls on (4, 2).
    const wxImage embossed = disabledImage(glyph, 200, false);
    EXPECT_EQ(row(embossed, 1), "...s....");
    EXPECT_EQ(row(embossed, 2), "....h...");
}

TEST(DisabledBitmap, TheThresholdKeepsTheDarkPixelsOrWithInvertTheBright)
{
    // Brightness 100, 200, 201 and 250 on a background of brightness 73.
    const wxColour key(10, 200, 10);
    wxImage source = filled(16, 3, key);
    // The four grey pixels stand in columns 2, 6, 10 and 14. Brightness 200 equals the threshold
    // and is kept both ways: the plain run keeps 100 and 200, the inverted one 200, 201 and 250.
    // The background at 73 is dark enough for the plain run but is left out as background.
    const int brightness[] = {100, 200, 201, 250};
    for (int i = 0; i < 4; ++i)
        paint(source, wxRect(2 + 4 * i, 1, 1, 1), wxColour(brightness[i], brightness[i], brightness[i]));
    const struct {
        bool invert;
        std::string row1;
        std::string row2;
    } cases[] = {
        {false, "..s...s.........", "...h...h........"},
        {true, "......s...s...s.", ".......h...h...h"},
    };
    for (const auto& c : cases) {
        const wxImage result = disabledImage(source, 200, c.invert);
        EXPECT_EQ(row(result, 1), c.row1) << c.invert;
        EXPECT_EQ(row(result, 2), c.row2) << c.invert;
    }
}

TEST(DisabledBitmap, ABitmapWithoutPixelsGivesTheNullBitmap)
{
    EXPECT_FALSE(zvkGenerateDisabledBitmap(wxNullBitmap, 200, false).IsOk());
    // The toolkit refuses such bitmaps with an assertion; what it hands over
    // must still give the null bitmap.
    const wxAssertHandler_t previous = wxSetAssertHandler(nullptr);
    const std::vector<wxBitmap> empty = {wxBitmap(0, 16), wxBitmap(16, 0)};
    // The handler is put back before the function under test is called, so an assertion inside
    // that function would still be reported.
    wxSetAssertHandler(previous);
    for (const wxBitmap& bitmap : empty)
        EXPECT_FALSE(zvkGenerateDisabledBitmap(bitmap, 200, false).IsOk());
}
