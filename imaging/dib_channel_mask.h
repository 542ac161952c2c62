#pragma once
// One colour channel of a 16- or 32-bit pixel as a mask: where its bits begin
// and how many levels the run of ones from there gives.
#include <cstdint>

struct zvkChannelMask {
    std::uint32_t mask = 0;
    // Position of the lowest set bit; 0 for a zero mask.
    std::uint32_t shift = 0;
    // Length of the run of ones from that bit: 5 for 0x7C00, 32 for all ones.
    std::uint32_t runLength = 0;

    zvkChannelMask() = default;
    explicit zvkChannelMask(std::uint32_t bits) : mask(bits)
    {
        if (bits == 0)
            return;
        while (!(bits >> shift & 1))
            ++shift;
        while (shift + runLength < 32 && (bits >> (shift + runLength) & 1))
            ++runLength;
    }

    // 2^run length: 32 for a 5-bit channel, 256 for an 8-bit one.
    std::uint64_t Levels() const { return std::uint64_t{1} << runLength; }

    // The channel scaled to 0..255 as value × 256 / levels (a 5-bit 31 gives
    // 248), cut to a byte; the levels are a power of two, so the division is
    // a shift. Bits of a mask beyond its first run can carry past 255.
    std::uint8_t Scale(std::uint32_t pixel) const
    {
        const std::uint64_t value = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>((value << 8) >> runLength);
    }
};
