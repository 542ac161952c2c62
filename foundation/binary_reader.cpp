/*
 * Decodes little-endian values from borrowed bytes through one moving cursor, m_position. Typed,
 * raw and text reads all end in take, which checks the room left, hands out a pointer and
 * advances; the floats first read an integer of the same width and reinterpret its bits. The bytes
 * must outlive the reader and any span it gives out. The nesting depth is counted apart from the
 * cursor, so Seek does not affect it.
 */
#include "foundation/binary_reader.h"

#include <bit>
#include <cstring>

namespace {

template <typename T>
T fromLittleEndian(const std::uint8_t* bytes)
{
    // Starts at the last, most significant byte: 34 12 read as 16 bits gives 0x12, then 0x1234.
    // The result does not depend on the machine's byte order.
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = (value << 8) | bytes[i];
    // Narrowing keeps the bit pattern, so FF FF read as a 16-bit signed value becomes -1.
    return static_cast<T>(value);
}

} // namespace

zvkBinaryReader::zvkBinaryReader(std::span<const std::uint8_t> data, int maximumDepth)
    : m_data(data), m_maximumDepth(maximumDepth)
{
}

zvkBinaryReader::zvkBinaryReader(const void* data, std::size_t size, int maximumDepth)
    : zvkBinaryReader(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size), maximumDepth)
{
}

bool zvkBinaryReader::Seek(std::size_t position)
{
    // The position just past the last byte is allowed; it is the state that IsAtEnd reports.
    if (position > m_data.size())
        return false;
    m_position = position;
    return true;
}

bool zvkBinaryReader::Skip(std::uint64_t count)
{
    if (!HasRoomFor(count))
        return false;
    m_position += static_cast<std::size_t>(count);
    return true;
}

bool zvkBinaryReader::HasRoomFor(std::uint64_t count, std::uint64_t elementSize) const
{
    const std::uint64_t remaining = GetRemaining();
    if (elementSize == 0)
        return true;
    // Dividing rounds down, so a partial element does not count: with 7 bytes left and 2-byte
    // elements, 3 fit and 4 do not.
    return count <= remaining / elementSize;
}

bool zvkBinaryReader::take(std::size_t count, const std::uint8_t*& bytes)
{
    if (!HasRoomFor(count))
        return false;
    bytes = m_data.data() + m_position;
    m_position += count;
    return true;
}

template <typename T>
bool zvkBinaryReader::readInteger(T& value)
{
    const std::uint8_t* bytes;
    if (!take(sizeof(T), bytes))
        return false;
    value = fromLittleEndian<T>(bytes);
    return true;
}

bool zvkBinaryReader::ReadU8(std::uint8_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadI8(std::int8_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadU16(std::uint16_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadI16(std::int16_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadU32(std::uint32_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadI32(std::int32_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadU64(std::uint64_t& value)
{
    return readInteger(value);
}
bool zvkBinaryReader::ReadI64(std::int64_t& value)
{
    return readInteger(value);
}

bool zvkBinaryReader::ReadF32(float& value)
{
    std::uint32_t raw;
    if (!ReadU32(raw))
        return false;
    value = std::bit_cast<float>(raw);
    return true;
}

bool zvkBinaryReader::ReadF64(double& value)
{
    std::uint64_t raw;
    if (!ReadU64(raw))
        return false;
    value = std::bit_cast<double>(raw);
    return true;
}

bool zvkBinaryReader::ReadBytes(void* destination, std::size_t count)
{
    const std::uint8_t* bytes;
    if (!take(count, bytes))
        return false;
    // An empty span may have a null pointer, which memcpy must not be given even for zero bytes.
    if (count > 0)
        std::memcpy(destination, bytes, count);
    return true;
}

bool zvkBinaryReader::ReadSpan(std::size_t count, std::span<const std::uint8_t>& bytes)
{
    const std::uint8_t* start;
    if (!take(count, start))
        return false;
    bytes = std::span<const std::uint8_t>(start, count);
    return true;
}

bool zvkBinaryReader::ReadUtf16(std::uint64_t count, std::u16string& text)
{
    // Checked before the resize, so a false count cannot cause a huge allocation. It also proves
    // that units * 2 fits the data, which is why the result of take needs no test.
    if (!HasRoomFor(count, 2))
        return false;
    const std::size_t units = static_cast<std::size_t>(count);
    const std::uint8_t* bytes = nullptr;
    take(units * 2, bytes);
    text.resize(units);
    // Every stored text passes here: on a little-endian machine the units
    // are the bytes as they stand.
    if constexpr (std::endian::native == std::endian::little) {
        if (units > 0)
            std::memcpy(text.data(), bytes, units * 2);
    } else {
        for (std::size_t i = 0; i < units; ++i)
            text[i] = fromLittleEndian<char16_t>(bytes + 2 * i);
    }
    return true;
}

bool zvkBinaryReader::Enter()
{
    // With a limit of 64 the 65th nested Enter fails and leaves the depth as it was, so a failed
    // Enter must not be followed by Leave.
    if (m_depth >= m_maximumDepth)
        return false;
    ++m_depth;
    return true;
}

void zvkBinaryReader::Leave()
{
    if (m_depth > 0)
        --m_depth;
}
