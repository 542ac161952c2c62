#pragma once
// The one reader of little-endian binary data from outside (variants, frame
// files, images, trailers, video). Every read checks the bytes left first: a
// read that does not fit fails with false and leaves the position unchanged,
// so a truncated or lying file can never make us read past its data or
// reserve room for counts it only claims.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class zvkBinaryReader {
public:
    // How deep nested structures may go unless the caller says otherwise.
    static constexpr int defaultMaximumDepth = 64;

    explicit zvkBinaryReader(std::span<const std::uint8_t> data, int maximumDepth = defaultMaximumDepth);
    zvkBinaryReader(const void* data, std::size_t size, int maximumDepth = defaultMaximumDepth);

    std::size_t GetSize() const { return m_data.size(); }
    std::size_t GetPosition() const { return m_position; }
    std::size_t GetRemaining() const { return m_data.size() - m_position; }
    bool IsAtEnd() const { return m_position == m_data.size(); }

    // Moves to an absolute position; false (and no move) beyond the end.
    bool Seek(std::size_t position);
    bool Skip(std::uint64_t count);

    // Whether count elements of elementSize bytes each are still there; the
    // product is formed without overflow.
    bool HasRoomFor(std::uint64_t count, std::uint64_t elementSize = 1) const;

    bool ReadU8(std::uint8_t& value);
    bool ReadI8(std::int8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadI16(std::int16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI32(std::int32_t& value);
    bool ReadU64(std::uint64_t& value);
    bool ReadI64(std::int64_t& value);
    bool ReadF32(float& value);
    bool ReadF64(double& value);

    // Copies the next count bytes as they are.
    bool ReadBytes(void* destination, std::size_t count);
    // The next count bytes in place, for a reader of their own.
    bool ReadSpan(std::size_t count, std::span<const std::uint8_t>& bytes);
    // count UTF-16 code units (2 bytes each, little-endian).
    bool ReadUtf16(std::uint64_t count, std::u16string& text);

    // Nesting: Enter fails when the depth limit is reached; every successful
    // Enter is paired with one Leave.
    bool Enter();
    void Leave();

private:
    bool take(std::size_t count, const std::uint8_t*& bytes);
    template <typename T>
    bool readInteger(T& value);

    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
    int m_depth = 0;
    int m_maximumDepth;
};
