// Compressed videos, made at test time by libavcodec and libavformat from
// generated frames, read back through the decoder path.
#include "imaging/dib_bytes.h"
#include "tests/media/avi_test_support.h"
#include "tools/encoded_videos/encoded_avi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>

namespace {

std::string rowsOf(const zvkAVIFrame& frame, int width, int height)
{
    return frame.IsEmpty() ? std::string() : topDownRows(frame.GetData(), width, height);
}

// The index flags as key frames the chunks that flagged answers true for,
// given the chunk's number and whether the encoder made it a key frame.
template <typename Flagged>
std::string withKeyFlags(std::string bytes, Flagged flagged)
{
    const std::vector<ChunkPlace> chunks = frameChunks(bytes);
    for (std::size_t n = 0; n < chunks.size(); ++n) {
        char& flags = bytes[chunks[n].entry + 4];
        flags = static_cast<char>(flagged(n, (flags & 0x10) != 0) ? flags | 0x10 : flags & ~0x10);
    }
    return bytes;
}

// The index renamed to JUNK: the frames are found by walking "movi".
std::string withoutIndex(std::string bytes)
{
    bytes.replace(bytes.rfind("idx1"), 4, "JUNK");
    return bytes;
}

// Every frame of the video, fetched one after the other under one hold.
std::vector<std::string> framesInTurn(zvkAVIFile& reader, int width, int height)
{
    std::vector<std::string> frames;
    EXPECT_TRUE(reader.Acquire());
    for (int i = 0; i < reader.GetFrameCount(); ++i)
        frames.push_back(rowsOf(reader.GetFrame(i), width, height));
    reader.Release();
    return frames;
}

} // namespace

TEST(AviCompressed, LosslessCodecsGiveTheSourceFramesBack)
{
    // 34 pixels make rows of 102 bytes, padded to 104.
    const struct {
        const char* encoder;
        const char* pixelFormat;
    } cases[] = {
        {"ffv1", "bgr0"},
        {"huffyuv", "rgb24"},
        {"utvideo", "gbrp"},
        {"png", "rgb24"},
    };
    constexpr int width = 34;
    constexpr int height = 18;
    const RgbFrames source = glowFrames(width, height, 6);
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.encoder << " " << c.pixelFormat);
        const std::string bytes =
            encodeAvi({.encoder = c.encoder, .pixelFormat = c.pixelFormat, .width = width, .height = height}, source);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(writeVideo(dir, "lossless.avi", bytes)));
        EXPECT_EQ(reader.GetFrameCount(), 6);
        EXPECT_EQ(reader.GetFrameWidth(), width);
        EXPECT_EQ(reader.GetFrameHeight(), height);
        for (int i = 0; i < 6; ++i) {
            const zvkAVIFrame frame = reader.GetFrame(i);
            ASSERT_EQ(frame.GetSize(), 40u + 104u * height) << i;
            // A 24-bit header without colours, bottom line first.
            EXPECT_EQ(frame.GetData()[14], 24);
            EXPECT_EQ(zvkLoadU32(frame.GetData() + 16), 0u);
            EXPECT_EQ(zvkLoadU32(frame.GetData() + 8), static_cast<std::uint32_t>(height));
            EXPECT_TRUE(rowsOf(frame, width, height) == source[i]) << "frame " << i;
        }
    }
}

TEST(AviCompressed, LossyCodecsGiveEveryFrameInDisplayOrderFromAnyStart)
{
    constexpr int width = 64;
    constexpr int height = 48;
    constexpr int count = 30;
    const RgbFrames source = glowFrames(width, height, count);
    const EncodedAvi mjpeg{.encoder = "mjpeg", .pixelFormat = "yuvj420p"};
    const EncodedAvi mpeg4{.encoder = "mpeg4", .pixelFormat = "yuv420p", .bFrames = 2};
    const std::string bFrames = encodeAvi(mpeg4, source);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"MJPEG", encodeAvi(mjpeg, source)},
        {"MJPEG without index", withoutIndex(encodeAvi(mjpeg, source))},
        {"MJPEG with bytes behind the RIFF chunk", encodeAvi(mjpeg, source) + "QZR attributes"},
        {"MPEG-4 with B-frames", bFrames},
        {"MPEG-4 with B-frames in closed groups",
         encodeAvi({.encoder = "mpeg4", .pixelFormat = "yuv420p", .bFrames = 2, .closedGroups = true}, source)},
        {"MPEG-4 with B-frames, no key frame flagged",
         encodeAvi({.encoder = "mpeg4", .pixelFormat = "yuv420p", .bFrames = 2, .keyFlags = false}, source)},
        {"MPEG-4 with B-frames without index", withoutIndex(bFrames)},
        {"MPEG-4 without B-frames as XVID",
         encodeAvi({.encoder = "mpeg4", .pixelFormat = "yuv420p", .fourCC = "XVID"}, source)},
    };
    TempDir dir;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(writeVideo(dir, "lossy.avi", bytes)));
        ASSERT_EQ(reader.GetFrameCount(), count);
        const std::vector<std::string> inTurn = framesInTurn(reader, width, height);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const double own = psnr(source[i], inTurn[i]);
            EXPECT_GE(own, 30.0);
            // Nearer to its own source frame than to either neighbour's.
            if (i > 0) {
                EXPECT_GT(own, psnr(source[i - 1], inTurn[i]));
            }
            if (i + 1 < count) {
                EXPECT_GT(own, psnr(source[i + 1], inTurn[i]));
            }
        }
        // Backwards, and in a shuffled order, each from a fresh reader.
        std::vector<int> backwards(count);
        std::iota(backwards.rbegin(), backwards.rend(), 0);
        std::vector<int> shuffled(count);
        std::iota(shuffled.begin(), shuffled.end(), 0);
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
        for (const std::vector<int>& order : {backwards, shuffled}) {
            zvkAVIFile again;
            ASSERT_TRUE(again.SetFile(reader.GetPath()));
            ASSERT_TRUE(again.Acquire());
            for (const int i : order)
                EXPECT_TRUE(rowsOf(again.GetFrame(i), width, height) == inTurn[i]) << "frame " << i;
            again.Release();
        }
    }
}

TEST(AviCompressed, AFrameIsDecodedFromTheNearestKeyFrameAndTheNextCostsOnePacket)
{
    // Reading a packet takes two reads: its chunk header and its data.
    constexpr int count = 30;
    const RgbFrames source = glowFrames(64, 48, count);
    const struct {
        const char* name;
        EncodedAvi avi;
        // A frame that stands behind its key frame in both orders.
        int asked;
    } cases[] = {
        {"MJPEG", {.encoder = "mjpeg", .pixelFormat = "yuvj420p"}, 17},
        {"MPEG-4 with B-frames", {.encoder = "mpeg4", .pixelFormat = "yuv420p", .bFrames = 2}, 27},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = encodeAvi(c.avi, source);
        const std::vector<ChunkPlace> chunks = frameChunks(bytes);
        ASSERT_EQ(chunks.size(), static_cast<std::size_t>(count));
        int key = c.asked;
        while (key > 0 && (bytes[chunks[key].entry + 4] & 0x10) == 0)
            --key;
        ASSERT_GT(key, 0);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", bytes)));
        ASSERT_TRUE(reader.Acquire());
        // From the key frame to the frame, and the decoder's delay.
        EXPECT_LE(readCallsOf([&] { EXPECT_FALSE(reader.GetFrame(c.asked).IsEmpty()); }), 2u * (c.asked - key + 2));
        for (int i = c.asked + 1; i < count; ++i)
            EXPECT_LE(readCallsOf([&] { EXPECT_FALSE(reader.GetFrame(i).IsEmpty()); }), 2u) << "frame " << i;
        // The frame decoded last is handed out again as it is.
        EXPECT_EQ(readCallsOf([&] { EXPECT_FALSE(reader.GetFrame(count - 1).IsEmpty()); }), 0u);
        reader.Release();
    }
}

TEST(AviCompressed, EveryFrameIsTheOneOfADecodeInOrderWhicheverFramesTheIndexFlagsAndInAnyOrder)
{
    constexpr int width = 48;
    constexpr int height = 32;
    constexpr int count = 30;
    const RgbFrames source = glowFrames(width, height, count);
    const struct {
        const char* name;
        EncodedAvi avi;
    } videos[] = {
        {"B-frames",
         {.encoder = "mpeg4",
          .pixelFormat = "yuv420p",
          .width = width,
          .height = height,
          .keyInterval = 7,
          .bFrames = 2}},
        {"no B-frames",
         {.encoder = "mpeg4", .pixelFormat = "yuv420p", .width = width, .height = height, .keyInterval = 5}},
    };
    const struct {
        const char* name;
        std::function<bool(std::size_t chunk, bool key)> flagged;
    } indexes[] = {
        {"key frames flagged", [](std::size_t, bool key) { return key; }},
        {"no frame flagged", [](std::size_t, bool) { return false; }},
        {"every other key frame flagged", [](std::size_t chunk, bool key) { return key && chunk % 2 == 0; }},
        {"the wrong frames flagged", [](std::size_t chunk, bool key) { return !key && chunk % 4 == 1; }},
        {"every frame flagged", [](std::size_t, bool) { return true; }},
    };
    std::vector<int> forwards(count);
    std::iota(forwards.begin(), forwards.end(), 0);
    const std::vector<int> backwards(forwards.rbegin(), forwards.rend());
    std::vector<int> shuffled = forwards;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(9));
    TempDir dir;
    for (const auto& video : videos) {
        SCOPED_TRACE(video.name);
        const std::string encoded = encodeAvi(video.avi, source);
        // Read in order from the first chunk on, the decoder never starts
        // afresh: the frames of a decode in order.
        zvkAVIFile reference;
        ASSERT_TRUE(reference.SetFile(writeVideo(dir, "reference.avi", withKeyFlags(encoded, indexes[1].flagged))));
        const std::vector<std::string> inOrder = framesInTurn(reference, width, height);
        for (int i = 0; i < count; ++i)
            ASSERT_GE(psnr(source[i], inOrder[i]), 30.0) << "frame " << i;
        for (const auto& index : indexes) {
            SCOPED_TRACE(index.name);
            const std::string path = writeVideo(dir, "video.avi", withKeyFlags(encoded, index.flagged));
            // Each order from a fresh reader, held open; after a pass in
            // order; and with the file closed between frames, which ends
            // the decoder each time.
            const struct {
                const char* name;
                const std::vector<int>& order;
                bool passFirst;
                bool hold;
            } runs[] = {
                {"backwards", backwards, false, true},
                {"shuffled", shuffled, false, true},
                {"shuffled after a pass", shuffled, true, true},
                {"backwards after a pass, closed between frames", backwards, true, false},
            };
            for (const auto& run : runs) {
                SCOPED_TRACE(run.name);
                zvkAVIFile reader;
                ASSERT_TRUE(reader.SetFile(path));
                if (run.passFirst) {
                    ASSERT_EQ(framesInTurn(reader, width, height), inOrder);
                }
                if (run.hold) {
                    ASSERT_TRUE(reader.Acquire());
                }
                for (const int i : run.order)
                    EXPECT_TRUE(rowsOf(reader.GetFrame(i), width, height) == inOrder[i]) << "frame " << i;
                if (run.hold)
                    reader.Release();
            }
        }
    }
}

TEST(AviCompressed, AfterAPassKeyFramesThatTheIndexDoesNotFlagAreWhereDecodingStarts)
{
    // Reading a packet takes two reads: its chunk header and its data.
    constexpr int count = 60;
    constexpr int keyInterval = 6;
    const RgbFrames source = glowFrames(48, 32, count);
    const EncodedAvi cases[] = {
        {.encoder = "mpeg4",
         .pixelFormat = "yuv420p",
         .width = 48,
         .height = 32,
         .keyInterval = keyInterval,
         .bFrames = 2,
         .keyFlags = false},
        {.encoder = "mpeg4",
         .pixelFormat = "yuv420p",
         .width = 48,
         .height = 32,
         .keyInterval = keyInterval,
         .keyFlags = false},
    };
    TempDir dir;
    for (const EncodedAvi& avi : cases) {
        SCOPED_TRACE(avi.bFrames);
        zvkAVIFile reader;
        ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", encodeAvi(avi, source))));
        framesInTurn(reader, 48, 32);
        // What was learned stays while the file is closed.
        ASSERT_TRUE(reader.Acquire());
        for (int i = count - 1; i >= 0; --i) {
            // From the key frame before, which frames shown ahead of a key
            // frame need, to the frame and the decoder's delay.
            EXPECT_LE(readCallsOf([&] { EXPECT_FALSE(reader.GetFrame(i).IsEmpty()); }), 2u * (2 * keyInterval + 2))
                << "frame " << i;
        }
        reader.Release();
    }
}

TEST(AviCompressed, ADamagedPacketLosesOnlyItsFrames)
{
    constexpr int width = 64;
    constexpr int height = 48;
    constexpr int count = 30;
    const RgbFrames source = glowFrames(width, height, count);
    TempDir dir;

    // MJPEG: the damaged frame gives way to the one before it.
    std::string bytes = encodeAvi({.encoder = "mjpeg", .pixelFormat = "yuvj420p"}, source);
    const ChunkPlace damaged = frameChunks(bytes)[5];
    bytes.replace(damaged.data, damaged.size, std::string(damaged.size, '\0'));
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "mjpeg.avi", bytes)));
    const std::vector<std::string> frames = framesInTurn(reader, width, height);
    for (int i = 0; i < count; ++i)
        EXPECT_GE(psnr(source[i == 5 ? 4 : i], frames[i]), 30.0) << "frame " << i;

    // MPEG-4: whatever the damage does to its group, the frames from the
    // next key frame's own on decode as in the whole file, from any start
    // (the key frame stands two B-frames behind its chunk: those refer to
    // the damaged group).
    const std::string whole = encodeAvi({.encoder = "mpeg4", .pixelFormat = "yuv420p", .bFrames = 2}, source);
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "whole.avi", whole)));
    const std::vector<std::string> wholeFrames = framesInTurn(reader, width, height);
    bytes = whole;
    const std::vector<ChunkPlace> chunks = frameChunks(bytes);
    bytes.replace(chunks[4].data, chunks[4].size, std::string(chunks[4].size, '\x5A'));
    int nextKey = 5;
    while ((bytes[chunks[nextKey].entry + 4] & 0x10) == 0)
        ++nextKey;
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "damaged.avi", bytes)));
    const std::vector<std::string> damagedFrames = framesInTurn(reader, width, height);
    for (int i = nextKey + 2; i < count; ++i)
        EXPECT_TRUE(damagedFrames[i] == wholeFrames[i]) << "frame " << i;
    for (int i = count - 1; i >= 0; --i)
        EXPECT_EQ(rowsOf(reader.GetFrame(i), width, height), damagedFrames[i]) << "frame " << i;
}

TEST(AviCompressed, PicturesOfAnotherSizeThanTheHeaderSaysAreNotHandedOut)
{
    std::string bytes = encodeAvi({.encoder = "mjpeg", .pixelFormat = "yuvj420p"}, glowFrames(64, 48, 3));
    // The stream format's width, 64, becomes 66.
    const std::size_t width = bytes.find("strf") + 8 + 4;
    ASSERT_EQ(bytes[width], 64);
    bytes[width] = 66;
    TempDir dir;
    zvkAVIFile reader;
    ASSERT_TRUE(reader.SetFile(writeVideo(dir, "video.avi", bytes)));
    EXPECT_EQ(reader.GetFrameWidth(), 66);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(reader.GetFrame(i).IsEmpty());
}
