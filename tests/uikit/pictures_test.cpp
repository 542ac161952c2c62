/*
 * Decodes pictures from memory and loads them by resource name, checking both success and failure.
 * The input for decoding is made at run time by encoding a tiny image as PNG, so the expected
 * size, colour and alpha are known without a data file. A failure has to show as an image or
 * bitmap whose IsOk() is false.
 */
#include "uikit/pictures.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <vector>

namespace {

// A 3 by 2 picture with a half-transparent pixel, as PNG bytes.
std::vector<unsigned char> pngWithAlpha()
{
    wxImage image(3, 2);
    image.SetRGB(0, 0, 200, 10, 20);
    // Allocates the alpha channel, which has to exist before a single pixel's alpha can be set.
    // Pixel (1, 1) alone gets a known alpha, so it is the one to test.
    image.SetAlpha();
    image.SetAlpha(1, 1, 128);
    wxMemoryOutputStream stream;
    EXPECT_TRUE(image.SaveFile(stream, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> bytes(stream.GetSize());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(Pictures, PngBytesDecodeByTypeAndByContent)
{
    const std::vector<unsigned char> bytes = pngWithAlpha();
    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_ANY}) {
        const wxImage image = zvkDecodeImage(bytes.data(), bytes.size(), type);
        ASSERT_TRUE(image.IsOk()) << type;
        EXPECT_EQ(image.GetSize(), wxSize(3, 2));
        EXPECT_EQ(image.GetRed(0, 0), 200);
        ASSERT_TRUE(image.HasAlpha());
        EXPECT_EQ(image.GetAlpha(1, 1), 128);
    }
}

TEST(Pictures, DamagedOrForeignBytesGiveAnEmptyImage)
{
    std::vector<unsigned char> bytes = pngWithAlpha();
    EXPECT_FALSE(zvkDecodeImage(bytes.data(), bytes.size(), wxBITMAP_TYPE_JPEG).IsOk());
    EXPECT_FALSE(zvkDecodeImage(bytes.data(), 0, wxBITMAP_TYPE_PNG).IsOk());
    EXPECT_FALSE(zvkDecodeImage(nullptr, 10, wxBITMAP_TYPE_PNG).IsOk());
    // The first half still starts with the PNG signature, so a check of the header would accept
    // it; the decoding itself has to notice the missing end.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(zvkDecodeImage(bytes.data(), bytes.size(), wxBITMAP_TYPE_PNG).IsOk());
}

TEST(Pictures, MissingResourcesGiveEmptyPictures)
{
    for (wxBitmapType type : {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_BMP_RESOURCE, wxBITMAP_TYPE_ICO, wxBITMAP_TYPE_PNG,
                              wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_XPM}) {
        EXPECT_FALSE(zvkLoadImage("NO_SUCH_PICTURE", type).IsOk()) << type;
        EXPECT_FALSE(zvkLoadBitmap("NO_SUCH_PICTURE", type).IsOk()) << type;
    }
    EXPECT_FALSE(zvkLoadMaskedBitmap("NO_SUCH_PICTURE", wxBITMAP_TYPE_PNG, *wxWHITE).IsOk());
    // Dictionaries are resources too, but no picture type reaches them.
    EXPECT_FALSE(zvkLoadImage("TR_UTILS", wxBITMAP_TYPE_ANY).IsOk());
    EXPECT_FALSE(zvkLoadImage("TR_UTILS", wxBITMAP_TYPE_PNG, "other.so").IsOk());
}
