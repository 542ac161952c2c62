/*
 * Feeds zvkAVIFile input that it must refuse or survive: malformed headers, paths that are no
 * regular file, oversized frames and videos cut off at every length. The helpers assemble AVI
 * bytes in memory, the tests write them to a temporary folder, and SetFile decides whether the
 * reader takes them. A refusal has to leave the reader as if no file had ever been set, which
 * expectEmpty checks. Where a file is accepted, Acquire and Release bracket the reading of its
 * frames.
 */
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_support.h"
#include "tests/media/avi_test_writer.h"
#include "tools/encoded_videos/encoded_avi.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Two frames of frameSize bytes under the given format, so a case can spoil the format alone and
// leave the rest of the file well formed.
std::string video(const std::string& format, std::size_t frameSize = 4)
{
    return aviFile({.format = format, .frames = {frameBytes(frameSize, 1), frameBytes(frameSize, 2)}});
}

// Only one frame is stored, whatever length claims. A video lasts length * scale / rate seconds,
// so these three numbers alone reach the limits on count, duration and frame rate.
std::string timedVideo(std::uint32_t length, std::uint32_t scale, std::uint32_t rate)
{
    return aviFile(
        {.format = packedDib({}), .frames = {frameBytes(4, 1)}, .scale = scale, .rate = rate, .length = length});
}

// Both arguments are finished chunks laid end to end; an empty format leaves the stream without
// its "strf" chunk.
std::string streamList(const std::string& header, const std::string& format)
{
    return riffList("strl", header + format);
}

// Puts the stream lists in as they are, so that a case can leave out or shorten chunks.
std::string aviWithStreams(const std::string& streams)
{
    return riffList("AVI ", riffList("hdrl", streams) + riffList("movi", riffChunk("00db", frameBytes(4, 0))), "RIFF");
}

// Looks at every value a caller could still read, so that nothing of a file set earlier shows
// through after a refusal.
void expectEmpty(const zvkAVIFile& reader)
{
    EXPECT_FALSE(reader.IsFileSet());
    EXPECT_EQ(reader.GetPath(), "");
    EXPECT_EQ(reader.GetFileName(), "");
    EXPECT_EQ(reader.GetFrameCount(), 0);
    EXPECT_EQ(reader.GetDuration(), 0);
    EXPECT_EQ(reader.GetFrameWidth(), 0);
    EXPECT_EQ(reader.GetFileSize(), 0u);
}

} // namespace

TEST(AviBadInput, FilesThatLieAreRefused)
{
    const std::string valid = video(packedDib({}));
    const std::string videoHeader = streamHeader("vids", 1, 25, 1);
    const std::string plainFormat = riffChunk("strf", packedDib({}));
    // Some cases sit right at a limit. 1064 bytes are a 40-byte header and 256 colours of 4 bytes;
    // 257 colours make 1068. 10000 x 10000 pixels of 3 bytes are 300000000 bytes, above the
    // 268435456 of 256 MiB. In the case beyond 32 bits, 0x7FFFFFFF rows of 0x7FFFFFFF four-byte
    // pixels come to 2^64 - 2^34 + 4 bytes, whose low 32 bits are 4: a size kept in 32 bits would
    // match the 4-byte frames stored.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"not RIFF", "RIFX" + valid.substr(4)},
        {"RIFF of another form", riffList("WAVE", valid.substr(12), "RIFF")},
        {"no header list", riffList("AVI ", riffList("movi", ""), "RIFF")},
        {"only an audio stream", aviWithStreams(streamList(streamHeader("auds", 1, 8000, 8000), plainFormat))},
        {"video stream header cut short",
         aviWithStreams(streamList(riffChunk("strh", "vids" + std::string(28, '\1')), plainFormat))},
        {"no stream format", aviWithStreams(streamList(videoHeader, ""))},
        {"stream format cut short",
         aviWithStreams(streamList(videoHeader, riffChunk("strf", packedDib({}).substr(0, 36))))},
        {"format longer than 1064 bytes", video(packedDib({.bitCount = 8, .colors = patternColors(257)}))},
        {"info header under 40 bytes", video(packedDib({.headerSize = 36}))},
        {"info header longer than the format", video(packedDib({.headerSize = 44}))},
        {"width 0", video(packedDib({.width = 0}))},
        {"negative width", video(packedDib({.width = -1}))},
        {"height 0", video(packedDib({.height = 0}))},
        {"257 colours of 8 bits", video(packedDib({.bitCount = 8, .colorsUsed = 257, .colors = patternColors(256)}))},
        {"17 colours of 4 bits", video(packedDib({.bitCount = 4, .colorsUsed = 17, .colors = patternColors(16)}))},
        {"12 bits per pixel", video(packedDib({.bitCount = 12}))},
        {"bit fields of 24 bits", video(packedDib({.compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}}))},
        {"bit fields without masks", video(packedDib({.width = 2, .bitCount = 16, .compression = 3}))},
        {"compression that no decoder knows", video(packedDib({.compression = 0x39525A51}))},
        {"compressed frames above 256 MiB as 24-bit rows",
         video(packedDib({.width = 10000, .height = 10000, .compression = 0x47504A4D}))},
        {"frame larger than the file", video(packedDib({.width = 1000, .height = 1000}))},
        {"frame larger than 32 bits", video(packedDib({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF, .bitCount = 32}))},
        {"no frames", timedVideo(0, 1, 25)},
        {"rate 0", timedVideo(1, 1, 0)},
        {"scale 0", timedVideo(1, 0, 25)},
        {"frame count beyond 32-bit integers", timedVideo(0x80000000, 1, 25)},
        {"duration beyond 32-bit integers", timedVideo(0x7FFFFFFF, 1, 1)},
        {"frame rate beyond 32-bit integers", timedVideo(0x7FFFFFFF, 1, 0xFFFFFFFF)},
        {"lists nested nine deep",
         aviFile({.format = packedDib({}), .frames = {frameBytes(4, 1)}, .index = TestIndex::None, .recordDepth = 8})},
    };
    TempDir dir;
    zvkAVIFile reader;
    // The reader must hold a good file first: the first refusal then has something to clear, and
    // it is shown that the unspoiled video does open. The same reader goes through all cases.
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "valid.avi", valid)));
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(reader.SetFile(writeVideo(dir, "bad.avi", bytes)));
        expectEmpty(reader);
        // With the file refused, holding it open must fail too, and asking for a frame must give
        // an empty one.
        EXPECT_FALSE(reader.Acquire());
        EXPECT_TRUE(reader.GetFrame(0).IsEmpty());
    }
}

TEST(AviBadInput, PathsThatNameNoFileAreRefused)
{
    TempDir dir;
    const fs::path pipe = dir / "pipe.avi";
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does. A reader that opened the path before checking what it is would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path :
         {std::string(), (dir / "missing.avi").string(), dir.path().string(), pipe.string()}) {
        SCOPED_TRACE(path);
        zvkAVIFile reader;
        EXPECT_FALSE(reader.SetFile(path));
        expectEmpty(reader);
    }
}

TEST(AviBadInput, FramesAboveTwoHundredFiftySixMebibytesAreRefused)
{
    // 4096 pixels of 24 bits: 12288 bytes a row; 21845 rows stay within
    // 256 MiB, 21846 do not. The file is made big enough (sparse) that only
    // the limit can refuse it.
    TempDir dir;
    // 21845 rows of 12288 bytes are 268431360 bytes, 4096 below the limit; one row more gives
    // 268443648, which is 8192 above it.
    const struct {
        std::int32_t height;
        bool opens;
    } cases[] = {{21845, true}, {21846, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const std::string path = writeVideo(dir, "large.avi",
                                            aviFile({.format = packedDib({.width = 4096, .height = c.height}),
                                                     .frames = {"x"}}));
        // 300 MiB is more than either frame needs, so the check against the file's size passes in
        // both cases.
        fs::resize_file(path, std::uint64_t{300} << 20);
        zvkAVIFile reader;
        EXPECT_EQ(reader.SetFile(path), c.opens);
    }
}

TEST(AviBadInput, EveryCutOfAVideoIsReadCleanly)
{
    TempDir dir;
    const std::string fixtures = std::string(ROSTRIX_SOURCE_DIR) + "/tests/media/fixtures/";
    // The videos differ in how their frames are found and read: two stored fixtures, one built
    // here without an index and with junk, nested records and an audio stream in front, and one
    // MPEG-4 video that goes through the decoder. In the built one, 3 pixels of 8 bits are padded
    // to rows of 4 bytes, so 2 rows make the 8 bytes of each frame.
    const std::string files[] = {
        readFileBytes(fixtures + "testsrc_pal8.avi"),
        readFileBytes(fixtures + "testsrc_gray.avi"),
        aviFile(
            {.format = packedDib({.width = 3, .height = 2, .bitCount = 8, .colorsUsed = 4, .colors = patternColors(4)}),
             .frames = {frameBytes(8, 1), frameBytes(8, 2), frameBytes(8, 3)},
             .index = TestIndex::None,
             .junk = true,
             .recordDepth = 2,
             .audioFirst = true}),
        encodeAvi({.encoder = "mpeg4",
                   .pixelFormat = "yuv420p",
                   .width = 16,
                   .height = 16,
                   .keyInterval = 3,
                   .bFrames = 1,
                   .indexRoom = 300},
                  glowFrames(16, 16, 5)),
    };
    for (const std::string& file : files) {
        zvkAVIFile reader;
        const std::string path = writeVideo(dir, "cut.avi", file);
        ASSERT_TRUE(reader.SetFile(path));
        // A set, because the check below asks only whether a frame is one of the whole video's,
        // not whether it stands at the same number.
        std::set<std::string> wholeFrames;
        for (int i = 0; i < reader.GetFrameCount(); ++i)
            wholeFrames.insert(frameBytesFrom(reader.GetFrame(i), 0));
        // Cut from the end, one byte at a time.
        for (std::size_t length = file.size(); length-- > 0;) {
            // Shortens the same file further each time. This works only downwards: growing a file
            // again would fill it with zeros instead of the bytes cut off.
            fs::resize_file(path, length);
            // Refusing a cut file is a valid outcome. Only a file that is accepted has to keep the
            // promises checked below.
            if (!reader.SetFile(path))
                continue;
            ASSERT_TRUE(reader.Acquire());
            // The count is asked again for each cut, since it may differ from that of the whole
            // video.
            for (int i = 0; i < reader.GetFrameCount(); ++i) {
                const zvkAVIFrame frame = reader.GetFrame(i);
                // A cut frame is never handed out.
                EXPECT_TRUE(frame.IsEmpty() || wholeFrames.contains(frameBytesFrom(frame, 0))) << length;
            }
            // Ends the hold before the next round shortens the file and sets it anew.
            reader.Release();
        }
    }
}
