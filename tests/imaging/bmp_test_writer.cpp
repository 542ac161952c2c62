/*
 * Serialises a TestDib into little-endian bytes, appending each field in stored order, so the
 * order of the calls is the file layout. The packed form is built first, and the BMP form puts a
 * file header before it and any extra bytes behind it. Values are written as given without
 * validation, which lets a test describe inconsistent headers.
 */
#include "tests/imaging/bmp_test_writer.h"

namespace {

void put16(std::string& bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

} // namespace

std::string packedDib(const TestDib& dib)
{
    std::string bytes;
    std::size_t rowBytes = 0;
    // Each row counts at its padded size, which must match the padding added below: 9 bytes become
    // 12, and 8 stay 8.
    for (const auto& row : dib.rows)
        rowBytes += (row.size() + 3) / 4 * 4;
    // Only the stored number follows headerSize; the fields written here always take 40 bytes.
    put32(bytes, dib.headerSize);
    put32(bytes, static_cast<std::uint32_t>(dib.width));
    put32(bytes, static_cast<std::uint32_t>(dib.height));
    put16(bytes, 1);
    put16(bytes, dib.bitCount);
    put32(bytes, dib.compression);
    put32(bytes, static_cast<std::uint32_t>(rowBytes + dib.planes.size()));
    put32(bytes, static_cast<std::uint32_t>(dib.xPixelsPerMeter));
    put32(bytes, static_cast<std::uint32_t>(dib.yPixelsPerMeter));
    put32(bytes, dib.colorsUsed);
    put32(bytes, dib.colorsUsed);
    for (std::uint32_t mask : dib.masks)
        put32(bytes, mask);
    for (const auto& color : dib.colors) {
        // Table entries are stored blue, green, red, then a zero byte.
        bytes += static_cast<char>(color[2]);
        bytes += static_cast<char>(color[1]);
        bytes += static_cast<char>(color[0]);
        bytes += '\0';
    }
    for (const auto& row : dib.rows) {
        bytes.append(row.begin(), row.end());
        bytes.append((4 - row.size() % 4) % 4, '\0');
    }
    bytes.append(dib.planes.begin(), dib.planes.end());
    return bytes;
}

std::string bmpFile(const TestDib& dib, const std::string& behind)
{
    const std::string body = packedDib(dib);
    // Counts the colours actually given, not colorsUsed: two colours and no masks give 14 + 40 + 8
    // = 62.
    const std::size_t pixelOffset = 14 + 40 + 4 * dib.masks.size() + 4 * dib.colors.size();
    std::string bytes = "BM";
    // The recorded file size leaves out the bytes behind the DIB.
    put32(bytes, static_cast<std::uint32_t>(14 + body.size()));
    put16(bytes, 0);
    put16(bytes, 0);
    put32(bytes, static_cast<std::uint32_t>(pixelOffset));
    return bytes + body + behind;
}

std::vector<std::array<std::uint8_t, 3>> patternColors(int count)
{
    std::vector<std::array<std::uint8_t, 3>> colors;
    // Products wrap at 256, but green differs for every index up to 255, so those entries stay
    // distinct.
    for (int i = 0; i < count; ++i)
        colors.push_back(
            {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3)});
    return colors;
}
