#pragma once
// What one frame of a video stream is: the stream's format checked before
// anything is allocated, and the header of the packed bitmap that every frame
// handed out begins with.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A format longer than a 40-byte info header with 256 colour entries does not
// fit.
inline constexpr std::size_t zvkAviMaximumFormatSize = 1064;
// No frame may be larger, whatever the file claims.
inline constexpr std::uint64_t zvkAviMaximumFrameSize = std::uint64_t{256} << 20;

struct zvkAviFrameFormat {
    // The 40-byte info header, then the masks (bit fields) or the whole
    // colour table (up to 8 bits per pixel).
    std::vector<std::uint8_t> header;
    std::int32_t width = 0;
    // Negative when the rows handed out run top line first.
    std::int32_t height = 0;
    // One frame as the file stores it; 0 for a compressed stream, whose
    // frames differ in size.
    std::uint32_t storedSize = 0;
    // The pixel rows handed out, each padded to four bytes.
    std::uint32_t imageSize = 0;
    // Stored as 8-bit grey rows, top line first and unpadded; handed out as
    // 24-bit rows.
    bool grey = false;
    // Stored compressed (the decoder is found by the FourCC); handed out as
    // 24-bit rows, bottom line first.
    bool compressed = false;
    std::uint32_t compression = 0;
    // Bits per pixel as the format states them.
    std::uint16_t bitCount = 0;
    // The format's bytes behind the 40-byte info header: what a decoder
    // needs besides the header (its extra data, a palette).
    std::vector<std::uint8_t> extraData;
};

// Plain pixels (1, 4, 8, 16, 24 or 32 bits), bit fields (16 or 32 bits),
// 'Y800' or 'GREY' grey frames and compressed frames of any other
// compression; false for a format that lies: longer than
// zvkAviMaximumFormatSize, an info header under 40 bytes or longer than the
// format, a width below 1, a height of 0, plain pixels or bit fields of
// another bit count or with more colours than the bit count allows, or a
// frame larger than zvkAviMaximumFrameSize or (stored uncompressed) than the
// file.
bool zvkReadAviFrameFormat(std::span<const std::uint8_t> format, std::uint64_t fileSize, zvkAviFrameFormat& frame);

// Turns a grey frame as stored into the 24-bit rows of the format.
void zvkExpandGreyFrame(const zvkAviFrameFormat& format, const std::uint8_t* stored, std::uint8_t* rows);
