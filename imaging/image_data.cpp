/*
 * Builds and manages the single block of bytes that holds a whole bitmap. A caller makes a record
 * with New, sets its size, depth and bit-field flag, and calls Allocate; until that succeeds there
 * is no usable DIB behind the accessors. The non-const accessors raise changeNumber, which drawing
 * compares to notice stale pictures. References are counted in a plain integer that starts at 0,
 * so holders on several threads need their own locking.
 */
#include "imaging/image_data.h"

#include "imaging/bmp_headers.h"
#include "imaging/dib_bytes.h"
#include "imaging/dib_channel_mask.h"
#include "imaging/dib_layout.h"

#include <algorithm>
#include <new>

zvkImageData* zvkImageData::New()
{
    return new (std::nothrow) zvkImageData;
}

void zvkImageData::Free(zvkImageData* record)
{
    delete record;
}

// The test is <= 0, so a record that never got a holder (count 0) is freed as well.
void zvkImageData::Release(zvkImageData* record)
{
    if (record && --record->referenceCount <= 0)
        Free(record);
}

// The layout comes first because it gives the size of the DIB that the header, masks and table are
// then written into. After a failure some size fields may already be set, so the record should be
// freed, not used.
bool zvkImageData::Allocate()
{
    zvkDibLayout layout;
    if (!zvkComputeDibLayout(width, height, bitCount, bitFields, layout))
        return false;
    stride = layout.stride;
    rowPadding = layout.rowPadding;
    colorCount = layout.colorCount;
    pixelOffset = layout.pixelOffset;
    pixelSize = layout.pixelSize;
    dibSize = layout.dibSize;
    try {
        dib.assign(static_cast<std::size_t>(dibSize), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    zvkBitmapInfoHeader header;
    header.width = width;
    header.height = height;
    header.bitCount = static_cast<std::uint16_t>(bitCount);
    header.compression = bitFields ? zvkCompressionBitFields : zvkCompressionPlain;
    header.imageSize = static_cast<std::uint32_t>(pixelSize);
    header.colorsUsed = static_cast<std::uint32_t>(colorCount);
    header.colorsImportant = static_cast<std::uint32_t>(colorCount);
    header.Write(dib.data());
    // The masks go straight behind the info header, so with bit fields they must be set before
    // Allocate is called.
    if (bitFields) {
        for (int i = 0; i < 3; ++i)
            zvkStoreU32(dib.data() + zvkBitmapInfoHeader::byteSize + 4 * i, masks[i]);
    }
    // Needs the DIB and colorCount set above; without a colour table it does nothing.
    SetColorTableFromPalette(zvkGetDefaultPalette());
    return true;
}

// Keeps the three values of a channel in step: 0x03E0 gives shift 5 and 32 levels. The index is
// not checked, and a DIB already allocated is not updated.
void zvkImageData::SetColorMask(int index, std::uint32_t mask)
{
    const zvkChannelMask channel(mask);
    masks[index] = mask;
    shifts[index] = channel.shift;
    levels[index] = channel.Levels();
}

void zvkImageData::SetPlainColorMasks()
{
    if (bitCount == 16) {
        SetColorMask(0, 0x7C00);
        SetColorMask(1, 0x03E0);
        SetColorMask(2, 0x001F);
    } else if (bitCount == 32) {
        SetColorMask(0, 0xFF0000);
        SetColorMask(1, 0xFF00);
        SetColorMask(2, 0xFF);
    }
}

std::size_t zvkImageData::colorTableOffset() const
{
    return zvkBitmapInfoHeader::byteSize + (bitFields ? zvkBitFieldMasksSize : 0);
}

// The change is counted when the pointer is handed out, not when it is written through. Fetch it
// again for writes after a draw, and read through a const record.
std::uint8_t* zvkImageData::GetDIB()
{
    ++changeNumber;
    return dib.empty() ? nullptr : dib.data();
}

const std::uint8_t* zvkImageData::GetDIB() const
{
    return dib.empty() ? nullptr : dib.data();
}

std::uint8_t* zvkImageData::GetColorTable()
{
    ++changeNumber;
    return dib.empty() ? nullptr : dib.data() + colorTableOffset();
}

const std::uint8_t* zvkImageData::GetColorTable() const
{
    return dib.empty() ? nullptr : dib.data() + colorTableOffset();
}

std::uint8_t* zvkImageData::GetBits()
{
    ++changeNumber;
    return dib.empty() ? nullptr : dib.data() + pixelOffset;
}

const std::uint8_t* zvkImageData::GetBits() const
{
    return dib.empty() ? nullptr : dib.data() + pixelOffset;
}

void zvkImageData::SetColorTableFromPalette(const zvkPalette& palette)
{
    if (palette.empty() || colorCount <= 0 || dib.empty())
        return;
    std::uint8_t* table = GetColorTable();
    // A palette of 256 entries fills just 16 of a 16-colour table; a shorter palette leaves the
    // remaining entries as they were.
    const std::size_t count = std::min(palette.size(), static_cast<std::size_t>(colorCount));
    for (std::size_t i = 0; i < count; ++i) {
        table[4 * i] = palette[i].blue;
        table[4 * i + 1] = palette[i].green;
        table[4 * i + 2] = palette[i].red;
        table[4 * i + 3] = 0;
    }
}

zvkImageData* zvkImageData::Clone() const
{
    try {
        zvkImageData* copy = new zvkImageData(*this);
        // The member-wise copy also took the count and the drawn picture, but the original's
        // holders do not hold this record.
        copy->referenceCount = 0;
        copy->drawnBitmap = wxBitmap();
        copy->drawnSize = wxSize();
        return copy;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
