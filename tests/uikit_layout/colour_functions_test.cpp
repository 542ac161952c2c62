/*
 * Checks the colour arithmetic channel by channel, at the range ends and where fractions are
 * rounded or cut. The expected colours are written as text through rgb, which makes a failure
 * readable.
 */
#include "uikit/colour_functions.h"

#include <gtest/gtest.h>

namespace {

std::string rgb(const wxColour& colour)
{
    // Opaque colours get no suffix, so an expected value without one also demands full opacity.
    return std::to_string(colour.Red()) + "," + std::to_string(colour.Green()) + "," + std::to_string(colour.Blue()) +
        (colour.Alpha() == wxALPHA_OPAQUE ? "" : " translucent");
}

const wxColour white(255, 255, 255);
const wxColour black(0, 0, 0);

} // namespace

TEST(ColourFunctions, Blend)
{
    // 255 * 25 / 100 = 63.75 is rounded up to 64; shares outside 0 to 100 are clamped.
    EXPECT_EQ(rgb(zvkBlendColours(white, 25, black)), "64,64,64");
    EXPECT_EQ(rgb(zvkBlendColours(white, 150, black)), "255,255,255");
    EXPECT_EQ(rgb(zvkBlendColours(white, -5, black)), "0,0,0");
    EXPECT_EQ(rgb(zvkBlendColours(wxColour(200, 100, 0, 10), 50, wxColour(0, 0, 1))), "100,50,1");
}

TEST(ColourFunctions, ShiftStopsOrWrapsAtTheRangeEnds)
{
    const struct {
        wxColour colour;
        int step;
        bool wrap;
        const char* expected;
    } cases[] = {
        {wxColour(250, 10, 128), 10, false, "255,20,138"},
        {wxColour(250, 10, 128), 10, true, "10,20,138"},
        {wxColour(245, 244, 0), 10, false, "255,254,10"}, // step < 255 - channel decides
        {wxColour(245, 244, 0), 10, true, "5,254,10"},
        {wxColour(30, 31, 255), -30, false, "0,1,225"}, // a channel equal to |step| stops
        {wxColour(30, 31, 255), -30, true, "250,1,225"},
        {wxColour(0, 127, 128), -128, true, "122,249,250"},
        {wxColour(255, 0, 1), 127, true, "132,127,128"},
        {wxColour(1, 2, 3), 0, false, "1,2,3"},
    };
    // Wrapping goes by 250, not 256: 250 + 10 - 250 = 10, and 30 - 30 + 250 = 250.
    for (const auto& c : cases)
        EXPECT_EQ(rgb(zvkShiftColour(c.colour, c.step, c.wrap)), c.expected) << c.step << (c.wrap ? " wrap" : "");
}

TEST(ColourFunctions, InvertAndScale)
{
    EXPECT_EQ(rgb(zvkInvertColour(wxColour(0, 100, 255, 0))), "255,155,0");
    EXPECT_EQ(rgb(zvkScaleColour(wxColour(100, 200, 3), 140)), "140,255,4");
    // Scaling cuts fractions, unlike blending: 3 * 60 / 100 = 1.8 gives 1.
    EXPECT_EQ(rgb(zvkScaleColour(wxColour(100, 200, 3), 60)), "60,120,1");
    EXPECT_EQ(zvkGetBorderSize(), 5);
}
