#pragma once
// Videos for the video window's tests: the committed pal8 video with an
// attributes trailer appended, and 24-bit videos written with the AVI test
// writer.
#include "imaging/qzr_attributes.h"
#include "tests/imaging/bmp_test_writer.h"
#include "tests/media/avi_test_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <string>

// 12 frames of 32 × 24 at 25 per second, 8 bits with palette, rows top line
// first; frame n shows a glow spot of radius 6 round (8 + n, 8). Made with
//   ffmpeg -f lavfi -i "color=black:size=32x24:rate=25,format=gray,
//     geq=lum='if(lt(hypot(X-8-N,Y-8),6),250-25*hypot(X-8-N,Y-8),0)'"
//     -frames:v 12 -c:v rawvideo -pix_fmt pal8 glow_32x24_pal8.avi
// (the filter in one argument).
inline const std::filesystem::path committedVideo = std::filesystem::path(ROSTRIX_SOURCE_DIR) /
    "tests/views/data/glow_32x24_pal8.avi";
constexpr unsigned committedFrames = 12;

// The orientation the appended trailer carries.
constexpr double trailerOrientation = 0.5;

// The committed video under the given name, with a trailer behind it.
inline std::string glowVideo(const TempDir& dir, const std::string& name = "glow.avi")
{
    const std::filesystem::path path = dir / name;
    std::filesystem::copy_file(committedVideo, path);
    zvkQZRAttributes trailer;
    trailer.SetOrientation(trailerOrientation);
    trailer.SetDeviceModel(2, 8);
    trailer.WriteToFile(path.string());
    return path.string();
}

// A 24-bit frame of 32 × 24, rows bottom line first, black but for a white
// 4 × 4 square in the top left corner.
inline std::string bgrFrame()
{
    constexpr int width = 32;
    constexpr int height = 24;
    std::string rows(width * 3 * height, '\0');
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int channel = 0; channel < 3; ++channel)
                rows[((height - 1 - y) * width + x) * 3 + channel] = static_cast<char>(255);
    return rows;
}

// The bytes of a 24-bit video of that many frames at 25 per second.
inline std::string bgrVideoBytes(unsigned frames)
{
    TestAvi avi{.format = packedDib({.width = 32, .height = 24, .bitCount = 24})};
    avi.frames.assign(frames, bgrFrame());
    return aviFile(avi);
}

inline std::string bgrVideo(const TempDir& dir, const std::string& name, unsigned frames)
{
    const std::filesystem::path path = dir / name;
    writeFileBytes(path, bgrVideoBytes(frames));
    return path.string();
}
