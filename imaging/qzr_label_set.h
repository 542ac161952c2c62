#pragma once
// An ordered set of byte values, such as the fragment labels met in one
// sector, held as 256 bits: adding a value never allocates, so the pixel pass
// that fills the sets stays free of allocation.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

class zvkQZRLabelSet {
public:
    void Insert(std::uint8_t value) { m_words[value >> 6] |= std::uint64_t{1} << (value & 63); }
    bool Contains(std::uint8_t value) const { return (m_words[value >> 6] >> (value & 63) & 1) != 0; }
    std::uint32_t GetCount() const
    {
        std::uint32_t count = 0;
        for (const std::uint64_t word : m_words)
            count += static_cast<std::uint32_t>(std::popcount(word));
        return count;
    }
    bool IsEmpty() const { return GetCount() == 0; }
    void Clear() { m_words = {}; }
    // The values in ascending order.
    std::vector<std::uint8_t> GetValues() const
    {
        std::vector<std::uint8_t> values;
        for (int value = 0; value < 256; ++value)
            if (Contains(static_cast<std::uint8_t>(value)))
                values.push_back(static_cast<std::uint8_t>(value));
        return values;
    }

    bool operator==(const zvkQZRLabelSet&) const = default;

private:
    std::array<std::uint64_t, 4> m_words{};
};
