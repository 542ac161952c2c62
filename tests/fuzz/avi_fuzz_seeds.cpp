// Writes the seed inputs of the video fuzz target into the folder given as
// the only argument: the videos made with ffmpeg that the tests use, videos
// of the test writer in every layout it knows, and small MJPEG and MPEG-4
// videos (with B-frames, and with an index that flags no key frame) encoded
// here by libavcodec, which lead the fuzzer into the decoding path.
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tools/encoded_videos/encoded_avi.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(ROSTRIX_SOURCE_DIR) / "tests/media/fixtures")) {
        if (entry.path().extension() == ".avi")
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    const std::vector<std::string> frames = {frameBytes(8, 1), frameBytes(8, 2), frameBytes(8, 3)};
    const std::vector<std::pair<const char*, TestAvi>> seeds = {
        {"records_absolute",
         {.format = packedDib({.width = 2, .height = 2, .bitCount = 8, .colorsUsed = 16, .colors = patternColors(16)}),
          .frames = frames,
          .index = TestIndex::Absolute,
          .recordDepth = 2}},
        {"junk_no_index_audio",
         {.format = packedDib(
              {.width = 2, .height = -2, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x1F}}),
          .frames = frames,
          .frameKind = "dc",
          .index = TestIndex::None,
          .junk = true,
          .audioFirst = true,
          .trailer = "QZR attributes"}},
        {"grey_odd",
         {.format = packedDib({.width = 3, .height = 3, .bitCount = 8, .compression = 0x30303859}),
          .frames = {frameBytes(9, 1), frameBytes(9, 2)},
          .junk = true}},
    };
    for (const auto& [name, avi] : seeds)
        writeFileBytes(folder / (std::string(name) + ".avi"), aviFile(avi));
    const std::vector<std::pair<const char*, EncodedAvi>> encoded = {
        {"mjpeg", {.encoder = "mjpeg", .pixelFormat = "yuvj420p", .width = 16, .height = 8, .indexRoom = 300}},
        {"mpeg4_b_frames",
         {.encoder = "mpeg4",
          .pixelFormat = "yuv420p",
          .width = 16,
          .height = 16,
          .keyInterval = 3,
          .bFrames = 1,
          .indexRoom = 300}},
        {"mpeg4_unflagged",
         {.encoder = "mpeg4",
          .pixelFormat = "yuv420p",
          .width = 16,
          .height = 16,
          .keyInterval = 2,
          .indexRoom = 300,
          .keyFlags = false}},
    };
    for (const auto& [name, avi] : encoded)
        writeFileBytes(folder / (std::string(name) + ".avi"), encodeAvi(avi, glowFrames(avi.width, avi.height, 4)));
    return 0;
}
