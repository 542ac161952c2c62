/*
 * Reads the info header, then the bit-field masks, and measures the colour table, turning them
 * into the flags, row count and byte counts that later code works from. Each check makes the
 * arithmetic after it possible, so their order matters. On failure the source may be partly filled
 * and must not be used.
 */
#include "imaging/dib_source.h"

#include "foundation/binary_reader.h"
#include "imaging/dib_layout.h"

namespace {

bool hasValidCompression(const zvkBitmapInfoHeader& header)
{
    switch (header.compression) {
    case zvkCompressionPlain:
        return true;
    case zvkCompressionBitFields:
        return header.bitCount == 16 || header.bitCount == 32;
    default:
        return zvkIsPlanarYuv(header.compression);
    }
}

// Entries of the colour table in front of the pixels.
std::uint64_t colorTableEntries(const zvkBitmapInfoHeader& header)
{
    if (header.bitCount > 8)
        return 0;
    return header.colorsUsed != 0 ? header.colorsUsed : std::uint64_t{1} << header.bitCount;
}

} // namespace

bool zvkReadDibSource(std::span<const std::uint8_t> bytes, zvkDibSource& source)
{
    zvkBinaryReader reader(bytes);
    zvkBitmapInfoHeader& header = source.header;
    if (!header.Read(reader) || header.size != zvkBitmapInfoHeader::byteSize)
        return false;
    // The bit count is bounded here before it serves as a shift distance below.
    if (header.width <= 0 || header.height == 0 || header.bitCount == 0 || header.bitCount > 32 ||
        !hasValidCompression(header))
        return false;
    if (header.bitCount <= 8 && header.colorsUsed > std::uint64_t{1} << header.bitCount)
        return false;
    source.bitFields = header.compression == zvkCompressionBitFields;
    source.planar = zvkIsPlanarYuv(header.compression);
    source.topDown = header.height < 0;
    if (source.planar && source.topDown)
        return false;
    // Widened before the sign change, as the lowest 32-bit height has no positive 32-bit
    // counterpart; the layout check then refuses its 2^31 rows.
    const std::int64_t rows = source.topDown ? -static_cast<std::int64_t>(header.height) : header.height;

    if (source.bitFields) {
        for (std::uint32_t& mask : source.masks) {
            if (!reader.ReadU32(mask) || mask == 0)
                return false;
        }
    }
    const std::uint64_t entries = colorTableEntries(header);
    if (!reader.HasRoomFor(entries, 4))
        return false;
    // The reader already stands behind any masks, so they are counted here. The table is only
    // measured: 8 bits with no colours given means 256 entries, 1024 bytes.
    source.headerLength = reader.GetPosition() + 4 * entries;

    // The picture that the source becomes must fit the format, and so must
    // the source's own rows.
    zvkDibLayout layout;
    if (!zvkComputeDibLayout(header.width, rows, source.planar ? 8 : header.bitCount, source.bitFields, layout))
        return false;
    source.height = static_cast<std::int32_t>(rows);
    if (source.planar) {
        // Lines of the plane are width bytes, each starting at a multiple of
        // four.
        const std::uint64_t lineStep = (static_cast<std::uint64_t>(header.width) + 3) / 4 * 4;
        // The last line needs no padding behind it: width 5 and 3 rows make 8 * 2 + 5 = 21 bytes.
        source.pixelBytes = lineStep * static_cast<std::uint64_t>(rows - 1) + static_cast<std::uint64_t>(header.width);
    } else {
        source.pixelBytes = static_cast<std::uint64_t>(layout.pixelSize);
    }
    return true;
}
