/*
 * Builds AVI files whose chunks are laid out, nested, indexed or damaged in different ways and
 * checks which frame GetFrame hands out for an index. Each frame's pixels begin with its own
 * number, so the byte at offset 40, right behind the header, tells which frame was really read.
 * Frames are found either through the index or, where the file has none, from the chunks
 * themselves, and both ways have to give the same answers.
 */
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_support.h"
#include "tests/media/avi_test_writer.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

std::vector<std::string> frameSet(int count, std::size_t size)
{
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(frameBytes(size, static_cast<std::uint8_t>(i)));
    return frames;
}

// 1 by 1 pixel, 24 bits: four bytes a frame; frame i starts with byte i.
TestAvi onePixelVideo(int count)
{
    return {.format = packedDib({}), .frames = frameSet(count, 4)};
}

} // namespace

TEST(AviStructure, FramesAreFoundInEveryLayout)
{
    // 2 by 2 pixels, 24 bits, bottom line first: rows of 6 bytes padded to 8.
    const std::string format = packedDib({.width = 2, .height = 2});
    const std::vector<std::string> frames = frameSet(3, 16);
    // An index behind the RIFF chunk that would lead astray if it were read.
    const std::string strayIndex = riffChunk("idx1", "00db\0\0\0\0\x04\0\0\0\x10\0\0\0"s) + "QZR attributes";
    // A recordDepth of 7 makes eight levels because the movi list is one itself. In the trailer
    // case the stray index has a single entry for three frames, so a reader that used it would
    // find no entry for frames 1 and 2.
    const struct {
        const char* name;
        TestAvi avi;
    } cases[] = {
        {"plain chunks, index relative to movi", {.format = format, .frames = frames}},
        {"compressed-kind chunks, JUNK, odd pads, absolute index",
         {.format = format, .frames = frames, .frameKind = "dc", .index = TestIndex::Absolute, .junk = true}},
        {"records, relative index", {.format = format, .frames = frames, .recordDepth = 1}},
        {"nested records, absolute index",
         {.format = format, .frames = frames, .index = TestIndex::Absolute, .recordDepth = 3}},
        {"records and JUNK without index",
         {.format = format, .frames = frames, .index = TestIndex::None, .junk = true, .recordDepth = 2}},
        {"lists nested eight deep", {.format = format, .frames = frames, .index = TestIndex::None, .recordDepth = 7}},
        {"audio stream first", {.format = format, .frames = frames, .audioFirst = true}},
        {"audio stream first, absolute index",
         {.format = format, .frames = frames, .index = TestIndex::Absolute, .audioFirst = true}},
        {"audio stream first without index",
         {.format = format, .frames = frames, .index = TestIndex::None, .audioFirst = true}},
        {"trailer behind the RIFF chunk",
         {.format = format, .frames = frames, .index = TestIndex::None, .trailer = strayIndex}},
    };
    TempDir dir;
    for (const auto& [name, avi] : cases) {
        SCOPED_TRACE(name);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", aviFile(avi))));
        ASSERT_EQ(reader.GetFrameCount(), 3);
        EXPECT_EQ(reader.GetFrameWidth(), 2);
        EXPECT_EQ(reader.GetFrameHeight(), 2);
        for (int i = 0; i < 3; ++i) {
            const zvkAVIFrame frame = reader.GetFrame(i);
            ASSERT_EQ(frame.GetSize(), 40u + 16u);
            // A 24-bit format without a colour table is already a plain 40-byte header, so it
            // comes back unchanged.
            EXPECT_EQ(frameBytesFrom(frame, 0).substr(0, 40), format);
            EXPECT_EQ(frameBytesFrom(frame, 40), frames[i]) << i;
        }
    }
}

TEST(AviStructure, AnUnreadableFrameGivesWayToTheNearestReadableOne)
{
    // An earlier readable frame is taken before a later one: with only frame 10 bad, 9 is given
    // and not 11. The search goes forward only when nothing before is left, as with 0 to 10 bad,
    // which gives 11. An index outside the video, -1 or 20, gives no frame although all frames are
    // readable; it is not moved to the nearest end.
    const struct {
        int firstBad;
        int lastBad;
        int asked;
        // The first byte of the frame handed out, -1 for none.
        int given;
    } cases[] = {
        {10, 10, 10, 9}, {0, 10, 10, 11},  {0, 10, 0, 11},   {19, 19, 19, 18}, {5, 6, 4, 4},
        {0, 19, 7, -1},  {-1, -1, 20, -1}, {-1, -1, -1, -1}, {-1, -1, 0, 0},
    };
    TempDir dir;
    for (const TestIndex index : {TestIndex::Relative, TestIndex::None}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "bad " << c.firstBad << "-" << c.lastBad << ", asked " << c.asked);
            TestAvi avi = onePixelVideo(20);
            avi.index = index;
            // Three bytes are one short of the padded row of a single 24-bit pixel, which makes
            // the frame unreadable. A firstBad of -1 ends the loop at once and leaves all frames
            // good.
            for (int i = c.firstBad; i >= 0 && i <= c.lastBad; ++i)
                avi.frames[i] = frameBytes(3, static_cast<std::uint8_t>(i));
            zvkAVIFile reader;
            ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", aviFile(avi))));
            const zvkAVIFrame frame = reader.GetFrame(c.asked);
            if (c.given < 0) {
                EXPECT_TRUE(frame.IsEmpty());
                continue;
            }
            ASSERT_EQ(frame.GetSize(), 44u);
            EXPECT_EQ(frame.GetData()[40], c.given);
        }
    }
}

TEST(AviStructure, AnIndexEntryThatMissesItsChunkMakesTheFrameUnreadable)
{
    TempDir dir;
    std::string bytes = aviFile(onePixelVideo(20));
    // Frame 10's offset, two bytes into its chunk.
    const std::size_t offset = bytes.rfind("idx1") + 8 + 16 * 10 + 8;
    // The sum above skips the 8-byte chunk header, ten entries of 16 bytes, and the id and flags
    // of entry 10. Counted from movi, frame 10 lies at 4 + 10 * 12 = 124, so adding 2 gives 126
    // without a carry into the next byte.
    bytes[offset] = static_cast<char>(bytes[offset] + 2);
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", bytes)));
    EXPECT_EQ(reader.GetFrame(10).GetData()[40], 9);
    // Every entry has its own offset, so the damage to one does not reach the next.
    EXPECT_EQ(reader.GetFrame(11).GetData()[40], 11);
}

TEST(AviStructure, FramesBeyondTheIndexCannotBeRead)
{
    // The header counts five frames, the file has two.
    TestAvi avi = onePixelVideo(2);
    avi.length = 5;
    TempDir dir;
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", aviFile(avi))));
    EXPECT_EQ(reader.GetFrameCount(), 5);
    // Frames 2 to 4 have no index entry, so the search goes back from 4 to frame 1, the last one
    // stored, while the count still follows the header.
    EXPECT_EQ(reader.GetFrame(4).GetData()[40], 1);
}
