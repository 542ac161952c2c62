/*
 * Works out the row, table, pixel and total sizes of a packed DIB and writes them to the layout
 * only after the last check, so a refused picture leaves it as it was.
 */
#include "imaging/dib_layout.h"

#include "imaging/bmp_headers.h"

#include <limits>

bool zvkComputeDibLayout(std::int64_t width, std::int64_t height, int bitCount, bool bitFields, zvkDibLayout& layout)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    // With these limits width times bit count stays below 2^36, and stride times height below 2^62
    // after the stride check, so neither product overflows.
    if (width < 1 || height < 1 || width > largest || height > largest || bitCount < 1 || bitCount > 32)
        return false;
    const std::int64_t rowBytes = (width * bitCount + 7) / 8;
    // Seven pixels at 24 bits fill 21 bytes, giving a stride of 24 and 3 bytes of padding.
    const std::int64_t stride = (rowBytes + 3) / 4 * 4;
    if (stride > largest)
        return false;
    const std::int64_t colorCount = bitCount <= 8 ? std::int64_t{1} << bitCount : 0;
    const std::int64_t pixelOffset = static_cast<std::int64_t>(zvkBitmapInfoHeader::byteSize) + 4 * colorCount +
        (bitFields ? static_cast<std::int64_t>(zvkBitFieldMasksSize) : 0);
    const std::int64_t pixelSize = stride * height;
    const std::int64_t dibSize = pixelOffset + pixelSize;
    if (dibSize > largest)
        return false;
    layout.stride = static_cast<std::int32_t>(stride);
    layout.rowPadding = static_cast<std::int32_t>(stride - rowBytes);
    layout.colorCount = static_cast<std::int32_t>(colorCount);
    layout.pixelOffset = static_cast<std::int32_t>(pixelOffset);
    layout.pixelSize = static_cast<std::int32_t>(pixelSize);
    layout.dibSize = static_cast<std::int32_t>(dibSize);
    return true;
}
