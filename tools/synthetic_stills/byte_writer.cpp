/*
 * Splits values by shifts rather than copying memory, which keeps the output little-endian
 * whatever the host's byte order.
 */
#include "tools/synthetic_stills/byte_writer.h"

#include "foundation/text_conversion.h"

#include <bit>

void ByteWriter::F64(double value)
{
    little(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteWriter::Utf16String(std::string_view text)
{
    const std::u16string units = zvkNarrowToWide(text);
    U32(static_cast<std::uint32_t>(units.size()));
    for (char16_t unit : units)
        U16(unit);
}

void ByteWriter::little(std::uint64_t value, int size)
{
    // Lowest byte first: 0x1234 with size 2 gives 34, then 12.
    for (int i = 0; i < size; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
