// Every DIB form the DIB image accepts becomes 8-bit grey pixels with their
// histogram; what it refuses leaves the QZR image empty.
#include "imaging/qzr_image.h"

#include "tests/imaging/bmp_test_writer.h"
#include "tests/imaging/qzr_test_pictures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A pixel to look up after the conversion: y counts from the top line down, whatever order the DIB
// stores its lines in, and grey is the expected value from 0 to 255.
struct GreyProbe {
    int x;
    int y;
    int grey;
};

// packedDib turns the dib into bytes, which are converted with the given rotate. The probes pick
// pixels where a wrong row length, bit order or line order would show.
struct ConversionCase {
    const char* name;
    TestDib dib;
    bool rotate;
    std::vector<GreyProbe> probes;
};

// Lines are padded from 101 to 104 bytes, and each chroma plane holds one line of 51 bytes, half
// the width rounded up. Padding and chroma stay at 255, a value no luminance byte has, so a read
// at a wrong offset shows in a probe.
std::vector<std::uint8_t> i420Plane()
{
    // 101 × 2: luminance lines of 104 bytes (line r, column c holds
    // 10 r + c mod 100), then the chroma planes.
    std::vector<std::uint8_t> planes(104 * 2 + 2 * 51, 255);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 101; ++c)
            planes[static_cast<std::size_t>(104 * r + c)] = static_cast<std::uint8_t>(10 * r + c % 100);
    }
    return planes;
}

std::vector<ConversionCase> conversionCases()
{
    const auto grey = [](int index) {
        const auto entry = patternColors(16)[static_cast<std::size_t>(index)];
        return (entry[0] + entry[1] + entry[2]) / 3;
    };
    // Row of 8 bytes; pixel 32 is the highest bit of byte 4.
    const std::vector<std::uint8_t> oneBitRow{0x80, 0, 0, 0, 0x80, 0, 0, 0};
    // Two-byte pixels are little-endian, so FF 7F is 0x7FFF. Under 5-5-5 each field is 31 and 31 *
    // 8 = 248; under 5-6-5 red is 15 * 8 = 120, green 63 * 4 = 252 and blue 31 * 8 = 248, mean
    // 206. Sixteen palette entries of 4 bytes after the 40-byte header give the offset 104. With a
    // positive height the first row given is the bottom line, which is why the 33-pixel case finds
    // its set bits at y = 1.
    return {
        {"24 bits: the mean of blue 10, green 20 and red 31",
         {.bitCount = 24, .rows = {{10, 20, 31}}},
         false,
         {{0, 0, 20}}},
        {"16 bits 5-5-5, every field 31", {.bitCount = 16, .rows = {{0xFF, 0x7F}}}, false, {{0, 0, 248}}},
        {"16 bits with 5-6-5 bit fields",
         {.bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .rows = {{0xFF, 0x7F}}},
         false,
         {{0, 0, (120 + 252 + 248) / 3}}},
        {"32 bits 0x00FF8000", {.bitCount = 32, .rows = {{0x00, 0x80, 0xFF, 0x00}}}, false, {{0, 0, 127}}},
        {"8 bits with 16 colours: the pixels start 104 bytes in",
         {.width = 3, .bitCount = 8, .colorsUsed = 16, .colors = patternColors(16), .rows = {{15, 0, 3}}},
         false,
         {{0, 0, grey(15)}, {1, 0, grey(0)}, {2, 0, grey(3)}}},
        {"8 bits: an index beyond the 16 colours reads 0",
         {.width = 2, .bitCount = 8, .colorsUsed = 16, .colors = patternColors(16), .rows = {{16, 255}}},
         false,
         {{0, 0, 0}, {1, 0, 0}}},
        {"1 bit, 33 pixels: rows of 8 bytes",
         {.width = 33,
          .height = 2,
          .bitCount = 1,
          .colors = {{0, 0, 0}, {255, 255, 255}},
          .rows = {oneBitRow, {0, 0, 0, 0, 0, 0, 0, 0}}},
         false,
         {{0, 1, 255}, {1, 1, 0}, {32, 1, 255}, {31, 1, 0}, {0, 0, 0}, {32, 0, 0}}},
        {"2 bits: the leftmost pixel in the highest bits",
         {.width = 4,
          .bitCount = 2,
          .colors = {{0, 0, 0}, {30, 30, 30}, {60, 60, 60}, {90, 90, 90}},
          .rows = {{0b00011011}}},
         false,
         {{0, 0, 0}, {1, 0, 30}, {2, 0, 60}, {3, 0, 90}}},
        {"4 bits: the high nibble first",
         {.width = 3, .bitCount = 4, .colors = patternColors(16), .rows = {{0x12, 0x30}}},
         false,
         {{0, 0, grey(1)}, {1, 0, grey(2)}, {2, 0, grey(3)}}},
        {"24 bits, rows top line first",
         {.width = 2, .height = -2, .bitCount = 24, .rows = {{1, 1, 1, 2, 2, 2}, {3, 3, 3, 4, 4, 4}}},
         false,
         {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}}},
        {"24 bits turned",
         {.width = 2, .height = 2, .bitCount = 24, .rows = {{1, 1, 1, 2, 2, 2}, {3, 3, 3, 4, 4, 4}}},
         true,
         {{0, 0, 2}, {1, 0, 1}, {0, 1, 4}, {1, 1, 3}}},
        {"I420 101 × 2: the first luminance line on top",
         {.width = 101, .height = 2, .bitCount = 12, .compression = 0x30323449, .planes = i420Plane()},
         false,
         {{0, 0, 0}, {100, 0, 0}, {99, 0, 99}, {0, 1, 10}, {100, 1, 10}, {5, 1, 15}}},
        {"I420 101 × 2 turned: upside down and mirrored",
         {.width = 101, .height = 2, .bitCount = 12, .compression = 0x30323449, .planes = i420Plane()},
         true,
         {{100, 1, 0}, {0, 1, 0}, {1, 1, 99}, {100, 0, 10}, {95, 0, 15}}},
    };
}

std::uint32_t totalCount(const zvkQZRImageHistogram& histogram)
{
    std::uint32_t total = 0;
    for (int level = 0; level < 256; ++level)
        total += histogram.GetCount(static_cast<std::uint8_t>(level));
    return total;
}

TEST(QZRImageConversionTest, EveryFormBecomesGrey)
{
    for (const ConversionCase& c : conversionCases()) {
        SCOPED_TRACE(c.name);
        zvkQZRImage image;
        convertDib(image, packedDib(c.dib), c.rotate);
        ASSERT_FALSE(image.IsEmpty());
        EXPECT_EQ(image.GetBitCount(), 8);
        EXPECT_TRUE(image.IsGreyScale());
        EXPECT_TRUE(image.GetGlowImage().IsGreyScale());
        for (const GreyProbe& probe : c.probes)
            EXPECT_EQ(image.GetGreyValue(probe.x, probe.y), probe.grey) << probe.x << ", " << probe.y;
        // Converted pixels are counted and analysed.
        const auto pixels = static_cast<std::uint32_t>(image.GetWidth() * image.GetHeight());
        // Row padding must not be counted: the 101 × 2 picture has 202 pixels although its
        // luminance lines take 208 bytes.
        EXPECT_EQ(totalCount(image.GetSourceHistogram()), pixels);
        EXPECT_EQ(totalCount(image.GetCorrectedHistogram()), pixels);
        EXPECT_EQ(image.GetLabelImage().size(), pixels);
    }
}

TEST(QZRImageConversionTest, TheResolutionIsKept)
{
    zvkQZRImage image;
    convertDib(image, packedDib({.xPixelsPerMeter = 3780, .yPixelsPerMeter = 2835, .rows = {{1, 2, 3}}}));
    const std::uint8_t* dib = image.GetDIB();
    // Offsets 24 and 28 of the header hold the horizontal and vertical pixels per metre, lowest
    // byte first; 3780 is 0x0EC4, so byte 24 is 0xC4 and byte 25 is 0x0E. Two different values
    // would reveal a swap.
    EXPECT_EQ(dib[24] | dib[25] << 8, 3780);
    EXPECT_EQ(dib[28] | dib[29] << 8, 2835);
}

// Twelve bits without the I420 compression code are accepted but not turned into grey: the picture
// keeps its size, its pixels read 0 and its corrected histogram stays empty.
TEST(QZRImageConversionTest, ABitCountWithoutGreyFormGivesABlackUnprocessedPicture)
{
    zvkQZRImage image;
    analyseArt(image, {"##", "##"}, 1);
    const zvkQZRImageHistogram source = image.GetSourceHistogram();
    ASSERT_EQ(image.GetKeptFragments().size(), 1u);

    // All bits are set, so the zeros found afterwards cannot have come from the input.
    convertDib(image,
               packedDib({.width = 3,
                          .height = 2,
                          .bitCount = 12,
                          .rows = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}}));
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.GetWidth(), 3);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(image.GetGreyValue(x, 0), 0);
    EXPECT_EQ(totalCount(image.GetCorrectedHistogram()), 0u);
    // The source histogram is not recounted here: it still holds the bright pixels of the earlier
    // picture, while the corrected one is cleared.
    EXPECT_EQ(image.GetSourceHistogram().GetCount(brightPixel), source.GetCount(brightPixel));
    // Nothing of the old picture's analysis is left to describe the new one.
    EXPECT_TRUE(image.GetKeptFragments().empty());
    EXPECT_TRUE(image.GetLabelImage().empty());
    EXPECT_EQ(image.GetGlowImage().GetWidth(), 3);
    EXPECT_EQ(image.GetGlowImage().GetGreyValue(0, 0), 0);
}

// Each refused DIB goes to an image that already holds an analysed picture, so the empty result
// shows that the old pixels, fragments, glow image and centre were dropped, not merely that
// nothing was loaded.
TEST(QZRImageConversionTest, RefusedDibsReleaseTheImage)
{
    // A complete row for the stated width, so that the width alone is the reason for the refusal.
    const std::vector<std::uint8_t> wideRow(16384, 7);
    const std::string valid = packedDib({.rows = {{1, 2, 3}}});
    const struct {
        const char* name;
        std::string dib;
    } cases[] = {
        {"a core header", packedDib({.headerSize = 12, .rows = {{1, 2, 3}}})},
        {"pixels cut short", valid.substr(0, valid.size() - 1)},
        {"a header cut short", valid.substr(0, 39)},
        {"a run-length encoded DIB",
         packedDib({.bitCount = 8, .compression = 1, .colors = patternColors(256), .rows = {{1}}})},
        {"a zero bit-field mask",
         packedDib({.bitCount = 16, .compression = 3, .masks = {0, 0x07E0, 0x001F}, .rows = {{1, 2}}})},
        {"wider than 16383 pixels",
         packedDib({.width = 16384, .bitCount = 8, .colors = patternColors(256), .rows = {wideRow}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zvkQZRImage image;
        // Gives the release a centre to reset; -1 below means that none is set.
        image.SetCenter(1, 1, 1);
        analyseArt(image, {"##", "##"}, 1);
        convertDib(image, c.dib);
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_TRUE(image.GetGlowImage().IsEmpty());
        EXPECT_TRUE(image.GetKeptFragments().empty());
        EXPECT_EQ(image.GetCenterX(), -1);
    }
    zvkQZRImage image;
    analyseArt(image, {"##"}, 1);
    // A null pointer is refused even though the length given with it is not 0.
    image.FromPackedDIB(nullptr, 100, false);
    EXPECT_TRUE(image.IsEmpty());
}

TEST(QZRImageConversionTest, FromImageConvertsAnotherImageOrReleases)
{
    const std::string dib = packedDib({.width = 2, .bitCount = 24, .rows = {{10, 20, 30, 40, 50, 60}}});
    const zvkImage colour(dib.data(), dib.size());
    zvkQZRImage image;
    // The pixels average to (10 + 20 + 30) / 3 = 20 and (40 + 50 + 60) / 3 = 50; turned, the
    // second comes first.
    image.FromImage(colour, true);
    EXPECT_EQ(image.GetGreyValue(0, 0), 50);
    EXPECT_EQ(image.GetGreyValue(1, 0), 20);

    // The image still holds the picture from above, so being empty afterwards proves the release.
    image.FromImage(zvkImage(), false);
    EXPECT_TRUE(image.IsEmpty());
}

} // namespace
