#pragma once
// What the header of a DIB from outside announces, read and checked before
// anything is allocated or copied.
#include "imaging/bmp_headers.h"

#include <cstdint>
#include <span>

struct zvkDibSource {
    zvkBitmapInfoHeader header;
    // Rows of the picture; header.height is negative for top-down rows.
    std::int32_t height = 0;
    bool topDown = false;
    bool bitFields = false;
    // A YUV frame: only its luminance plane is taken.
    bool planar = false;
    // Red, green, blue; with bit fields only.
    std::uint32_t masks[3] = {};
    // Info header, masks and colour table: where the pixels of a packed DIB
    // begin.
    std::uint64_t headerLength = 0;
    // Bytes of pixels (or of the luminance plane) that must follow.
    std::uint64_t pixelBytes = 0;
};

// Reads the info header at the start of bytes and checks it: a 40-byte
// header; width above 0, height not 0; 1 to 32 bits per pixel; plain pixels,
// bit fields (16 or 32 bits, no zero mask) or a planar YUV frame (bottom-up);
// no more colours used than the bit count allows; a DIB that the format's
// 32-bit sizes can hold. The masks and colour table must lie within bytes;
// the pixels need not.
bool zvkReadDibSource(std::span<const std::uint8_t> bytes, zvkDibSource& source);
