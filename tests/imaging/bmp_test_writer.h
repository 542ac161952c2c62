#pragma once
// Test-only writer of packed DIBs and BMP files, made field by field from the
// format's tables and not through zvkImage, so that the reader is checked
// against an independent writer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TestDib {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    // Negative: rows are given top line first.
    std::int32_t height = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::int32_t xPixelsPerMeter = 0;
    std::int32_t yPixelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    // Written behind the header when not empty (bit fields: red, green, blue).
    std::vector<std::uint32_t> masks{};
    // The colour table, each entry red, green, blue.
    std::vector<std::array<std::uint8_t, 3>> colors{};
    // Pixel rows in the order stored, each padded to four bytes here.
    std::vector<std::vector<std::uint8_t>> rows{};
    // Bytes behind the rows as they are (the planes of a YUV frame).
    std::vector<std::uint8_t> planes{};
};

// Info header, masks, colour table and pixels.
std::string packedDib(const TestDib& dib);
// The 14-byte file header, the packed DIB, then the bytes behind it.
std::string bmpFile(const TestDib& dib, const std::string& behind = "");

// The colour table a 2^bits-entry DIB needs, all entries from one pattern.
std::vector<std::array<std::uint8_t, 3>> patternColors(int count);
