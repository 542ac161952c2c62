/*
 * Writes one-frame AVI files with chosen stream formats, opens them with zvkAVIFile and compares
 * what comes back byte by byte. The format tests go through firstFrame, which returns the header,
 * the masks or colour table and the pixels as one string, so that a wrong length in one part also
 * shifts the next. Timing is checked on the getters alone, so there the stream header may count
 * more frames than the file stores.
 */
#include "imaging/dib_bytes.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_support.h"
#include "tests/media/avi_test_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace std::string_literals;

namespace {

constexpr std::uint32_t greyCode = 0x30303859; // 'Y800'
constexpr std::uint32_t greyName = 0x59455247; // 'GREY'

// The first frame of a one-frame video of the format with the given stored
// frame.
std::string firstFrame(const std::string& format, const std::string& stored)
{
    TempDir dir;
    zvkAVIFile reader;
    // A refused file comes back as twelve characters, fewer than a 40-byte header, so the size
    // assertions in the tests stop them before field could read past the end.
    if (!reader.SetFile(writeVideo(dir, "video.avi", aviFile({.format = format, .frames = {stored}}))))
        return "(not opened)";
    return frameBytesFrom(reader.GetFrame(0), 0);
}

std::uint32_t field(const std::string& bytes, std::size_t offset)
{
    return zvkLoadU32(reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset);
}

// Turns red, green, blue triples into the four-byte entries of a DIB, blue first: {1, 2, 3}
// becomes 3, 2, 1, 0. Entries behind the given colours stay zero, which is black. entries must be
// at least colours.size(), since the loop writes one entry per colour.
std::string colourTable(const std::vector<std::array<std::uint8_t, 3>>& colours, std::size_t entries)
{
    std::string table(4 * entries, '\0');
    for (std::size_t i = 0; i < colours.size(); ++i) {
        table[4 * i] = static_cast<char>(colours[i][2]);
        table[4 * i + 1] = static_cast<char>(colours[i][1]);
        table[4 * i + 2] = static_cast<char>(colours[i][0]);
    }
    return table;
}

// A version 4 header: the 40-byte header with its size raised to 108 and 68
// more bytes (the masks first), then the colour table.
std::string longHeaderFormat(TestDib dib, const std::string& masks)
{
    dib.headerSize = 108;
    const std::string bytes = packedDib(dib);
    // Twelve bytes of masks leave 56 of filler: 40 + 12 + 56 = 108. The filler is not zero, so a
    // colour table taken from right behind byte 40 would show 0x55 instead of the colours. masks
    // may have 68 bytes at most, or the unsigned subtraction wraps.
    return bytes.substr(0, 40) + masks + std::string(68 - masks.size(), '\x55') + bytes.substr(40);
}

} // namespace

TEST(AviFormat, FramesStartWithAWholeFortyByteHeader)
{
    const auto sixteen = patternColors(16);
    const auto two = patternColors(2);
    // The s suffix keeps the zero bytes; without it the string would end before its first byte.
    const std::string masks565 = "\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00"s;
    const struct {
        const char* name;
        std::string format;
        std::size_t frameSize;
        // The header the frames begin with: info header fields checked
        // below, then masks or colour table.
        std::uint32_t colorsUsed;
        std::string behindHeader;
    } cases[] = {
        {"8 bits, 16 colours: the table is filled up to 256 with black",
         packedDib({.bitCount = 8, .colorsUsed = 16, .colors = sixteen}), 4, 256, colourTable(sixteen, 256)},
        {"8 bits, all colours", packedDib({.bitCount = 8, .colors = patternColors(256)}), 4, 0,
         colourTable(patternColors(256), 256)},
        {"4 bits, 2 colours", packedDib({.width = 3, .bitCount = 4, .colorsUsed = 2, .colors = two}), 4, 16,
         colourTable(two, 16)},
        {"1 bit", packedDib({.width = 33, .height = -1, .bitCount = 1, .colors = two}), 8, 0, colourTable(two, 2)},
        {"16 bits", packedDib({.width = 2, .bitCount = 16}), 4, 0, ""},
        {"16-bit bit fields",
         packedDib({.width = 2, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x1F}}), 4, 0, masks565},
        {"32 bits", packedDib({.bitCount = 32}), 4, 0, ""},
        {"version 4 header, 16 colours", longHeaderFormat({.bitCount = 8, .colorsUsed = 16, .colors = sixteen}, ""), 4,
         256, colourTable(sixteen, 256)},
        {"version 4 header, bit fields", longHeaderFormat({.width = 2, .bitCount = 16, .compression = 3}, masks565), 4,
         0, masks565},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // frameSize counts rows padded to four bytes: 33 pixels of 1 bit need 5 bytes and take 8.
        const std::string stored = frameBytes(c.frameSize, 7);
        const std::string frame = firstFrame(c.format, stored);
        ASSERT_EQ(frame.size(), 40 + c.behindHeader.size() + stored.size());
        EXPECT_EQ(field(frame, 0), 40u);
        // Bytes 4 to 31 run from the width to the vertical resolution and must pass through
        // unchanged.
        EXPECT_EQ(frame.substr(4, 28), c.format.substr(4, 28));
        // A count of zero stays, as it already means a full table, while a short one is raised
        // with the table: 16 colours at 8 bits become 256, 2 colours at 4 bits become 16.
        EXPECT_EQ(field(frame, 32), c.colorsUsed);
        EXPECT_EQ(frame.substr(40, c.behindHeader.size()), c.behindHeader);
        EXPECT_EQ(frame.substr(40 + c.behindHeader.size()), stored);
    }
}

TEST(AviFormat, GreyFramesBecomeTwentyFourBitRows)
{
    // 3 by 3 grey pixels, top line first, unpadded: 9 bytes, an odd chunk.
    const std::string stored = "\x01\x02\x03\x04\x05\x06\x07\x08\x09";
    // Each grey value is repeated for blue, green and red; three pixels give 9 bytes, padded with
    // zeros to 12.
    auto row = [](char a, char b, char c) { return std::string{a, a, a, b, b, b, c, c, c, '\0', '\0', '\0'}; };
    const std::string topFirst = row(1, 2, 3) + row(4, 5, 6) + row(7, 8, 9);
    const std::string bottomFirst = row(7, 8, 9) + row(4, 5, 6) + row(1, 2, 3);
    // The stored rows run from the top whatever the sign of the height, but the frame has to obey
    // the sign, so a height of 3 turns the rows over and -3 keeps their order.
    const struct {
        std::uint32_t code;
        std::int32_t height;
        std::string rows;
    } cases[] = {{greyCode, 3, bottomFirst}, {greyName, 3, bottomFirst}, {greyCode, -3, topFirst}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const std::string format = packedDib(
            {.width = 3, .height = c.height, .bitCount = 8, .compression = c.code, .xPixelsPerMeter = 99});
        const std::string frame = firstFrame(format, stored);
        ASSERT_EQ(frame.size(), 40u + 36u);
        EXPECT_EQ(field(frame, 0), 40u);
        EXPECT_EQ(static_cast<std::int32_t>(field(frame, 8)), c.height);
        EXPECT_EQ(frame[14], 24);
        // Compression, image size, colours used and important colours: the grey code must not
        // survive, because the rows are now plain 24-bit pixels.
        for (const std::size_t zero : {16, 20, 32, 36})
            EXPECT_EQ(field(frame, zero), 0u) << zero;
        EXPECT_EQ(field(frame, 24), 99u);
        EXPECT_EQ(frame.substr(40), c.rows);
    }
}

TEST(AviFormat, TimingComesFromTheStreamHeader)
{
    // The expected frame rates fit 1000 divided by the rounded period: 1000 / 34 gives 29,
    // although 2000 / 67 is 29.85, and 1000 / 33 gives 30.
    const struct {
        std::uint32_t length;
        std::uint32_t scale;
        std::uint32_t rate;
        std::int32_t duration;
        std::int32_t frameRate;
        std::int32_t framePeriod;
    } cases[] = {
        {25, 1, 25, 1000, 25, 40},
        {3, 1, 30, 100, 30, 33},
        // 33.37 ms.
        {1, 1001, 30000, 33, 30, 33},
        // 33.5 ms rounds up.
        {1, 67, 2000, 34, 29, 34},
        // length·scale·1000 needs more than 32 bits.
        {100000, 1000, 25000, 4000000, 25, 40},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string path = writeVideo(dir, "video.avi",
                                            aviFile({.format = packedDib({}),
                                                     .frames = {frameBytes(4, 0)},
                                                     .scale = c.scale,
                                                     .rate = c.rate,
                                                     .length = c.length}));
        // Room (sparse, behind the RIFF chunk) for a chunk header and an
        // index entry per frame counted, so that the file could hold them.
        std::filesystem::resize_file(path, std::max<std::uintmax_t>(std::filesystem::file_size(path), 24u * c.length));
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(path));
        EXPECT_EQ(reader.GetFrameCount(), static_cast<std::int32_t>(c.length));
        EXPECT_EQ(reader.GetDuration(), c.duration);
        EXPECT_EQ(reader.GetFrameRate(), c.frameRate);
        EXPECT_EQ(reader.GetFramePeriod(), c.framePeriod);
    }
}
