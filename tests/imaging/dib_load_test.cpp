// Pictures built from packed DIBs of every accepted form, and the forms that
// are turned away.
#include "imaging/image.h"

#include "tests/imaging/bmp_test_writer.h"
#include "tests/imaging/image_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <tuple>

namespace {

// A pixel to check, with y counted from the top of the picture whatever the row order in the DIB.
struct Probe {
    int x;
    int y;
    Rgb color;
};

// The bit count here is the depth expected of the loaded image, not that of the DIB: 8-bit
// pictures stay at 8, while the 1, 4, 16 and 32-bit ones become 24.
struct LoadCase {
    const char* name;
    TestDib dib;
    int bitCount;
    std::vector<Probe> probes;
};

// The index goes into the 256-colour pattern even for pictures with a 16-colour table, so the
// short pattern has to equal the start of the long one.
Rgb entryColor(int index)
{
    const auto entry = patternColors(256)[static_cast<std::size_t>(index)];
    return {entry[0], entry[1], entry[2]};
}

const Rgb black{0, 0, 0};
const Rgb white{255, 255, 255};

// Rows are listed as stored, bottom row first unless the height is negative, so in the first case
// 0b10110000 is the row at y = 1. Pixel bytes run blue, green, red. The 16-bit cases share the
// bytes FF 7F, the value 0x7FFF. Plain, that is 31 in each five-bit channel, times 8 giving 248.
// Read as 5-6-5 it is 15, 63 and 31, giving 120, 252 and 248.
std::vector<LoadCase> loadCases()
{
    // clang-format off
    return {
        {"1 bit, black and white, most significant bit first",
         {.width = 10, .height = 2, .bitCount = 1, .colors = {{0, 0, 0}, {255, 255, 255}},
          .rows = {{0b10110000, 0b01000000}, {0xFF, 0xC0}}},
         24,
         {{0, 0, white}, {9, 0, white}, {0, 1, white}, {1, 1, black}, {3, 1, white}, {4, 1, black}, {8, 1, black},
          {9, 1, white}}},
        {"4 bits, 16 colours used, high nibble first",
         {.width = 3, .bitCount = 4, .colorsUsed = 16, .colors = patternColors(16), .rows = {{0x12, 0x30}}},
         24,
         {{0, 0, entryColor(1)}, {1, 0, entryColor(2)}, {2, 0, entryColor(3)}}},
        {"8 bits, full table",
         {.width = 2, .bitCount = 8, .colors = patternColors(256), .rows = {{200, 5}}},
         8,
         {{0, 0, entryColor(200)}, {1, 0, entryColor(5)}}},
        {"8 bits, 16 colours used",
         {.width = 2, .bitCount = 8, .colorsUsed = 16, .colors = patternColors(16), .rows = {{15, 0}}},
         8,
         {{0, 0, entryColor(15)}, {1, 0, entryColor(0)}}},
        {"16 bits plain",
         {.bitCount = 16, .rows = {{0xFF, 0x7F}}},
         24,
         {{0, 0, {248, 248, 248}}}},
        {"16 bits, 5-6-5 bit fields",
         {.bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .rows = {{0xFF, 0x7F}}},
         24,
         {{0, 0, {120, 252, 248}}}},
        {"24 bits, padded rows",
         {.width = 3, .height = 2, .bitCount = 24,
          .rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}}},
         24,
         {{0, 1, {3, 2, 1}}, {2, 1, {9, 8, 7}}, {0, 0, {12, 11, 10}}, {2, 0, {18, 17, 16}}}},
        {"32 bits plain",
         {.bitCount = 32, .rows = {{0x40, 0x80, 0xFF, 0x00}}},
         24,
         {{0, 0, {255, 128, 64}}}},
        {"32 bits, bit fields with red in the low byte",
         {.bitCount = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}, .rows = {{0x40, 0x80, 0xFF, 0x00}}},
         24,
         {{0, 0, {64, 128, 255}}}},
        {"24 bits top-down",
         {.width = 1, .height = -2, .bitCount = 24, .rows = {{1, 2, 3}, {4, 5, 6}}},
         24,
         {{0, 0, {3, 2, 1}}, {0, 1, {6, 5, 4}}}},
        {"16 bits top-down, 5-6-5 bit fields",
         {.width = 1, .height = -2, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {{0x00, 0xF8}, {0x1F, 0x00}}},
         24,
         {{0, 0, {248, 0, 0}}, {0, 1, {0, 0, 248}}}},
    };
    // clang-format on
}

// A YUV 4:2:0 frame: the luminance plane (lines of width bytes, each
// starting at a multiple of four) with pattern bytes, then the two chroma
// planes.
TestDib yuvFrame(std::uint32_t fourCC, int width, int height)
{
    // Rounds the width up to a multiple of four: 6 becomes 8, and 320 stays 320.
    const int lineStep = (width + 3) / 4 * 4;
    TestDib dib{.width = width,
                .height = height,
                .bitCount = 12,
                .compression = fourCC,
                .xPixelsPerMeter = 3780,
                .yPixelsPerMeter = 2835};
    // Both chroma planes together take half the bytes of the luminance plane. The fill value 0x80
    // is neutral chroma, and it also stays in the padding of the luminance lines, so a reader that
    // ignores the line step picks up wrong values.
    dib.planes.assign(static_cast<std::size_t>(lineStep * height + lineStep * height / 2), 0x80);
    for (int line = 0; line < height; ++line) {
        for (int x = 0; x < width; ++x)
            dib.planes[static_cast<std::size_t>(line * lineStep + x)] = static_cast<std::uint8_t>(x * 3 + line * 7);
    }
    return dib;
}

// The code's characters are stored low byte first: 0x59 is Y, 0x56 is V, then come 1 and 2.
const std::uint32_t yv12 = 0x32315659;
const std::uint32_t i420 = 0x30323449;

} // namespace

TEST(DibLoad, EveryAcceptedFormGivesItsColours)
{
    for (const LoadCase& c : loadCases()) {
        SCOPED_TRACE(c.name);
        const zvkImage image = imageFromPackedDib(packedDib(c.dib));
        ASSERT_FALSE(image.IsEmpty());
        EXPECT_EQ(image.GetWidth(), c.dib.width);
        // A negative height only says that the rows run from the top; the image reports its size
        // as positive.
        EXPECT_EQ(image.GetHeight(), std::abs(c.dib.height));
        EXPECT_EQ(image.GetBitCount(), c.bitCount);
        for (const Probe& p : c.probes)
            EXPECT_EQ(colorAt(image, p.x, p.y), p.color) << "at " << p.x << ", " << p.y;
    }
}

TEST(DibLoad, CopiedHeaderDescribesTheRecord)
{
    // A short colour table: the record keeps a full one with the pixels
    // behind it, and its header says so.
    const TestDib shortTable{.width = 2,
                             .bitCount = 8,
                             .colorsUsed = 16,
                             .colors = patternColors(16),
                             .rows = {{15, 0}}};
    const zvkImage image = imageFromPackedDib(packedDib(shortTable));
    const std::uint8_t* dib = image.GetDIB();
    ASSERT_NE(dib, nullptr);
    // Joins the three low bytes of a little-endian field, which is enough for the small values
    // checked here and keeps the shifts clear of the sign bit.
    const auto u32 = [dib](int offset) { return dib[offset] | dib[offset + 1] << 8 | dib[offset + 2] << 16; };
    // Offsets 32 and 36 hold the number of colours used and the number of important ones; the
    // source said 16 for the first.
    EXPECT_EQ(u32(32), 256);
    EXPECT_EQ(u32(36), 256);
    // The pixels start after the 40-byte header and 256 entries of four bytes, at 1064, and not
    // after the 16 entries supplied.
    EXPECT_EQ(image.GetBits() - dib, 40 + 4 * 256);

    // Top-down rows are stored bottom-up, and the header is positive.
    const zvkImage turned = imageFromPackedDib(packedDib({.height = -2, .rows = {{1, 2, 3}, {4, 5, 6}}}));
    // The height is at offset 8. Its top byte, at offset 11, would be 0xFF if the -2 had been
    // kept.
    EXPECT_EQ(turned.GetDIB()[8], 2);
    EXPECT_EQ(turned.GetDIB()[11], 0);
}

TEST(DibLoad, PlanarFrameGivesItsLuminanceAsGrey)
{
    // The second frame covers what the first does not: lines with two bytes of padding and an odd
    // height.
    for (const auto& [fourCC, width, height] : {std::tuple{yv12, 320, 240}, std::tuple{i420, 6, 3}}) {
        SCOPED_TRACE(width);
        const TestDib frame = yuvFrame(fourCC, width, height);
        const zvkImage image = imageFromPackedDib(packedDib(frame));
        ASSERT_FALSE(image.IsEmpty());
        EXPECT_EQ(image.GetBitCount(), 8);
        EXPECT_EQ(image.GetWidth(), width);
        EXPECT_EQ(image.GetHeight(), height);
        EXPECT_TRUE(image.IsGreyScale());
        const int lineStep = (width + 3) / 4 * 4;
        for (int line = 0; line < height; ++line) {
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(image.GetGreyValue(x, line), frame.planes[static_cast<std::size_t>(line * lineStep + x)])
                    << x << ", " << line;
        }
        const std::uint8_t* dib = image.GetDIB();
        // The resolution fields at offsets 24 and 28 must survive the conversion. The two values
        // differ, so swapping them would be noticed, and both fit in two bytes.
        EXPECT_EQ(dib[24] | dib[25] << 8, 3780);
        EXPECT_EQ(dib[28] | dib[29] << 8, 2835);
    }
}

TEST(DibLoad, RejectedFormsLeaveTheImageEmpty)
{
    // Fills in two rows of six bytes, the size of two 24-bit pixels, unless the picture already
    // has rows.
    const auto withRows = [](TestDib dib) {
        if (dib.rows.empty())
            dib.rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
        return dib;
    };
    // One way to spoil the valid picture: the change edits a copy of its description before
    // packing, and the cut shortens the packed bytes afterwards.
    struct RejectCase {
        const char* name;
        std::function<void(TestDib&)> change;
        // Bytes taken off the end of the packed DIB.
        std::size_t cut = 0;
    };
    // The cases cover header sizes, dimensions, compressions, masks, colour tables and missing
    // bytes. The lowest 32-bit height is among them because it has no positive counterpart in 32
    // bits, so it cannot simply be turned round.
    const std::vector<RejectCase> cases = {
        {"core header", [](TestDib& d) { d.headerSize = 12; }},
        {"version 5 header", [](TestDib& d) { d.headerSize = 124; }},
        {"width 0", [](TestDib& d) { d.width = 0; }},
        {"negative width", [](TestDib& d) { d.width = -2; }},
        {"height 0", [](TestDib& d) { d.height = 0; }},
        {"bit count 0", [](TestDib& d) { d.bitCount = 0; }},
        {"bit count 33", [](TestDib& d) { d.bitCount = 33; }},
        {"run-length 8 bits",
         [](TestDib& d) {
             d.bitCount = 8;
             d.compression = 1;
             d.colors = patternColors(256);
         }},
        {"run-length 4 bits",
         [](TestDib& d) {
             d.bitCount = 4;
             d.compression = 2;
             d.colors = patternColors(16);
         }},
        {"JPEG", [](TestDib& d) { d.compression = 4; }},
        {"PNG", [](TestDib& d) { d.compression = 5; }},
        {"other video code", [](TestDib& d) { d.compression = 0x47504A4D; }},
        {"bit fields at 24 bits",
         [](TestDib& d) {
             d.compression = 3;
             d.masks = {0xFF0000, 0xFF00, 0xFF};
         }},
        {"bit fields at 8 bits",
         [](TestDib& d) {
             d.bitCount = 8;
             d.compression = 3;
             d.masks = {0xE0, 0x1C, 0x03};
             d.colors = patternColors(256);
         }},
        {"zero mask",
         [](TestDib& d) {
             d.bitCount = 16;
             d.compression = 3;
             d.masks = {0xF800, 0, 0x1F};
         }},
        {"3 colours used at 1 bit",
         [](TestDib& d) {
             d.bitCount = 1;
             // One bit can address two colours, so a table of three is refused, just as 257
             // entries are at 8 bits.
             d.colorsUsed = 3;
             d.colors = patternColors(3);
         }},
        {"257 colours used at 8 bits",
         [](TestDib& d) {
             d.bitCount = 8;
             d.colorsUsed = 257;
             d.colors = patternColors(257);
         }},
        {"colour table cut",
         [](TestDib& d) {
             d.bitCount = 8;
             d.colors = patternColors(256);
             d.rows = {{0}};
         },
         8},
        {"masks cut",
         [](TestDib& d) {
             // The masks take 12 bytes and the two padded rows 16, so cutting 26 leaves just 2
             // bytes of the masks.
             d.bitCount = 16;
             d.compression = 3;
             d.masks = {0xF800, 0x7E0, 0x1F};
         },
         26},
        {"rows cut", [](TestDib&) {}, 1},
        {"luma plane cut",
         [](TestDib& d) {
             d = yuvFrame(yv12, 4, 2);
             // A luminance plane of 4 by 2 needs 8 bytes, so this is one too few.
             d.planes.resize(7);
         }},
        {"top-down planar frame",
         [](TestDib& d) {
             d = yuvFrame(yv12, 4, 2);
             d.height = -2;
         }},
        {"rows too long for 32-bit sizes",
         [](TestDib& d) {
             // At four bytes a pixel, one row would need more than 8 billion bytes, beyond what 32
             // bits can count.
             d.width = std::numeric_limits<std::int32_t>::max();
             d.bitCount = 32;
         }},
        {"most negative height", [](TestDib& d) { d.height = std::numeric_limits<std::int32_t>::min(); }},
    };
    const TestDib valid = withRows({.width = 2, .height = 2, .bitCount = 24});
    // The unchanged picture has to load, or the rejections below would prove nothing about the
    // changes.
    ASSERT_FALSE(imageFromPackedDib(packedDib(valid)).IsEmpty());
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so changes do not add up.
        TestDib dib = valid;
        c.change(dib);
        std::string bytes = packedDib(dib);
        bytes.resize(bytes.size() - c.cut);
        // The image already holds a picture, so a refused load must also clear it rather than
        // leave the old one in place.
        zvkImage image = imageFromPackedDib(packedDib(valid));
        image.FromPackedDIB(bytes.data(), bytes.size(), false);
        EXPECT_TRUE(image.IsEmpty());
    }
    zvkImage image = imageFromPackedDib(packedDib(valid));
    image.FromPackedDIB(nullptr, 100, false);
    EXPECT_TRUE(image.IsEmpty());
}

TEST(DibLoad, EveryTruncationFailsCleanly)
{
    for (const LoadCase& c : loadCases()) {
        SCOPED_TRACE(c.name);
        const std::string bytes = packedDib(c.dib);
        // The lengths run up to one byte short of the whole, so even the padding after the last
        // row's pixels has to be present.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            ASSERT_TRUE(imageFromPackedDib(bytes.substr(0, length)).IsEmpty()) << length;
    }
}

TEST(DibLoad, CreateTakesHeaderAndBitsApart)
{
    const std::string bytes = packedDib(
        {.width = 2, .bitCount = 8, .colorsUsed = 16, .colors = patternColors(16), .rows = {{15, 0}}});
    const auto* header = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The header block is the 40 bytes plus the 16 table entries actually supplied, 104 in all.
    const std::size_t headerLength = 40 + 4 * 16;
    // The pixels are copied to a buffer of their own, so the load cannot depend on their following
    // the header in memory.
    const std::vector<std::uint8_t> bits(bytes.begin() + headerLength, bytes.end());

    zvkImage image;
    image.Create({header, headerLength}, bits, false);
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(colorAt(image, 0, 0), entryColor(15));

    // One byte less leaves the last table entry incomplete. The image was filled just before, so
    // this also checks that it is emptied.
    image.Create({header, headerLength - 1}, bits, false);
    EXPECT_TRUE(image.IsEmpty());
    image.Create({header, headerLength}, {bits.data(), bits.size() - 1}, false);
    EXPECT_TRUE(image.IsEmpty());
}
