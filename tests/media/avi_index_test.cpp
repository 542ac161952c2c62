// The frame index is read once; finding a readable frame looks it up in
// memory and reads the file only for the frame it tries.
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_support.h"
#include "tests/media/avi_test_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// count frames of one 24-bit pixel; frame i starts with byte i % 256.
TestAvi onePixelFrames(int count)
{
    TestAvi avi{.format = packedDib({})};
    for (int i = 0; i < count; ++i)
        avi.frames.push_back(frameBytes(4, static_cast<std::uint8_t>(i)));
    return avi;
}

// The first byte of the frame handed out for index, -1 for none.
int frameMark(zvkAVIFile& reader, int index)
{
    const zvkAVIFrame frame = reader.GetFrame(index);
    return frame.IsEmpty() ? -1 : frame.GetData()[40];
}

} // namespace

TEST(AviIndex, AFrameCountTheFileCannotHoldIsRefused)
{
    // Every frame takes at least a chunk header (8 bytes) and, in a file
    // with an index, an index entry (16 bytes).
    TempDir dir;
    for (const TestIndex index : {TestIndex::Relative, TestIndex::None}) {
        TestAvi avi = onePixelFrames(3);
        avi.index = index;
        const std::size_t size = aviFile(avi).size();
        const std::uint32_t most = static_cast<std::uint32_t>(size / (index == TestIndex::None ? 8 : 24));
        const struct {
            std::uint32_t length;
            bool opens;
        } cases[] = {{most, true}, {most + 1, false}, {1000000, false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (index == TestIndex::None ? "no index, " : "index, ") << c.length);
            avi.length = c.length;
            zvkAVIFile reader;
            EXPECT_EQ(reader.SetFile(writeVideo(dir, "video.avi", aviFile(avi))), c.opens);
            EXPECT_EQ(reader.GetFrameCount(), c.opens ? static_cast<std::int32_t>(c.length) : 0);
        }
    }
}

TEST(AviIndex, FramesTheIndexShowsUnreadableAreNeverRead)
{
    // Only the last frame can be read; the index shows it of every other.
    constexpr int count = 2000;
    TestAvi wrongSize = onePixelFrames(count);
    for (int i = 0; i < count - 1; ++i)
        wrongSize.frames[i] = frameBytes(3, 0);
    // Entries that name the index itself, behind the frames' list.
    std::string outside = aviFile(onePixelFrames(count));
    const std::size_t index = outside.rfind("idx1");
    const std::size_t moviesType = outside.find("movi");
    for (int i = 0; i < count - 1; ++i) {
        const std::uint32_t offset = static_cast<std::uint32_t>(index - moviesType);
        std::memcpy(outside.data() + index + 8 + 16 * i + 8, &offset, 4);
    }
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"frames of the wrong size", aviFile(wrongSize)}, {"chunks outside the frames' list", outside}};
    TempDir dir;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", bytes)));
        int mark = -1;
        // The chunk header and the pixels of the frame handed out.
        EXPECT_LE(readCallsOf([&] { mark = frameMark(reader, 0); }), 2u);
        EXPECT_EQ(mark, (count - 1) % 256);
    }
}

TEST(AviIndex, AFrameFoundUnreadableIsReadOnlyOnce)
{
    // The index names a frame chunk where the file holds JUNK of the same
    // size, for every frame but the last.
    constexpr int count = 2000;
    std::string bytes = aviFile(onePixelFrames(count));
    const std::size_t index = bytes.rfind("idx1");
    for (std::size_t at = bytes.find("00db"); at < index; at = bytes.find("00db", at + 4)) {
        if (bytes.find("00db", at + 4) < index)
            bytes.replace(at, 4, "JUNK");
    }
    TempDir dir;
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", bytes)));
    // Every frame fetched in turn, as the frame extraction does: each chunk
    // header once, and the last frame's chunk header and pixels for every
    // fetch.
    std::vector<int> marks;
    EXPECT_LE(readCallsOf([&] {
                  for (int i = 0; i < count; ++i)
                      marks.push_back(frameMark(reader, i));
              }),
              3u * count);
    EXPECT_EQ(marks, std::vector<int>(count, (count - 1) % 256));
}
