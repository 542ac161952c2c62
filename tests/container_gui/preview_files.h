#pragma once
// Files for the preview's and the file list's tests: QZR stills as the
// capture program writes them, a still without trailer, and 24-bit videos of
// 32 × 24 whose frame n is grey 10·n, written with the AVI test writer.
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tools/synthetic_stills/still_description.h"
#include "tools/synthetic_stills/still_file.h"

#include <filesystem>
#include <string>

inline StillPicture previewStill(int width = 640, int height = 480)
{
    return GenerateStill(StandardStill(width, height));
}

inline void writeStill(const std::filesystem::path& path, int width = 640, int height = 480)
{
    WriteStillFile(path, previewStill(width, height), StandardAttributes());
}

// A plain BMP: the still's picture without any trailer.
inline void writePlainBmp(const std::filesystem::path& path)
{
    TestDib dib{.width = 8, .height = 8, .bitCount = 24};
    dib.rows.assign(8, std::vector<std::uint8_t>(24, 90));
    writeFileBytes(path, bmpFile(dib));
}

// frames at the rate per second (scale 1).
inline void writeGreyVideo(const std::filesystem::path& path, unsigned frames, unsigned rate = 25)
{
    TestAvi avi{.format = packedDib({.width = 32, .height = 24, .bitCount = 24})};
    avi.rate = rate;
    for (unsigned n = 0; n < frames; ++n)
        avi.frames.push_back(std::string(32 * 3 * 24, static_cast<char>(10 * n)));
    writeFileBytes(path, aviFile(avi));
}
