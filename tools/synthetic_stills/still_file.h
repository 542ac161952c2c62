#pragma once
// A still as the capture program stores it: a BMP file whose 8-bit DIB is
// followed by the attributes trailer.
#include "tools/synthetic_stills/still_attributes.h"
#include "tools/synthetic_stills/still_generator.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// Layout of the 8-bit DIB of a picture.
struct StillDibLayout {
    std::uint32_t stride = 0;      // bytes per row, a multiple of 4
    std::uint32_t pixelOffset = 0; // 40-byte header and 256 colour entries
    std::uint32_t size = 0;        // pixel offset + stride × height
};
StillDibLayout DibLayout(int width, int height);

// Info header, grey ramp (entry i = i, i, i, 0) and the rows bottom line
// first, each padded with zeros to the stride.
std::vector<std::uint8_t> PackedDib(const StillPicture& picture);

// The 14-byte file header (its size field counts file header and DIB, not the
// trailer), the packed DIB and the trailer.
std::vector<std::uint8_t> StillFileBytes(const StillPicture& picture, const StillAttributes& attributes);

// Writes StillFileBytes to path, replacing any file there; false when it
// cannot be written whole.
bool WriteStillFile(const std::filesystem::path& path, const StillPicture& picture, const StillAttributes& attributes);
