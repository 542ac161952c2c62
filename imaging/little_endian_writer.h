#pragma once
// Appends little-endian values to a byte vector: the writing side of the
// binary forms that zvkBinaryReader reads (the attributes blob and the
// calibration blob inside it).
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

class zvkLittleEndianWriter {
public:
    explicit zvkLittleEndianWriter(std::vector<std::uint8_t>& bytes) : m_bytes(bytes) { }

    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) { append(value, 2); }
    void I16(std::int16_t value) { append(static_cast<std::uint16_t>(value), 2); }
    void U32(std::uint32_t value) { append(value, 4); }
    void I32(std::int32_t value) { append(static_cast<std::uint32_t>(value), 4); }
    void U64(std::uint64_t value) { append(value, 8); }
    void F64(double value) { append(std::bit_cast<std::uint64_t>(value), 8); }
    // The bytes as they are, no terminator.
    void Bytes(std::string_view bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void Bytes(const std::vector<std::uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // UTF-16 code units, 2 bytes each, no count and no terminator.
    void Utf16(std::u16string_view units)
    {
        for (const char16_t unit : units)
            U16(unit);
    }

    std::size_t Size() const { return m_bytes.size(); }

private:
    void append(std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t>& m_bytes;
};
