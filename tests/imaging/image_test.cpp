// The picture handle: sharing, private copies, blank pictures and reads.
#include "imaging/image.h"

#include "tests/imaging/image_probe.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <utility>

namespace {

zvkImage blank(int width, int height, int bitCount)
{
    zvkImage image;
    image.Create(width, height, bitCount);
    return image;
}

std::uint32_t u32At(const std::uint8_t* bytes)
{
    // Puts together four bytes, lowest first: 28 00 00 00 in hexadecimal gives 40. The top byte is
    // made unsigned before the shift, so that a value from 0x80 up does not land in the sign bit
    // of an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

TEST(Image, EmptyImageReportsNothing)
{
    zvkImage empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetHeight(), 0);
    EXPECT_EQ(empty.GetBitCount(), 0);
    EXPECT_EQ(empty.GetDIB(), nullptr);
    EXPECT_EQ(empty.GetColorTable(), nullptr);
    EXPECT_EQ(empty.GetBits(), nullptr);
    // An empty image has no record to hold, so this null needs no matching Release.
    EXPECT_EQ(empty.AcquireData(), nullptr);
    EXPECT_TRUE(empty.CreateHPALETTE().empty());
    EXPECT_FALSE(empty.IsGreyScale());
    EXPECT_EQ(empty.GetGreyValue(0, 0), 0);
    EXPECT_TRUE(empty.GetResized(4, 4).IsEmpty());
    EXPECT_FALSE(empty.MakeUnique());
    // Changing calls on an empty image have to do nothing, and must not create a picture either.
    empty.Fill(7);
    empty.ConvertToGrey();
    empty.ConvertTo24Bit();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Image, BlankPictureHasItsLayoutAndTheDefaultTable)
{
    struct Case {
        int width, height, bitCount;
        // The stride is the row's bits rounded up to whole groups of 4 bytes: 10 pixels of 1 bit
        // need 2 bytes and take 4, and 3 pixels of 24 bits need 9 and take 12. Depths above 8 have
        // no colour table.
        int stride, colorCount;
        std::uint32_t redMask;
    };
    for (const Case& c : {Case{3, 2, 8, 4, 256, 0}, Case{10, 1, 1, 4, 2, 0}, Case{5, 2, 4, 4, 16, 0},
                          Case{3, 1, 16, 8, 0, 0x7C00}, Case{3, 1, 24, 12, 0, 0}, Case{2, 3, 32, 8, 0, 0xFF0000}}) {
        SCOPED_TRACE(c.bitCount);
        const zvkImage image = blank(c.width, c.height, c.bitCount);
        ASSERT_FALSE(image.IsEmpty());
        const std::uint8_t* dib = image.GetDIB();
        // The table lies between header and pixels at 4 bytes an entry, so 8-bit pixels start at
        // 40 + 4 * 256 = 1064.
        const std::ptrdiff_t pixelOffset = 40 + 4 * c.colorCount;
        EXPECT_EQ(image.GetBits() - dib, pixelOffset);
        EXPECT_EQ(image.GetRowPointer(1) - image.GetRowPointer(0), c.stride);
        EXPECT_EQ(u32At(dib), 40u);
        EXPECT_EQ(u32At(dib + 16), 0u);
        EXPECT_EQ(u32At(dib + 20), static_cast<std::uint32_t>(c.stride * c.height));
        EXPECT_EQ(u32At(dib + 32), static_cast<std::uint32_t>(c.colorCount));
        const zvkPalette palette = image.CreateHPALETTE();
        ASSERT_EQ(palette.size(), static_cast<std::size_t>(c.colorCount));
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // The default palette fills the first 20 entries at most and the rest are zero. A
            // 1-bit picture takes just its first two.
            const zvkPaletteEntry expected = i < 20 ? zvkGetDefaultPalette()[i] : zvkPaletteEntry{};
            EXPECT_EQ(palette[i], expected) << i;
        }
        for (std::ptrdiff_t i = 0; i < c.stride * c.height; ++i)
            ASSERT_EQ(image.GetBits()[i], 0);
    }
    EXPECT_EQ(zvkGetDefaultPalette()[9], (zvkPaletteEntry{166, 202, 240}));

    // Plain 16-bit pixels are read with the five-bit masks.
    zvkImage sixteen = blank(1, 1, 16);
    // The low five bits are blue. Their full value 31 becomes 31 * 8 = 248, not 255, as the
    // conversion only shifts it up.
    sixteen.GetBits()[0] = 0x1F;
    sixteen.ConvertTo24Bit();
    EXPECT_EQ(colorAt(sixteen, 0, 0), (Rgb{0, 0, 248}));

    for (const auto& [width, height, bitCount] :
         {std::tuple{0, 1, 8}, std::tuple{1, 0, 8}, std::tuple{1, -1, 8}, std::tuple{1, 1, 0}, std::tuple{1, 1, 33},
          std::tuple{0x7FFFFFFF, 1, 32}}) {
        // Each case begins with a valid picture, so a refused Create has to drop it rather than
        // leave it in place.
        zvkImage image = blank(2, 2, 8);
        image.Create(width, height, bitCount);
        EXPECT_TRUE(image.IsEmpty()) << width << " x " << height << " x " << bitCount;
    }
}

TEST(Image, CopiesShareUntilOneChangesItsPixels)
{
    zvkImage source = blank(2, 2, 24);
    zvkImage copy = source;
    // Equal addresses mean that both handles refer to one record; the copy has duplicated no
    // pixels yet.
    EXPECT_EQ(std::as_const(copy).GetDIB(), std::as_const(source).GetDIB());

    // Fill gives the handle a record of its own before writing, so source keeps its zeros. Two
    // 24-bit pixels use 6 of the row's 8 bytes, which makes byte 7 padding.
    copy.Fill(0xAB);
    EXPECT_NE(std::as_const(copy).GetDIB(), std::as_const(source).GetDIB());
    EXPECT_EQ(std::as_const(source).GetBits()[0], 0);
    // Row padding is filled too.
    EXPECT_EQ(std::as_const(copy).GetBits()[7], 0xAB);

    zvkImage third;
    third = copy;
    third.ZeroPixels();
    EXPECT_EQ(std::as_const(copy).GetBits()[0], 0xAB);
    EXPECT_EQ(std::as_const(third).GetBits()[0], 0);

    // A private copy is made even when nobody shares the record.
    const std::uint8_t* before = std::as_const(third).GetDIB();
    EXPECT_TRUE(third.MakeUnique());
    EXPECT_NE(std::as_const(third).GetDIB(), before);

    // This handle is the sole holder after MakeUnique, so an assignment that let go of the old
    // record before taking the new one would lose the picture.
    third = std::as_const(third); // itself
    EXPECT_FALSE(third.IsEmpty());
    third.Release();
    EXPECT_TRUE(third.IsEmpty());
    EXPECT_FALSE(copy.IsEmpty());

    // A held record outlives every handle.
    zvkImageData* held = copy.AcquireData();
    copy.Release();
    source.Release();
    EXPECT_EQ(held->width, 2);
    zvkImageData::Release(held);
}

TEST(Image, BuildersDropTheOldPictureForOthersToKeep)
{
    zvkImage source = blank(2, 1, 8);
    source.MakeUnique();
    // 19 is the last index that the default table gives a colour, and that colour is white, as the
    // converted pixel shows below.
    source.GetBits()[0] = 19;
    // This handle shares the record that ConvertTo24Bit and Resize replace in source; they build
    // new records and must not alter the shared one.
    const zvkImage kept = source;
    source.ConvertTo24Bit();
    EXPECT_EQ(source.GetBitCount(), 24);
    EXPECT_EQ(kept.GetBitCount(), 8);
    EXPECT_EQ(colorAt(source, 0, 0), (Rgb{255, 255, 255}));

    source.Resize(4, 2);
    EXPECT_EQ(source.GetWidth(), 4);
    EXPECT_EQ(kept.GetWidth(), 2);
}

TEST(Image, GreyValuesAndGreyScale)
{
    zvkImage grey = blank(2, 2, 8);
    // The default table holds real colours, so 8 bits alone do not make a picture grey.
    EXPECT_FALSE(grey.IsGreyScale());
    grey.ConvertToGrey();
    EXPECT_TRUE(grey.IsGreyScale());
    // Bottom line first in storage; the byte itself, not its colour.
    grey.GetRowPointer(0)[1] = 200;
    // y counts from the top here, so storage row 0 of two is y = 1.
    EXPECT_EQ(grey.GetGreyValue(1, 1), 200);
    EXPECT_EQ(grey.GetGreyValue(1, 0), 0);

    zvkImage colour = blank(1, 1, 24);
    colour.GetBits()[0] = 10;
    colour.GetBits()[1] = 20;
    colour.GetBits()[2] = 32;
    // The mean is cut: (10 + 20 + 32) / 3 = 20.67 gives 20.
    EXPECT_EQ(colour.GetGreyValue(0, 0), 20);
    EXPECT_EQ(blank(1, 1, 32).GetGreyValue(0, 0), 0);
}

TEST(Image, FromWxImageStoresColoursBottomUp)
{
    wxImage picture(3, 2);
    picture.SetRGB(0, 0, 1, 2, 3);
    picture.SetRGB(2, 0, 4, 5, 6);
    picture.SetRGB(1, 1, 7, 8, 9);
    // The added alpha channel must not change the outcome, which stays at 24 bits.
    picture.SetAlpha();
    zvkImage image = blank(1, 1, 8);
    image.FromWxImage(picture);
    ASSERT_EQ(image.GetBitCount(), 24);
    EXPECT_EQ(colorAt(image, 0, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(colorAt(image, 2, 0), (Rgb{4, 5, 6}));
    EXPECT_EQ(colorAt(image, 1, 1), (Rgb{7, 8, 9}));
    // The top line is the last row stored; row padding stays zero.
    EXPECT_EQ(image.GetRowPointer(1)[2], 1);
    // Three pixels fill bytes 0 to 8 of a 12-byte row, so byte 9 is the first of the padding.
    EXPECT_EQ(image.GetRowPointer(0)[9], 0);

    // A wxImage without data empties the image instead of leaving the former picture.
    image.FromWxImage(wxImage());
    EXPECT_TRUE(image.IsEmpty());
}
