#pragma once
// The sizes of a bottom-up packed DIB: info header, bit-field masks, colour
// table and pixel rows padded to four bytes.
#include <cstdint>

struct zvkDibLayout {
    std::int32_t stride = 0;
    // Bytes added to each row to reach the stride: 0 to 3.
    std::int32_t rowPadding = 0;
    // 2^bit count up to 8 bits per pixel; no table above.
    std::int32_t colorCount = 0;
    std::int32_t pixelOffset = 0;
    std::int32_t pixelSize = 0;
    std::int32_t dibSize = 0;
};

// Computed in 64 bits; false when a width or height is below 1, the bit count
// lies outside 1 to 32, or a size does not fit the format's 32-bit fields.
bool zvkComputeDibLayout(std::int64_t width, std::int64_t height, int bitCount, bool bitFields, zvkDibLayout& layout);
