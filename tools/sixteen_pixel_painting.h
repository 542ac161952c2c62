#pragma once
// Painting the 16 x 16 pictures of the drawing tools: a background, then
// shapes laid over it in colours by the share of each pixel they cover.
#include "tools/glyph_drawing.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace glyph {

constexpr int side = 16;

struct Rgb {
    double red;
    double green;
    double blue;
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb lightGrey{192, 192, 192};

inline unsigned char byte(double value)
{
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
}

inline wxImage blank(const Rgb& background)
{
    wxImage image(side, side, false);
    image.SetRGB(wxRect(0, 0, side, side), byte(background.red), byte(background.green), byte(background.blue));
    return image;
}

// Lays the colour over the picture by the share of each pixel that share()
// gives.
inline void paint(wxImage& image, const std::function<double(int x, int y)>& share, const Rgb& colour)
{
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double s = share(x, y);
            if (s <= 0)
                continue;
            image.SetRGB(x, y, byte(image.GetRed(x, y) * (1 - s) + colour.red * s),
                         byte(image.GetGreen(x, y) * (1 - s) + colour.green * s),
                         byte(image.GetBlue(x, y) * (1 - s) + colour.blue * s));
        }
    }
}

inline void paint(wxImage& image, const Glyph& shape, const Rgb& colour)
{
    paint(
        image, [&shape](int x, int y) { return coverage(x, y, [&shape](Point p) { return covers(shape, p); }); },
        colour);
}

// The inside of a shape given by a test of points.
template <class Inside>
void fill(wxImage& image, Inside inside, const Rgb& colour)
{
    paint(
        image, [&inside](int x, int y) { return coverage(x, y, inside); }, colour);
}

} // namespace glyph
