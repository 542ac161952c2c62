#pragma once
// Little-endian bytes for the still files, written here rather than through
// the program's image and attribute classes so that their readers are checked
// against an independent writer.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    void Reserve(std::size_t size) { m_bytes.reserve(size); }
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) { little(value, 2); }
    void I16(std::int16_t value) { little(static_cast<std::uint16_t>(value), 2); }
    void U32(std::uint32_t value) { little(value, 4); }
    void I32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void F64(double value);
    void Bytes(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // The characters' bytes as they are, no terminator.
    void Text(std::string_view text)
    {
        for (char c : text)
            m_bytes.push_back(static_cast<std::uint8_t>(c));
    }
    // A u32 count of UTF-16 code units and the units of the narrow (UTF-8)
    // text, no terminator.
    void Utf16String(std::string_view text);

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Data() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    void little(std::uint64_t value, int size);

    std::vector<std::uint8_t> m_bytes;
};
