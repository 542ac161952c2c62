/*
 * Turns the format data of an AVI video stream into the header of the bitmaps handed out, and
 * works out how large a frame is in the file and in memory. Plain and bit-field formats keep their
 * layout; grey and compressed ones are announced as 24-bit bitmaps, whose rows the grey expansion
 * below or a decoder fills in. The checks come before the first result is stored, so a refused
 * format leaves the result empty.
 */
#include "media/avi_frame_format.h"

#include "foundation/binary_reader.h"
#include "imaging/bmp_headers.h"
#include "imaging/dib_bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Offsets of the info header's fields.
constexpr std::size_t heightField = 8;
constexpr std::size_t bitCountField = 14;
constexpr std::size_t compressionField = 16;
constexpr std::size_t imageSizeField = 20;
constexpr std::size_t colorsUsedField = 32;
constexpr std::size_t colorsImportantField = 36;

// Both codes are read as one byte per pixel in rows without padding.
bool isGrey(std::uint32_t compression)
{
    return compression == zvkFourCC('Y', '8', '0', '0') || compression == zvkFourCC('G', 'R', 'E', 'Y');
}

bool isReadableBitCount(std::uint32_t compression, int bitCount)
{
    if (compression == zvkCompressionPlain)
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    return compression == zvkCompressionBitFields && (bitCount == 16 || bitCount == 32);
}

// ceil(bits·width / 8) bytes, rounded up to a multiple of 4.
std::uint64_t paddedRowSize(std::uint64_t width, int bitCount)
{
    // A row of 5 pixels at 24 bits takes 15 bytes and is padded to 16.
    return ((width * static_cast<std::uint64_t>(bitCount) + 7) / 8 + 3) / 4 * 4;
}

std::uint64_t rowCount(std::int32_t height)
{
    // Widened before the sign changes, because the lowest 32-bit height has no positive
    // counterpart in 32 bits.
    return static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
}

// rowSize·rows, or false when that exceeds the largest frame (no overflow:
// rows is at least 1).
bool frameSize(std::uint64_t rowSize, std::uint64_t rows, std::uint64_t& size)
{
    if (rowSize > zvkAviMaximumFrameSize / rows)
        return false;
    size = rowSize * rows;
    return size <= zvkAviMaximumFrameSize;
}

} // namespace

bool zvkReadAviFrameFormat(std::span<const std::uint8_t> format, std::uint64_t fileSize, zvkAviFrameFormat& frame)
{
    frame = {};
    if (format.size() > zvkAviMaximumFormatSize)
        return false;
    zvkBinaryReader reader(format);
    zvkBitmapInfoHeader info;
    // Keeping info.size within the format data stops the subtraction for the colour table below
    // from wrapping.
    if (!info.Read(reader) || info.size < zvkBitmapInfoHeader::byteSize || info.size > format.size() ||
        info.width <= 0 || info.height == 0)
        return false;
    const bool grey = isGrey(info.compression);
    const bool bitFields = info.compression == zvkCompressionBitFields;
    const bool plain = info.compression == zvkCompressionPlain || bitFields;
    const bool compressed = !plain && !grey;
    // The bit count is checked first, so the shift stays in range; 64 bits are needed for a count
    // of 32.
    if (plain &&
        (!isReadableBitCount(info.compression, info.bitCount) || info.colorsUsed > (std::uint64_t{1} << info.bitCount)))
        return false;
    if (bitFields && format.size() < zvkBitmapInfoHeader::byteSize + zvkBitFieldMasksSize)
        return false;

    const std::uint64_t width = static_cast<std::uint64_t>(info.width);
    const std::uint64_t rows = rowCount(info.height);
    std::uint64_t storedSize = 0;
    std::uint64_t imageSize = 0;
    if (!frameSize(paddedRowSize(width, plain ? info.bitCount : 24), rows, imageSize))
        return false;
    // Compressed frames vary in size, so storedSize stays 0 for them; for the others, one frame
    // must fit in the file.
    if (!compressed &&
        (!frameSize(grey ? width : paddedRowSize(width, info.bitCount), rows, storedSize) || storedSize > fileSize))
        return false;

    // An 8-bit format gets 256 entries and so a header of 40 + 1024 = 1064 bytes.
    const std::size_t tableEntries = plain && info.bitCount <= 8 ? std::size_t{1} << info.bitCount : 0;
    frame.header.assign(zvkBitmapInfoHeader::byteSize + (bitFields ? zvkBitFieldMasksSize : 0) + 4 * tableEntries, 0);
    std::uint8_t* header = frame.header.data();
    std::memcpy(header, format.data(), zvkBitmapInfoHeader::byteSize);
    // A longer header (version 4 or 5) is cut to the 40 bytes that every
    // reader of packed bitmaps knows; its masks sit where the masks go.
    zvkStoreU32(header, zvkBitmapInfoHeader::byteSize);
    if (bitFields)
        std::memcpy(header + zvkBitmapInfoHeader::byteSize, format.data() + zvkBitmapInfoHeader::byteSize,
                    zvkBitFieldMasksSize);
    if (tableEntries > 0) {
        // Format data of 104 bytes with a 40-byte header holds 16 entries; the others keep the
        // zeros from assign.
        const std::size_t stored = std::min(tableEntries, (format.size() - info.size) / 4);
        std::memcpy(header + zvkBitmapInfoHeader::byteSize, format.data() + info.size, 4 * stored);
        // The whole table stands in front of the rows, so the header must
        // say so; entries the file lacks stay black.
        if (info.colorsUsed != 0)
            zvkStoreU32(header + colorsUsedField, static_cast<std::uint32_t>(tableEntries));
    }
    // A plain bitmap may give its image size as 0, and at 24 bits it needs no colour table.
    if (!plain) {
        zvkStoreU16(header + bitCountField, 24);
        zvkStoreU32(header + compressionField, zvkCompressionPlain);
        zvkStoreU32(header + imageSizeField, 0);
        zvkStoreU32(header + colorsUsedField, 0);
        zvkStoreU32(header + colorsImportantField, 0);
    }
    if (compressed) {
        // Decoded rows are handed out bottom line first.
        zvkStoreU32(header + heightField, static_cast<std::uint32_t>(rows));
        frame.extraData.assign(format.begin() + zvkBitmapInfoHeader::byteSize, format.end());
    }
    frame.width = info.width;
    frame.height = info.height;
    frame.storedSize = static_cast<std::uint32_t>(storedSize);
    frame.imageSize = static_cast<std::uint32_t>(imageSize);
    frame.grey = grey;
    frame.compressed = compressed;
    frame.compression = info.compression;
    frame.bitCount = info.bitCount;
    return true;
}

void zvkExpandGreyFrame(const zvkAviFrameFormat& format, const std::uint8_t* stored, std::uint8_t* rows)
{
    const std::size_t width = static_cast<std::size_t>(format.width);
    const std::size_t height = static_cast<std::size_t>(rowCount(format.height));
    // imageSize is stride times rows, so the division is exact.
    const std::size_t stride = format.imageSize / height;
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* source = stored + y * width;
        // A positive height hands the rows out bottom line first.
        std::uint8_t* target = rows + (format.height > 0 ? height - 1 - y : y) * stride;
        // Equal blue, green and red bytes give the same grey.
        for (std::size_t x = 0; x < width; ++x)
            std::memset(target + 3 * x, source[x], 3);
        // The reader reuses its buffer, so the padding is cleared for each row: at width 5 the
        // stride is 16 and one byte is left.
        std::memset(target + 3 * width, 0, stride - 3 * width);
    }
}
