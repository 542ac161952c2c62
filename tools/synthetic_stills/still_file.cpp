/*
 * Lays a grey picture out as an 8-bit BMP with the attributes trailer behind it. DibLayout does
 * the size arithmetic once, and appendPackedDib takes the result, so the header fields agree with
 * the bytes that follow. PackedDib returns that part alone, StillFileBytes adds the file header
 * and trailer, and WriteStillFile saves the whole. The picture must hold width × height bytes, top
 * row first and without padding.
 */
#include "tools/synthetic_stills/still_file.h"

#include "tools/synthetic_stills/byte_writer.h"

#include <fstream>

namespace {

constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t greyEntries = 256;

} // namespace

StillDibLayout DibLayout(int width, int height)
{
    StillDibLayout layout;
    // Rounds up to a multiple of 4: 320 stays 320, 321 becomes 324.
    layout.stride = (static_cast<std::uint32_t>(width) + 3) / 4 * 4;
    layout.pixelOffset = infoHeaderSize + 4 * greyEntries;
    // For 320 × 240 this is 1064 + 76800 = 77864 bytes.
    layout.size = layout.pixelOffset + layout.stride * static_cast<std::uint32_t>(height);
    return layout;
}

namespace {

void appendPackedDib(ByteWriter& out, const StillPicture& picture, const StillDibLayout& layout)
{
    out.U32(infoHeaderSize);
    out.I32(picture.width);
    out.I32(picture.height); // positive: bottom-up rows
    out.U16(1);              // planes
    out.U16(8);              // bits per pixel
    out.U32(0);              // no compression
    out.U32(layout.size - layout.pixelOffset);
    out.I32(0); // pixels per metre, both ways
    out.I32(0);
    out.U32(greyEntries); // colours used
    out.U32(greyEntries); // colours important
    for (std::uint32_t i = 0; i < greyEntries; ++i) {
        // Blue, green and red get the same value, so a pixel's index is its grey level.
        out.U8(static_cast<std::uint8_t>(i));
        out.U8(static_cast<std::uint8_t>(i));
        out.U8(static_cast<std::uint8_t>(i));
        out.U8(0);
    }
    static constexpr std::uint8_t zeros[3] = {};
    // The stride exceeds the width by at most 3, so three zeros are enough, provided the layout
    // was made from this picture's width.
    const std::span<const std::uint8_t> padding(zeros, layout.stride - static_cast<std::uint32_t>(picture.width));
    const auto width = static_cast<std::size_t>(picture.width);
    // The positive height in the header promises the bottom row first, while the picture starts at
    // the top.
    for (int row = picture.height - 1; row >= 0; --row) {
        out.Bytes(std::span(picture.pixels).subspan(static_cast<std::size_t>(row) * width, width));
        out.Bytes(padding);
    }
}

} // namespace

std::vector<std::uint8_t> PackedDib(const StillPicture& picture)
{
    const StillDibLayout layout = DibLayout(picture.width, picture.height);
    ByteWriter out;
    out.Reserve(layout.size);
    appendPackedDib(out, picture, layout);
    return out.Take();
}

std::vector<std::uint8_t> StillFileBytes(const StillPicture& picture, const StillAttributes& attributes)
{
    const StillDibLayout layout = DibLayout(picture.width, picture.height);
    const std::vector<std::uint8_t> trailer = Trailer(attributes);
    ByteWriter out;
    out.Reserve(fileHeaderSize + layout.size + trailer.size());
    out.Text("BM");
    out.U32(fileHeaderSize + layout.size);
    out.U16(0);
    out.U16(0);
    // The offset counts from the start of the file: 14 + 1064 = 1078.
    out.U32(fileHeaderSize + layout.pixelOffset);
    appendPackedDib(out, picture, layout);
    out.Bytes(trailer);
    return out.Take();
}

bool WriteStillFile(const std::filesystem::path& path, const StillPicture& picture, const StillAttributes& attributes)
{
    const std::vector<std::uint8_t> bytes = StillFileBytes(picture, attributes);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the state
    // tested next.
    file.close();
    return static_cast<bool>(file);
}
