#pragma once
// Reads colours back out of a picture for tests: y counts from the top line.
#include "imaging/image.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c)
    {
        return out << '(' << c.red << ", " << c.green << ", " << c.blue << ')';
    }
};

// An 8-bit pixel through its colour table, a 24-bit pixel as stored; (-1,
// -1, -1) at other depths.
inline Rgb colorAt(const zvkImage& image, int x, int y)
{
    const std::uint8_t* row = image.GetRowPointer(image.GetHeight() - 1 - y);
    const std::uint8_t* bgr = nullptr;
    if (image.GetBitCount() == 8)
        bgr = image.GetColorTable() + 4 * row[x];
    else if (image.GetBitCount() == 24)
        bgr = row + 3 * x;
    else
        return {-1, -1, -1};
    return {bgr[2], bgr[1], bgr[0]};
}

// Packed DIB bytes in a buffer of exactly their length, so that a read past
// the end shows under the address sanitizer.
inline zvkImage imageFromPackedDib(const std::string& bytes)
{
    auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    zvkImage image;
    image.FromPackedDIB(exact.get(), bytes.size(), false);
    return image;
}
