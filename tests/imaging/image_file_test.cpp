// BMP files: writing, reading back with bytes behind the DIB, damaged files
// and failed saves.
#include "imaging/image.h"

#include "foundation/file.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/imaging/image_probe.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Keeps bytes behind the DIB, as images with attributes do.
class TrailerImage : public zvkImage {
public:
    // When saving, these are the bytes written behind the DIB; when loading, only their number
    // counts, as ReadAttributes reads that many.
    std::string trailer;
    std::string readBack;

    std::string GetAttributesText() const override { return trailer; }
    void ReadAttributes(zvkFile& file) override
    {
        // The buffer gets its full length first because Read fills it in place.
        readBack.assign(trailer.size(), '\0');
        // The size is made signed before it is negated; negating the unsigned value would give a
        // huge forward offset instead of a step back from the end.
        file.Seek(-static_cast<std::int64_t>(trailer.size()), zvkFile::FromEnd);
        file.Read(readBack.data(), readBack.size());
    }
};

// Counts what lies directly in the folder, so that a temporary file left by a failed save would
// show as one entry too many.
std::size_t entryCount(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string hexBytes(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Taking each byte as unsigned keeps values from 0x80 up from turning into negative indexes.
    // 0x4E gives the digits 4 and 14, hence "4E".
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

} // namespace

TEST(ImageFile, EightBitWidthThreeHasTheFormatsHeaders)
{
    TempDir dir;
    zvkImage image;
    image.Create(3, 2, 8);
    // One pixel is set at the start of the bottom row and one at the end of the top row, so
    // swapped rows or misplaced padding would show in the dump below.
    image.GetRowPointer(0)[0] = 7;
    image.GetRowPointer(1)[2] = 9;
    std::uint64_t size = 0;
    ASSERT_TRUE(image.SaveToFile((dir / "three.bmp").string(), &size));
    // 14 for the file header, 40 for the info header, 256 * 4 for the colour table and two rows of
    // 3 bytes padded to 4: 14 + 40 + 1024 + 8 = 1086.
    EXPECT_EQ(size, 1086u);

    const std::string bytes = readFileBytes(dir / "three.bmp");
    ASSERT_EQ(bytes.size(), 1086u);
    // Numbers are stored low byte first: 1086 is 0x043E and so appears as 3E 04.
    EXPECT_EQ(hexBytes(bytes.substr(0, 54)),
              "424D"     // BM
              "3E040000" // file size 1086
              "00000000" // reserved
              "36040000" // pixels at 1078
              "28000000" // info header size 40
              "03000000" // width
              "02000000" // height, bottom-up
              "0100"
              "0800"     // planes, bits per pixel
              "00000000" // plain pixels
              "08000000" // two rows of 4 bytes
              "00000000"
              "00000000"
              "00010000"
              "00010000"); // 256 colours
    EXPECT_EQ(hexBytes(bytes.substr(1078)),
              "07000000"
              "00000900");
}

TEST(ImageFile, RoundTripKeepsPixelsAndTheBytesBehind)
{
    TempDir dir;
    const std::string path = (dir / "round.bmp").string();
    TrailerImage saved;
    // The string holding the packed bytes lives only until this statement ends, while the image is
    // used long after. The length is the 40 header bytes plus two rows of 12.
    saved.FromPackedDIB(
        packedDib({.width = 3, .height = 2, .rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}}}).data(),
        40 + 24, false);
    ASSERT_FALSE(saved.IsEmpty());
    // The explicit length keeps the zero byte in the middle; without it the string would end after
    // "attributes", at 10 bytes instead of 18.
    saved.trailer = std::string("attributes\0trailer", 18);
    std::uint64_t size = 0;
    ASSERT_TRUE(saved.SaveToFile(path, &size));
    EXPECT_EQ(size, 14u + 40 + 24 + 18);
    EXPECT_EQ(fs::file_size(path), size);

    TrailerImage loaded;
    // The length has to be set before Load, since ReadAttributes takes the number of bytes to read
    // from it.
    loaded.trailer.resize(18);
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.readBack, saved.trailer);
    EXPECT_EQ(loaded.GetBitCount(), 24);
    EXPECT_TRUE(std::equal(loaded.GetBits(), loaded.GetBits() + 24, std::as_const(saved).GetBits()));

    // The size in the file header leaves out the bytes behind the DIB.
    EXPECT_EQ(readFileBytes(path).substr(2, 4), std::string("\x4E\0\0\0", 4));
}

TEST(ImageFile, ImageMagickFileLoads)
{
    // Made with ImageMagick 6.9:
    //   convert -size 5x3 xc:white -fill red -draw 'point 0,0' -fill lime -draw 'point 2,1'
    //           -fill blue -draw 'point 4,2' -type Palette BMP3:palette_5x3.bmp
    // which gives 4 bits per pixel with 16 colours used.
    const fs::path fixture = fs::path(ROSTRIX_SOURCE_DIR) / "tests/imaging/fixtures/palette_5x3.bmp";
    zvkImage image;
    ASSERT_TRUE(image.LoadFromFile(fixture.string()));
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 3);
    // The 4-bit indexes are resolved through the palette while loading, so the picture arrives
    // with 24 bits.
    EXPECT_EQ(image.GetBitCount(), 24);
    const Rgb white{255, 255, 255};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            Rgb expected = white;
            if (x == 0 && y == 0)
                expected = {255, 0, 0};
            else if (x == 2 && y == 1)
                expected = {0, 255, 0};
            else if (x == 4 && y == 2)
                expected = {0, 0, 255};
            EXPECT_EQ(colorAt(image, x, y), expected) << x << ", " << y;
        }
    }
}

TEST(ImageFile, DamagedFilesFailAndLeaveTheImageEmpty)
{
    TempDir dir;
    const std::string valid = bmpFile({.width = 10,
                                       .height = 2,
                                       .bitCount = 1,
                                       .colors = {{0, 0, 0}, {255, 255, 255}},
                                       .rows = {{0xB0, 0x40}, {0xFF, 0xC0}}});
    const std::string magick = readFileBytes(fs::path(ROSTRIX_SOURCE_DIR) / "tests/imaging/fixtures/palette_5x3.bmp");
    const fs::path path = dir / "damaged.bmp";
    zvkImage image;
    for (const std::string& file : {valid, magick}) {
        writeFileBytes(path, file);
        // The complete file has to load first; otherwise the failures below could have a cause
        // other than the missing bytes.
        ASSERT_TRUE(image.LoadFromFile(path.string()));
        // Every cut is tried, from an empty file to one lacking just its last byte. The first
        // attempt also has to drop the picture loaded above.
        for (std::size_t length = 0; length < file.size(); ++length) {
            writeFileBytes(path, file.substr(0, length));
            EXPECT_FALSE(image.LoadFromFile(path.string())) << length;
            EXPECT_TRUE(image.IsEmpty());
        }
    }

    std::string wrongSignature = valid;
    wrongSignature[1] = 'A';
    std::string coreHeader = valid;
    // Byte 14 follows the file header and is the low byte of the info header's size, which becomes
    // 12 instead of 40.
    coreHeader[14] = 12;
    for (const std::string& file : {wrongSignature, coreHeader}) {
        writeFileBytes(path, file);
        // A picture is put in before each attempt, so that the image being empty afterwards is the
        // work of the failed load.
        image.Create(1, 1, 8);
        EXPECT_FALSE(image.LoadFromFile(path.string()));
        EXPECT_TRUE(image.IsEmpty());
    }
    EXPECT_FALSE(image.LoadFromFile((dir / "missing.bmp").string()));
    EXPECT_FALSE(image.LoadFromFile(dir.path().string()));
}

TEST(ImageFile, FailedSaveLeavesTheOriginal)
{
    TempDir dir;
    const fs::path path = dir / "kept.bmp";
    const std::string original = bmpFile({.width = 2, .rows = {{1, 2, 3, 4, 5, 6}}});
    writeFileBytes(path, original);
    zvkImage image;
    // The pixels alone take 64 * 64 * 3 = 12288 bytes, far more than the limit of 1000 set below.
    image.Create(64, 64, 24);
    {
        // The inner block ends the life of the limit before the folder is examined.
        ScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(image.SaveToFile(path.string()));
    }
    EXPECT_EQ(readFileBytes(path), original);
    // The one entry is kept.bmp itself: the failed save leaves no partial file beside it.
    EXPECT_EQ(entryCount(dir.path()), 1u);

    // A folder that is not there has no free space: nothing is written, and
    // the size needed is still told.
    std::uint64_t size = 0;
    EXPECT_FALSE(image.SaveToFile((dir / "missing" / "new.bmp").string(), &size));
    EXPECT_EQ(size, 14u + 40 + 64 * 64 * 3);
    EXPECT_EQ(entryCount(dir.path()), 1u);

    const zvkImage empty;
    // Starting from 1 shows that the 0 is written by the call.
    size = 1;
    EXPECT_FALSE(empty.SaveToFile((dir / "empty.bmp").string(), &size));
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}
