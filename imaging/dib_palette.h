#pragma once
// Colour palettes handed between pictures: one entry per colour-table entry.
#include <cstdint>
#include <vector>

struct zvkPaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;

    bool operator==(const zvkPaletteEntry&) const = default;
};

using zvkPalette = std::vector<zvkPaletteEntry>;

// The twenty colours that new colour tables start with; the entries after
// them stay black.
const zvkPalette& zvkGetDefaultPalette();

// Entry i is grey i, for 256 entries.
const zvkPalette& zvkGetGreyRamp();
