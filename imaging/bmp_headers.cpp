/*
 * Moves the fields of the two BMP headers between memory and their packed byte form one by one, so
 * that struct padding plays no part. Reading advances the caller's reader through the header,
 * while writing fills a raw buffer at fixed offsets. A separate test picks out the planar YUV
 * codes of the compression field.
 */
#include "imaging/bmp_headers.h"

#include "foundation/binary_reader.h"
#include "imaging/dib_bytes.h"

bool zvkBitmapFileHeader::Read(zvkBinaryReader& reader)
{
    // The room test comes first, so a header cut short fails before a field is touched; after it,
    // the order of the reads is the layout itself.
    return reader.HasRoomFor(byteSize) && reader.ReadU16(type) && reader.ReadU32(fileSize) &&
        reader.ReadU16(reserved1) && reader.ReadU16(reserved2) && reader.ReadU32(pixelOffset);
}

void zvkBitmapFileHeader::Write(std::uint8_t* bytes) const
{
    zvkStoreU16(bytes, type);
    zvkStoreU32(bytes + 2, fileSize);
    zvkStoreU16(bytes + 6, reserved1);
    zvkStoreU16(bytes + 8, reserved2);
    zvkStoreU32(bytes + 10, pixelOffset);
}

bool zvkBitmapInfoHeader::Read(zvkBinaryReader& reader)
{
    return reader.HasRoomFor(byteSize) && reader.ReadU32(size) && reader.ReadI32(width) && reader.ReadI32(height) &&
        reader.ReadU16(planes) && reader.ReadU16(bitCount) && reader.ReadU32(compression) &&
        reader.ReadU32(imageSize) && reader.ReadI32(xPixelsPerMeter) && reader.ReadI32(yPixelsPerMeter) &&
        reader.ReadU32(colorsUsed) && reader.ReadU32(colorsImportant);
}

void zvkBitmapInfoHeader::Write(std::uint8_t* bytes) const
{
    zvkStoreU32(bytes, size);
    zvkStoreU32(bytes + 4, static_cast<std::uint32_t>(width));
    // The cast keeps the two's complement bits: a height of -2 goes out as FE FF FF FF and reads
    // back as -2.
    zvkStoreU32(bytes + 8, static_cast<std::uint32_t>(height));
    zvkStoreU16(bytes + 12, planes);
    zvkStoreU16(bytes + 14, bitCount);
    zvkStoreU32(bytes + 16, compression);
    zvkStoreU32(bytes + 20, imageSize);
    zvkStoreU32(bytes + 24, static_cast<std::uint32_t>(xPixelsPerMeter));
    zvkStoreU32(bytes + 28, static_cast<std::uint32_t>(yPixelsPerMeter));
    zvkStoreU32(bytes + 32, colorsUsed);
    zvkStoreU32(bytes + 36, colorsImportant);
}

bool zvkIsPlanarYuv(std::uint32_t compression)
{
    switch (compression) {
    case zvkFourCC('I', '4', '2', '0'):
    case zvkFourCC('Y', 'V', '1', '2'):
    case zvkFourCC('I', 'F', '0', '9'):
    case zvkFourCC('Y', 'V', 'U', '9'):
    case zvkFourCC('I', 'Y', 'U', 'V'):
        return true;
    default:
        return false;
    }
}
