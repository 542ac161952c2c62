/*
 * Builds two fixed palettes, each on the first call for it, and hands out a reference to the same
 * object ever after.
 */
#include "imaging/dib_palette.h"

const zvkPalette& zvkGetDefaultPalette()
{
    // Holds twenty entries and no more, so a caller filling a larger colour table must stop at its
    // size.
    static const zvkPalette palette = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    };
    return palette;
}

const zvkPalette& zvkGetGreyRamp()
{
    static const zvkPalette ramp = [] {
        zvkPalette entries(256);
        for (int i = 0; i < 256; ++i) {
            const auto level = static_cast<std::uint8_t>(i);
            entries[static_cast<std::size_t>(i)] = {level, level, level};
        }
        return entries;
    }();
    return ramp;
}
