// New pictures made from an image's pixels: other depths, grey and size.
#include "imaging/image.h"

#include "imaging/dib_bytes.h"
#include "imaging/dib_channel_mask.h"

#include <cstring>

namespace {

// A record of the given size with the default colour table; null when it
// cannot be had.
zvkImageData* newRecord(int width, int height, int bitCount)
{
    zvkImageData* record = zvkImageData::New();
    if (!record)
        return nullptr;
    record->width = width;
    record->height = height;
    record->bitCount = bitCount;
    if (!record->Allocate()) {
        // No handle holds the record yet, so it is freed directly.
        zvkImageData::Free(record);
        return nullptr;
    }
    return record;
}

// Table entries take four bytes, blue first. A 24-bit pixel uses the same order without the fourth
// byte, so that one is dropped.
void putColor(std::uint8_t* destination, const std::uint8_t* entry)
{
    destination[0] = entry[0];
    destination[1] = entry[1];
    destination[2] = entry[2];
}

void convertRowTo24Bit(const zvkImageData& source, const std::uint8_t* row, std::uint8_t* destination)
{
    const std::uint8_t* table = source.GetColorTable();
    switch (source.bitCount) {
    case 1:
    case 4: {
        // Most significant bits first.
        const int perByte = 8 / source.bitCount;
        const unsigned valueMask = (1u << source.bitCount) - 1;
        for (int x = 0; x < source.width; ++x) {
            // The leftmost pixel sits in the highest bits. At 4 bits x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit x = 10 reads byte 1 with a shift of 5.
            const int shift = (perByte - 1 - x % perByte) * source.bitCount;
            const unsigned index = (row[x / perByte] >> shift) & valueMask;
            putColor(destination + 3 * x, table + 4 * index);
        }
        break;
    }
    case 8:
        for (int x = 0; x < source.width; ++x)
            putColor(destination + 3 * x, table + 4 * row[x]);
        break;
    case 16:
    case 32: {
        // The channels are found through the record's own masks, so 5-5-5 and 5-6-5 pixels go
        // through the same loop.
        const zvkChannelMask red(source.masks[0]);
        const zvkChannelMask green(source.masks[1]);
        const zvkChannelMask blue(source.masks[2]);
        for (int x = 0; x < source.width; ++x) {
            const std::uint32_t pixel = source.bitCount == 16 ? zvkLoadU16(row + 2 * x) : zvkLoadU32(row + 4 * x);
            std::uint8_t* pixelOut = destination + 3 * x;
            pixelOut[0] = blue.Scale(pixel);
            pixelOut[1] = green.Scale(pixel);
            pixelOut[2] = red.Scale(pixel);
        }
        break;
    }
    default:
        // Depths without a known pixel form stay black.
        break;
    }
}

// Unweighted, so the order of the channels does not matter; the remainder is dropped: 10, 20 and
// 31 give 61 / 3 = 20.
int meanOfThree(const std::uint8_t* bytes)
{
    return (bytes[0] + bytes[1] + bytes[2]) / 3;
}

// The bytes written are indices into the grey ramp that ConvertToGrey puts into the new record.
void convertRowToGrey(const zvkImageData& source, const std::uint8_t* row, std::uint8_t* destination)
{
    const std::uint8_t* table = source.GetColorTable();
    for (int x = 0; x < source.width; ++x) {
        switch (source.bitCount) {
        case 8:
            destination[x] = static_cast<std::uint8_t>(meanOfThree(table + 4 * row[x]));
            break;
        case 24:
            destination[x] = static_cast<std::uint8_t>(meanOfThree(row + 3 * x));
            break;
        case 32:
            destination[x] = static_cast<std::uint8_t>(meanOfThree(row + 4 * x));
            break;
        default:
            return;
        }
    }
}

// Row 0 is the bottom line. This overload goes through the non-const GetBits and so counts as a
// change to the record; the const one below does not. The product is widened first so that it
// cannot overflow an int.
std::uint8_t* rowOf(zvkImageData& record, int row)
{
    return record.GetBits() + static_cast<std::ptrdiff_t>(row) * record.stride;
}

const std::uint8_t* rowOf(const zvkImageData& record, int row)
{
    return record.GetBits() + static_cast<std::ptrdiff_t>(row) * record.stride;
}

} // namespace

// The new record is filled completely before attach gets it, so when memory is short the image
// keeps its old pixels and depth. Callers that need 24 bits must check the depth afterwards.
void zvkImage::ConvertTo24Bit()
{
    if (IsEmpty() || m_data->bitCount == 24)
        return;
    // The const reference selects the const accessors: reading the source must not raise its
    // change number and make drawn pictures stale.
    const zvkImageData& source = *m_data;
    zvkImageData* record = newRecord(source.width, source.height, 24);
    if (!record)
        return;
    for (int row = 0; row < source.height; ++row)
        convertRowTo24Bit(source, rowOf(source, row), rowOf(*record, row));
    attach(record);
}

void zvkImage::ConvertToGrey()
{
    if (IsEmpty() || IsGreyScale())
        return;
    const zvkImageData& source = *m_data;
    zvkImageData* record = newRecord(source.width, source.height, 8);
    if (!record)
        return;
    // Replaces the default table that Allocate wrote, through which the grey levels would show as
    // unrelated colours.
    record->SetColorTableFromPalette(zvkGetGreyRamp());
    for (int row = 0; row < source.height; ++row)
        convertRowToGrey(source, rowOf(source, row), rowOf(*record, row));
    attach(record);
}

// Takes the nearest source pixel at or before each position, without blending. The result is empty
// for an empty image, for 1- and 4-bit pixels, and when Create gives no picture.
zvkImage zvkImage::GetResized(int width, int height) const
{
    zvkImage resized;
    if (IsEmpty() || m_data->bitCount == 1 || m_data->bitCount == 4)
        return resized;
    const zvkImageData& source = *m_data;
    resized.Create(width, height, source.bitCount);
    if (resized.IsEmpty())
        return resized;
    zvkImageData& record = *resized.m_data;
    record.SetColorTableFromPalette(CreateHPALETTE());
    if (source.bitCount % 8 != 0)
        return resized;
    const int pixelBytes = source.bitCount / 8;
    for (int row = 0; row < height; ++row) {
        // Always below the source height, since row is below height: with 4 source rows and 10
        // wanted, row 7 reads 28 / 10 = 2. 64 bits keep the product from overflowing.
        const std::int64_t sourceRow = static_cast<std::int64_t>(row) * source.height / height;
        const std::uint8_t* from = rowOf(source, static_cast<int>(sourceRow));
        std::uint8_t* to = rowOf(record, row);
        for (int x = 0; x < width; ++x) {
            const std::int64_t sourceX = static_cast<std::int64_t>(x) * source.width / width;
            // Pixels are copied undecoded. At 8 bits they are table indices, which is why the
            // source's palette was copied above.
            std::memcpy(to + static_cast<std::ptrdiff_t>(x) * pixelBytes, from + sourceX * pixelBytes,
                        static_cast<std::size_t>(pixelBytes));
        }
    }
    return resized;
}

// The scaled copy is read from this image's own pixels, so it is finished before it is assigned.
void zvkImage::Resize(int width, int height)
{
    Assign(GetResized(width, height));
}
