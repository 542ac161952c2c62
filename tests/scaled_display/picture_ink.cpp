/*
 * Measures text in a window's picture by comparing pixel colours. Every search goes through
 * distance and grows a bounding box one pixel at a time; inkOnOneRow repeats the ink search on
 * strips one pixel high. expectTextWhole joins these into test expectations on width, position and
 * row count.
 */
#include "tests/scaled_display/picture_ink.h"

#include "uikit/text_extent.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <cstdlib>

namespace {

// Sums the three channel differences: 0 for the same colour, 765 between black and white.
int distance(const wxImage& image, int x, int y, const wxColour& colour)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
        std::abs(image.GetBlue(x, y) - colour.Blue());
}

} // namespace

std::string where(const wxRect& rect)
{
    return wxString::Format("%d,%d %dx%d", rect.x, rect.y, rect.width, rect.height).utf8_string();
}

// A grey of 100,100,100 is 300 from black and 465 from white, so it counts as black ink. A pixel
// equally far from both counts as background.
wxRect inkWithin(const wxImage& image, const wxRect& area, const wxColour& text, const wxColour& background)
{
    wxRect ink;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (distance(image, x, y, text) < distance(image, x, y, background))
                ink.Union(wxRect(x, y, 1, 1));
    return ink;
}

bool inkOnOneRow(const wxImage& image, const wxRect& area, const wxColour& text, const wxColour& background)
{
    int bands = 0;
    bool inBand = false;
    // A band starts where an inked row follows a blank one. An area without ink has no band and so
    // fails too.
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        const bool inked = !inkWithin(image, wxRect(area.x, y, area.width, 1), text, background).IsEmpty();
        if (inked && !inBand)
            ++bands;
        inBand = inked;
    }
    return bands == 1;
}

wxRect rectInPicture(const wxWindow* window, const wxWindow* top)
{
    // Subtracting the two client origins cancels the windows' place on the screen.
    return wxRect(window->ClientToScreen(wxPoint(0, 0)) - top->ClientToScreen(wxPoint(0, 0)), window->GetSize());
}

wxRect pixelsOf(const wxImage& image, const wxRect& area, const wxColour& colour)
{
    wxRect found;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (distance(image, x, y, colour) == 0)
                found.Union(wxRect(x, y, 1, 1));
    return found;
}

void expectTextWhole(const wxImage& picture, const wxRect& area, const wxRect& box, const std::string& text,
                     const wxFont& font, const wxColour& ink, const wxColour& background)
{
    SCOPED_TRACE(text);
    const wxRect drawn = inkWithin(picture, area, ink, background);
    // Ink up to 4 pixels narrower than the measured text still passes.
    EXPECT_GE(drawn.width, zvkGetTextWidth(text, font) - 4) << where(drawn) << " of " << where(area);
    EXPECT_TRUE(box.Contains(drawn)) << where(drawn) << " out of " << where(box);
    EXPECT_TRUE(inkOnOneRow(picture, area, ink, background)) << where(drawn) << " of " << where(area);
}
