#pragma once
// The 8-bit grey form of a DIB from outside: every pixel becomes the mean of
// its three channels (for indexed pixels, of its colour-table entry), and a
// YUV frame gives its luminance plane.
#include "imaging/dib_source.h"

#include <cstddef>
#include <cstdint>
#include <span>

class zvkQZRImageHistogram;

// Rows of a grey picture of the source's size, stored bottom line first.
struct zvkGreyRows {
    std::uint8_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
};

// Whether the source's pixels have a grey form: 1, 2, 4, 8, 16, 24 and 32
// bits per pixel, and YUV frames.
bool zvkHasGreyForm(const zvkDibSource& source);

// Writes the grey picture of a checked source whose header, masks, colour
// table and pixels dib holds; with rotate the picture is turned by 180
// degrees. Colour-table indexes beyond the table's entries give grey 0. A
// source without a grey form writes nothing.
void zvkConvertToGrey(const zvkDibSource& source, std::span<const std::uint8_t> dib, bool rotate,
                      const zvkGreyRows& target);

// Adds every pixel of a grey picture (the row padding left out) to the
// histogram's counts.
void zvkCountGreyLevels(const std::uint8_t* bits, std::ptrdiff_t stride, int width, int height,
                        zvkQZRImageHistogram& histogram);
