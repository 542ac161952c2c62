// The colourings of the glow image: every type at the levels that mark its
// bands, against the noise level L of the picture and H of its histogram.
#include "imaging/qzr_image.h"

#include "tests/imaging/qzr_analysis_pictures.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The bytes of a colour table entry are widened to int here, so that a failed comparison prints
// them as numbers and not as characters.
struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

Rgb grey(int value)
{
    return {value, value, value};
}

const Rgb yellow{249, 249, 88};
// The intensive palette and the energy colouring draw on the same ten entries, but place them
// differently. With H = 60, level 61 takes entry 2 in the intensive palette and entry 0 in the
// energy colouring.
const std::array<Rgb, 10> tenColours = {{{249, 209, 88},
                                         {246, 178, 108},
                                         {243, 145, 129},
                                         {250, 88, 144},
                                         {189, 88, 208},
                                         {135, 0, 213},
                                         {6, 11, 255},
                                         {34, 132, 255},
                                         {62, 198, 255},
                                         {62, 241, 255}}};

// 1000 pixels at 59 give the histogram's noise level H = 60; the others
// are single pixels above it.
zvkQZRImage pictureWith(std::uint32_t noiseLevel, bool showNoise, const std::vector<int>& above)
{
    // The picture gets one extra row for each value in above. Those rows are overwritten below, so
    // the count at 59 stays at 1000 however many values are passed.
    GreyRows rows = blankRows(100, 10 + static_cast<int>(above.size()), 59);
    for (std::size_t i = 0; i < above.size(); ++i) {
        // The rest of the row becomes 0 rather than 59, which leaves exactly one pixel per listed
        // value. A value listed twice, such as 100, counts two pixels at that level.
        rows[10 + i].assign(100, 0);
        rows[10 + i][0] = static_cast<std::uint8_t>(above[i]);
    }
    zvkQZRImage image;
    zvkQZRViewSchemeParameters scheme;
    scheme.showNoise = showNoise;
    image.SetViewScheme(scheme);
    analyseRows(image, rows, {.noiseLevel = noiseLevel});
    return image;
}

// Passes the type straight to ApplyColoring instead of going through a view scheme, so that
// numbers outside the known types, such as 6 and -1, can be tried. The table has four bytes per
// level in the order blue, green, red, zero: level 40 starts at byte 160.
std::array<Rgb, 256> coloured(const zvkQZRImage& image, int type)
{
    std::array<std::uint8_t, 1024> table{};
    image.ApplyColoring(table.data(), type);
    std::array<Rgb, 256> colours;
    for (std::size_t i = 0; i < 256; ++i) {
        // The table starts zeroed, so this fails only if ApplyColoring writes something other than
        // zero into the fourth byte.
        EXPECT_EQ(table[4 * i + 3], 0);
        colours[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i]};
    }
    return colours;
}

TEST(QZRColoring, LevelsOfEachType)
{
    const zvkQZRImage at30 = pictureWith(30, false, {});
    const zvkQZRImage at30Shown = pictureWith(30, true, {});
    const zvkQZRImage at64Shown = pictureWith(64, true, {});
    // The cases with levels 60 and 61 stand on either side of H, so they mean something only while
    // H is 60. If the histogram gave another value, the test stops here instead of reporting wrong
    // colours.
    ASSERT_EQ(at30.GetCorrectedHistogram().GetNoiseLevel(), 60);
    const zvkQZRImage fiveAbove = pictureWith(30, false, {100, 100, 150, 200, 250});
    // Ten bands filled by twelve single pixels: the last levels would count
    // past the ten colours.
    const zvkQZRImage twelveAbove = pictureWith(30, false,
                                                {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211});

    // Each case lists only levels at the edges of bands. In the closely filled case, level 200
    // opens band 1, 207 band 8 and 208 band 9; levels 209 to 211 would open bands 10 to 12, so
    // they stay at the last colour, index 9.
    const struct {
        const char* name;
        const zvkQZRImage& image;
        int type;
        std::vector<std::pair<int, Rgb>> levels;
    } cases[] = {
        {"original, noise hidden", at30, 0, {{0, grey(0)}, {30, grey(0)}, {31, grey(31)}, {200, grey(200)}}},
        {"original, noise shown", at30Shown, 0, {{0, grey(0)}, {30, grey(30)}, {61, grey(61)}}},
        {"inverted, noise hidden", at30, 1, {{0, grey(255)}, {30, grey(255)}, {31, grey(224)}, {255, grey(0)}}},
        {"inverted, noise shown", at30Shown, 1, {{10, grey(245)}, {31, grey(224)}}},
        {"intensive",
         at30,
         2,
         {{30, grey(255)}, {31, yellow}, {60, yellow}, {61, tenColours[2]}, {255, tenColours[9]}}},
        {"intensive, noise shown", at30Shown, 2, {{30, grey(225)}, {31, yellow}}},
        {"solid, noise shown",
         at64Shown,
         3,
         {{0, grey(0)}, {64, grey(128)}, {65, {62, 241, 255}}, {255, {62, 241, 255}}}},
        {"solid, noise hidden", at30, 3, {{30, grey(0)}, {31, {62, 241, 255}}}},
        {"blue",
         at30,
         4,
         {{30, grey(0)}, {31, {6, 11, 255}}, {46, {6, 11, 255}}, {47, {3, 133, 255}}, {255, {240, 255, 255}}}},
        {"blue, noise shown", at64Shown, 4, {{32, grey(64)}}},
        {"energy, nothing above H",
         at30,
         5,
         {{30, grey(255)}, {31, yellow}, {60, yellow}, {61, tenColours[0]}, {255, tenColours[0]}}},
        // Five pixels: a band of one pixel; a level with pixels opens the
        // next band, an empty one keeps the band before it.
        {"energy, five above H",
         fiveAbove,
         5,
         {{61, tenColours[0]},
          {99, tenColours[0]},
          {100, tenColours[1]},
          {149, tenColours[1]},
          {150, tenColours[2]},
          {200, tenColours[3]},
          {250, tenColours[4]},
          {255, tenColours[4]}}},
        {"energy, closely filled bands",
         twelveAbove,
         5,
         {{200, tenColours[1]},
          {207, tenColours[8]},
          {208, tenColours[9]},
          {211, tenColours[9]},
          {255, tenColours[9]}}},
        {"a type out of range is the original", at30, 6, {{30, grey(0)}, {31, grey(31)}}},
        {"a negative type is the original", at30, -1, {{31, grey(31)}}},
    };
    for (const auto& c : cases) {
        const std::array<Rgb, 256> colours = coloured(c.image, c.type);
        for (const auto& [level, colour] : c.levels)
            EXPECT_EQ(colours[static_cast<std::size_t>(level)], colour) << c.name << ", level " << level;
    }
}

// Changes the colouring of a picture that is already analysed. SetViewScheme alone has to rewrite
// the colour table of the glow image, since the picture is not converted again.
TEST(QZRColoring, TheViewSchemeRecoloursTheGlowImage)
{
    zvkQZRImage image = pictureWith(30, false, {});
    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = zvkQZRColoringTypeIntensivePalette;
    image.SetViewScheme(scheme);
    EXPECT_EQ(image.GetAttributes().GetViewScheme(), scheme);
    const std::uint8_t* table = image.GetGlowImage().GetColorTable();
    // Level 40 is yellow: blue, green, red.
    EXPECT_EQ(table[4 * 40], 88);
    EXPECT_EQ(table[4 * 40 + 1], 249);
    EXPECT_EQ(table[4 * 40 + 2], 249);
    // A copy of the glow image keeps its colours.
    const zvkImage copy = image.GetGlowImage();
    // Going back to the original colouring tells the two tables apart. Level 40 lies above L = 30,
    // so the image shows grey 40 there, while the copy taken before still holds the blue byte 88
    // of yellow.
    scheme.coloringType = zvkQZRColoringTypeOriginalImage;
    image.SetViewScheme(scheme);
    EXPECT_EQ(copy.GetColorTable()[4 * 40], 88);
    EXPECT_EQ(image.GetGlowImage().GetColorTable()[4 * 40], 40);
    // No table, or no picture: nothing.
    image.ApplyColoring(nullptr, 2);
    // The buffer starts at zero, so a nonzero byte at level 40 would show that an image without a
    // picture had written to it.
    std::array<std::uint8_t, 1024> untouched{};
    zvkQZRImage().ApplyColoring(untouched.data(), 2);
    EXPECT_EQ(untouched[4 * 40], 0);
}

} // namespace
