// Grey conversion and nearest-neighbour resizing.
#include "imaging/image.h"

#include "tests/imaging/bmp_test_writer.h"
#include "tests/imaging/image_probe.h"

#include <gtest/gtest.h>

namespace {

// The outcome of Create is not looked at, so a size or depth it refuses comes back as an empty
// image.
zvkImage blank(int width, int height, int bitCount)
{
    zvkImage image;
    image.Create(width, height, bitCount);
    return image;
}

// A 24-bit picture whose pixel (x, y from the top) is (x, y, 100 + x + 10 y).
zvkImage numbered(int width, int height)
{
    zvkImage image = blank(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // Storage begins with the bottom line, so line y from the top is row height - 1 - y: in a
        // picture two lines high the top line is row 1.
        std::uint8_t* row = image.GetRowPointer(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // The bytes of a pixel run blue, green, red, so the 100 + x + 10 y goes to blue. The
            // largest picture built here, 3 x 2, reaches 112, well within a byte.
            row[3 * x] = static_cast<std::uint8_t>(100 + x + 10 * y);
            row[3 * x + 1] = static_cast<std::uint8_t>(y);
            row[3 * x + 2] = static_cast<std::uint8_t>(x);
        }
    }
    return image;
}

} // namespace

TEST(ImageConvert, GreyIsTheMeanOfTheThreeChannels)
{
    // 8 bits through the colour table.
    zvkImage indexed = imageFromPackedDib(packedDib(
        {.width = 2, .bitCount = 8, .colorsUsed = 2, .colors = {{10, 20, 31}, {255, 255, 254}}, .rows = {{0, 1}}}));
    indexed.ConvertToGrey();
    ASSERT_EQ(indexed.GetBitCount(), 8);
    EXPECT_TRUE(indexed.IsGreyScale());
    // The mean is cut, not rounded: 10 + 20 + 31 = 61 gives 20, and 764 / 3 = 254.67 gives 254.
    EXPECT_EQ(indexed.GetGreyValue(0, 0), 20);
    EXPECT_EQ(indexed.GetGreyValue(1, 0), 254);

    zvkImage colour = numbered(3, 2);
    colour.ConvertToGrey();
    ASSERT_EQ(colour.GetBitCount(), 8);
    EXPECT_EQ(colour.GetGreyValue(2, 1), (2 + 1 + 112) / 3);
    EXPECT_EQ(colour.GetGreyValue(0, 0), 100 / 3);

    zvkImage wide = blank(1, 1, 32);
    std::uint8_t* pixel = wide.GetBits();
    pixel[0] = 3;
    pixel[1] = 6;
    pixel[2] = 9;
    // The fourth byte stays out of the mean, which is (3 + 6 + 9) / 3 = 6.
    pixel[3] = 255;
    wide.ConvertToGrey();
    EXPECT_EQ(wide.GetGreyValue(0, 0), 6);

    // Other depths give black.
    zvkImage sixteen = blank(1, 1, 16);
    // With every byte set, the 0 expected below cannot be left over from a blank picture.
    sixteen.Fill(0xFF);
    sixteen.ConvertToGrey();
    EXPECT_EQ(sixteen.GetBitCount(), 8);
    EXPECT_EQ(sixteen.GetGreyValue(0, 0), 0);
}

TEST(ImageConvert, GreyPictureStaysAsItIs)
{
    zvkImage grey = numbered(2, 2);
    grey.ConvertToGrey();
    const std::uint8_t* before = std::as_const(grey).GetDIB();
    grey.ConvertToGrey();
    EXPECT_EQ(std::as_const(grey).GetDIB(), before);
}

TEST(ImageConvert, ResizingTakesTheNearestPixel)
{
    const zvkImage source = numbered(3, 2);
    const zvkImage same = source.GetResized(3, 2);
    ASSERT_FALSE(same.IsEmpty());
    // Even an unchanged size gives a DIB of its own. The bytes compared next are the 40 of the
    // header and two rows of 12, nine for the pixels and three of padding.
    EXPECT_NE(same.GetDIB(), source.GetDIB());
    EXPECT_TRUE(std::equal(same.GetDIB(), same.GetDIB() + 40 + 12 * 2, source.GetDIB()));

    const zvkImage doubled = source.GetResized(6, 2);
    ASSERT_EQ(doubled.GetWidth(), 6);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(colorAt(doubled, x, y), colorAt(source, x / 2, y)) << x << ", " << y;
    }

    // Storage row i takes source row i * height / new height, bottom line
    // first.
    const zvkImage tall = numbered(1, 3);
    // Row 0 takes 0 * 3 / 2 = 0 and row 1 takes 1 * 3 / 2 = 1, so the top line of the source is
    // the one dropped.
    const zvkImage shrunk = tall.GetResized(1, 2);
    EXPECT_EQ(colorAt(shrunk, 0, 1), colorAt(tall, 0, 2));
    EXPECT_EQ(colorAt(shrunk, 0, 0), colorAt(tall, 0, 1));

    // The colour table goes along.
    zvkImage grey = numbered(2, 1);
    grey.ConvertToGrey();
    const zvkImage greyWide = grey.GetResized(4, 1);
    EXPECT_TRUE(greyWide.IsGreyScale());
    EXPECT_EQ(greyWide.GetGreyValue(3, 0), grey.GetGreyValue(1, 0));

    EXPECT_TRUE(blank(8, 1, 1).GetResized(4, 1).IsEmpty());
    EXPECT_TRUE(blank(8, 1, 4).GetResized(4, 1).IsEmpty());
    EXPECT_TRUE(source.GetResized(0, 2).IsEmpty());
}
