#pragma once
// The two headers of a BMP file, field by field, in the order and widths the
// format stores them (little-endian, no padding between fields).
#include <cstddef>
#include <cstdint>

class zvkBinaryReader;

struct zvkBitmapFileHeader {
    static constexpr std::size_t byteSize = 14;
    // The letters "BM".
    static constexpr std::uint16_t signature = 0x4D42;

    std::uint16_t type = signature;
    std::uint32_t fileSize = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::uint32_t pixelOffset = 0;

    bool Read(zvkBinaryReader& reader);
    // Writes byteSize bytes.
    void Write(std::uint8_t* bytes) const;
};

struct zvkBitmapInfoHeader {
    static constexpr std::size_t byteSize = 40;

    std::uint32_t size = byteSize;
    std::int32_t width = 0;
    // Negative for rows stored top line first.
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMeter = 0;
    std::int32_t yPixelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;

    // Reads byteSize bytes whatever the size field says.
    bool Read(zvkBinaryReader& reader);
    // Writes byteSize bytes.
    void Write(std::uint8_t* bytes) const;
};

// Compression codes of the info header.
inline constexpr std::uint32_t zvkCompressionPlain = 0;
inline constexpr std::uint32_t zvkCompressionBitFields = 3;

// Bytes of the three channel masks that follow the info header with bit
// fields.
inline constexpr std::size_t zvkBitFieldMasksSize = 12;

// The four letters of a video format code as the info header holds them.
constexpr std::uint32_t zvkFourCC(char a, char b, char c, char d)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
        static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

// The planar YUV layouts (I420, YV12, IF09, YVU9, IYUV) whose first plane is
// the luminance of the picture, one byte per pixel.
bool zvkIsPlanarYuv(std::uint32_t compression);
