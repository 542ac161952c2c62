// Videos made by ffmpeg 5.1 from its test pattern, 13 by 7 pixels, 5 frames
// at 5 frames per second, one per pixel format FORMAT (pal8, bgr24, bgra,
// rgb555le, gray):
//   ffmpeg -f lavfi -i testsrc=size=13x7:rate=5 -frames:v 5 -c:v rawvideo -pix_fmt FORMAT
//          -fflags +bitexact -flags +bitexact -map_metadata -1 testsrc_FORMAT.avi
// bgr24 also with -flipped_raw_rgb 1, which marks its rows bottom line first.
// Beside each, the frames as ffmpeg decodes them, rows top line first and
// unpadded (pal8: each frame's indices, then its palette as blue, green, red,
// alpha; gray decoded to bgr24):
//   ffmpeg -i testsrc_FORMAT.avi -f rawvideo -pix_fmt FORMAT testsrc_FORMAT.raw
#include "imaging/image.h"
#include "media/avi_file.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path fixture(const std::string& name)
{
    return fs::path(ROSTRIX_SOURCE_DIR) / "tests/media/fixtures" / name;
}

struct Fixture {
    const char* format;
    int bitCount;
    std::size_t headerSize;
    int height;
    // Bytes of one pixel in the frames handed out and in the dump.
    int pixelBytes;
};

std::string frameRow(const zvkAVIFrame& frame, std::size_t headerSize, int y, std::size_t rowBytes)
{
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    const int height = static_cast<int>((frame.GetSize() - headerSize) / stride);
    std::int32_t headerHeight;
    std::memcpy(&headerHeight, frame.GetData() + 8, 4);
    const int stored = headerHeight > 0 ? height - 1 - y : y;
    return std::string(reinterpret_cast<const char*>(frame.GetData() + headerSize + stored * stride), rowBytes);
}

} // namespace

TEST(AviFixtures, FramesEqualWhatFfmpegDecodes)
{
    const Fixture fixtures[] = {
        {"pal8", 8, 1064, -7, 1},    {"bgr24", 24, 40, 7, 3}, {"bgra", 32, 40, -7, 4},
        {"rgb555le", 16, 40, -7, 2}, {"gray", 24, 40, 7, 3},
    };
    constexpr int width = 13;
    constexpr int height = 7;
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.format);
        const fs::path path = fixture(std::string("testsrc_") + f.format + ".avi");
        const std::string dump = readFileBytes(fixture(std::string("testsrc_") + f.format + ".raw"));
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(path.string()));
        EXPECT_EQ(reader.GetFrameCount(), 5);
        EXPECT_EQ(reader.GetDuration(), 1000);
        EXPECT_EQ(reader.GetFrameRate(), 5);
        EXPECT_EQ(reader.GetFramePeriod(), 200);
        EXPECT_EQ(reader.GetFrameWidth(), width);
        EXPECT_EQ(reader.GetFrameHeight(), f.height);
        EXPECT_EQ(reader.GetFileSize(), fs::file_size(path));

        const std::size_t rowBytes = static_cast<std::size_t>(width * f.pixelBytes);
        const std::size_t palette = f.bitCount == 8 ? 1024 : 0;
        const std::size_t dumpFrame = rowBytes * height + palette;
        ASSERT_EQ(dump.size(), 5 * dumpFrame);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const zvkAVIFrame frame = reader.GetFrame(i);
            ASSERT_FALSE(frame.IsEmpty());
            ASSERT_EQ(frame.GetSize(), f.headerSize + (rowBytes + 3) / 4 * 4 * height);
            const std::uint8_t* header = frame.GetData();
            EXPECT_EQ(header[0], 40);
            EXPECT_EQ(header[14], f.bitCount);
            for (int y = 0; y < height; ++y)
                EXPECT_EQ(frameRow(frame, f.headerSize, y, rowBytes),
                          dump.substr(i * dumpFrame + y * rowBytes, rowBytes))
                    << "row " << y;
            for (std::size_t entry = 0; entry < palette / 4; ++entry) {
                const std::size_t at = i * dumpFrame + rowBytes * height + 4 * entry;
                EXPECT_EQ(std::memcmp(header + 40 + 4 * entry, dump.data() + at, 3), 0) << "colour " << entry;
            }
            const zvkImage image(frame.GetData(), frame.GetSize());
            EXPECT_EQ(image.GetWidth(), width);
            EXPECT_EQ(image.GetHeight(), height);
        }
    }
}
