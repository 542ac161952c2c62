#pragma once
// Finding the glow in a row of the glow image: most of a picture is no glow,
// and it is passed over in blocks.
#include <cstdint>
#include <cstring>

// The first column from x on, before end, whose value is above threshold;
// end when there is none.
inline int zvkNextAbove(const std::uint8_t* values, int x, int end, std::uint8_t threshold)
{
    using Block = std::uint8_t __attribute__((vector_size(16)));
    const Block limit = Block{} + threshold;
    for (; x + static_cast<int>(sizeof(Block)) <= end; x += static_cast<int>(sizeof(Block))) {
        Block block;
        std::memcpy(&block, values + x, sizeof block);
        const auto above = block > limit;
        std::uint64_t halves[2];
        std::memcpy(halves, &above, sizeof halves);
        if ((halves[0] | halves[1]) != 0)
            break;
    }
    while (x < end && values[x] <= threshold)
        ++x;
    return x;
}
