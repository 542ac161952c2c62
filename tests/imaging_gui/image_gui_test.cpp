// Pictures on the toolkit's device contexts, bitmaps and clipboard.
#include "imaging/image.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

// A 24-bit picture whose pixel (x, y from the top) has its own colour.
zvkImage numbered(int width, int height)
{
    zvkImage image;
    image.Create(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // GetRowPointer counts rows from the bottom, so the top row, y = 0, of a picture two rows
        // high is row 1.
        std::uint8_t* row = image.GetRowPointer(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // The bytes of a pixel stand in the order blue, green, red.
            row[3 * x] = static_cast<std::uint8_t>(40 * x + 20);
            row[3 * x + 1] = static_cast<std::uint8_t>(60 * y + 30);
            row[3 * x + 2] = static_cast<std::uint8_t>(200 - 30 * x);
        }
    }
    return image;
}

// The same formulas as in numbered(), in wxColour's order of red, green, blue; the two must change
// together. Pixel (2, 1) gives (140, 90, 100).
wxColour colourOf(int x, int y)
{
    return wxColour(static_cast<unsigned char>(200 - 30 * x), static_cast<unsigned char>(60 * y + 30),
                    static_cast<unsigned char>(40 * x + 20));
}

// The channels that numbered() makes for the small pictures here are multiples of ten, so this
// colour can't be mistaken for a picture pixel.
const wxColour background(1, 2, 3);

// Draws into a fresh 24 x 24 canvas of the background colour and gives back
// what the canvas holds.
wxImage drawn(const zvkImage& image, int x, int y, int width, int height)
{
    wxBitmap canvas(24, 24, 24);
    {
        // The device context lives in its own block because the bitmap must be released from it
        // before ConvertToImage reads the pixels.
        wxMemoryDC dc(canvas);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        image.Draw(dc, x, y, width, height, true, false);
    }
    return canvas.ConvertToImage();
}

wxColour at(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

} // namespace

TEST(ImageDraw, OwnSizeAndStretched)
{
    const zvkImage image = numbered(3, 2);
    // A side of -1 stands for the picture's own size, so all four sizes must give the same 3 x 2
    // pixels.
    for (const wxSize& size : {wxSize(-1, -1), wxSize(3, -1), wxSize(-1, 2), wxSize(3, 2)}) {
        SCOPED_TRACE(size.x);
        const wxImage canvas = drawn(image, 2, 5, size.x, size.y);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(at(canvas, 2 + x, 5 + y), colourOf(x, y)) << x << ", " << y;
        }
        // The picture covers columns 2 to 4 and rows 5 and 6, so these three points lie just
        // outside its left, right and lower edges.
        EXPECT_EQ(at(canvas, 1, 5), background);
        EXPECT_EQ(at(canvas, 5, 5), background);
        EXPECT_EQ(at(canvas, 2, 7), background);
    }

    // At twice the size each pixel becomes a 2 x 2 block of its exact colour, with no blending:
    // canvas column 13 is x = 3 and shows source column 3 / 2 = 1.
    const wxImage doubled = drawn(image, 10, 10, 6, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(at(doubled, 10 + x, 10 + y), colourOf(x / 2, y / 2)) << x << ", " << y;
    }
    EXPECT_EQ(at(doubled, 16, 10), background);
    EXPECT_EQ(at(doubled, 10, 14), background);

    // An empty picture leaves the canvas alone, and so does a width of 0, which unlike -1 does not
    // mean the own size.
    EXPECT_EQ(at(drawn(zvkImage(), 0, 0, -1, -1), 0, 0), background);
    EXPECT_EQ(at(drawn(image, 0, 0, 0, 2), 0, 0), background);
}

TEST(ImageDraw, ChangedTableOrPixelsShowAtTheNextDraw)
{
    zvkImage image;
    image.Create(2, 1, 8);
    image.GetBits()[1] = 1;
    const wxColour firstGreen(0, 128, 0);
    // These draws come before the changes on purpose: a bitmap kept from them and wrongly used
    // again would show the old colours below.
    EXPECT_EQ(at(drawn(image, 0, 0, 2, 1), 0, 0), wxColour(0, 0, 0));
    EXPECT_EQ(at(drawn(image, 0, 0, 2, 1), 1, 0), wxColour(128, 0, 0));

    std::uint8_t* table = image.GetColorTable();
    // A table entry takes four bytes, blue first, so bytes 4 to 6 are the blue, green and red of
    // entry 1.
    table[4] = 0;
    table[5] = 128;
    table[6] = 0;
    EXPECT_EQ(at(drawn(image, 0, 0, 2, 1), 1, 0), firstGreen);

    image.GetBits()[0] = 1;
    EXPECT_EQ(at(drawn(image, 0, 0, 2, 1), 0, 0), firstGreen);

    // Drawn again unchanged at the same size, the kept bitmap is used.
    zvkImageData* record = image.AcquireData();
    // wxBitmap shares its data by reference, so the same data pointer after another draw means
    // that the bitmap was not built anew.
    const wxObjectRefData* kept = record->drawnBitmap.GetRefData();
    drawn(image, 5, 5, 2, 1);
    EXPECT_EQ(record->drawnBitmap.GetRefData(), kept);
    // Gives back the reference taken by AcquireData, after the last use of the record.
    zvkImageData::Release(record);

    // The same picture at another size, then at the first again.
    EXPECT_EQ(at(drawn(image, 0, 0, 4, 1), 3, 0), firstGreen);
    EXPECT_EQ(at(drawn(image, 0, 0, -1, -1), 0, 0), firstGreen);
}

TEST(ImageBitmap, ToAndFromTheToolkitsBitmaps)
{
    const zvkImage image = numbered(3, 2);
    const wxBitmap bitmap = image.CreateHBITMAP();
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 3);
    EXPECT_EQ(bitmap.GetHeight(), 2);
    const wxImage pixels = bitmap.ConvertToImage();
    // The bottom right pixel has a colour of its own, so a flipped picture or swapped channels
    // would fail here.
    EXPECT_EQ(at(pixels, 2, 1), colourOf(2, 1));

    zvkImage back(bitmap);
    ASSERT_EQ(back.GetBitCount(), 24);
    // Compares stored bytes, not colours, so the row order and the byte order have to survive the
    // way through the toolkit as well.
    EXPECT_TRUE(std::equal(back.GetBits(), back.GetBits() + 16, image.GetBits()));

    zvkImage grey;
    grey.Create(1, 1, 8);
    grey.ConvertToGrey();
    grey.MakeUnique();
    // With the grey table, index 77 stands for the colour (77, 77, 77).
    grey.GetBits()[0] = 77;
    EXPECT_EQ(at(grey.CreateHBITMAP().ConvertToImage(), 0, 0), wxColour(77, 77, 77));

    // The picture held pixels until now; an invalid bitmap must empty it and not leave the old
    // ones.
    back.FromWxBitmap(wxBitmap());
    EXPECT_TRUE(back.IsEmpty());
    EXPECT_FALSE(zvkImage().CreateHBITMAP().IsOk());
}

TEST(ImageClipboard, HoldsTheBitmapAndTheBmpFile)
{
    TempDir dir;
    const zvkImage image = numbered(3, 2);
    ASSERT_TRUE(image.SaveToFile((dir / "copy.bmp").string()));
    ASSERT_TRUE(image.CopyToClipboard());

    wxClipboardLocker clipboard;
    // The locker offers only operator!, so the double negation is what turns it into a bool.
    ASSERT_TRUE(!!clipboard);
    wxCustomDataObject file(wxDataFormat("image/bmp"));
    ASSERT_TRUE(wxTheClipboard->GetData(file));
    // The length is passed along because BMP data contains zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(std::string(static_cast<const char*>(file.GetData()), file.GetSize()), readFileBytes(dir / "copy.bmp"));

    wxBitmapDataObject bitmap;
    ASSERT_TRUE(wxTheClipboard->GetData(bitmap));
    EXPECT_EQ(at(bitmap.GetBitmap().ConvertToImage(), 1, 1), colourOf(1, 1));

    EXPECT_FALSE(zvkImage().CopyToClipboard());
}
