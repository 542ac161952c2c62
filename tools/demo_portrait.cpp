/*
 * Paints a flat head-and-shoulders figure into an image in memory and returns it encoded as PNG. A
 * function from point to colour tests the shapes in turn, and the pixel loop averages several of
 * its answers for each pixel. Nothing is kept between calls, and an encoding failure gives an
 * empty vector.
 */
#include "tools/demo_portrait.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int width = 120;
constexpr int height = 150;

struct Rgb {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

bool insideEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    // Dividing by the radii turns the ellipse into a unit circle, so both radii must be nonzero.
    // Points on the outline count as inside.
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// What covers the point, front to back: eyes, mouth, face, hair, shoulders,
// then the background.
Rgb colourAt(double x, double y, bool female)
{
    const Rgb skin{236, 196, 160};
    const Rgb hair = female ? Rgb{120, 62, 30} : Rgb{60, 44, 32};
    const Rgb coat = female ? Rgb{150, 60, 90} : Rgb{52, 76, 120};
    const double share = y / height;
    const Rgb background{static_cast<unsigned char>(244 - 30 * share), static_cast<unsigned char>(230 - 40 * share),
                         static_cast<unsigned char>(199 - 50 * share)};

    if (insideEllipse(x, y, 48, 62, 5, 3) || insideEllipse(x, y, 72, 62, 5, 3))
        return {40, 40, 40};
    if (insideEllipse(x, y, 60, 88, 10, 3))
        return {180, 80, 80};
    // Above y 44 the test falls through to the hair, which forms the fringe.
    if (insideEllipse(x, y, 60, 68, 27, 34) && y > 44)
        return skin;
    // The hair ellipse ends at y 100, so 112 leaves it whole while 60 keeps its upper half.
    const double hairBottom = female ? 112 : 60;
    if (insideEllipse(x, y, 60, 60, 33, 40) && y < hairBottom)
        return hair;
    // The coat is tested before the neck, so its curved top edge cuts the neck off.
    if (insideEllipse(x, y, 60, 160, 56, 50))
        return coat;
    if (x > 50 && x < 70 && y > 96 && y < 116)
        return skin;
    return background;
}

} // namespace

std::vector<std::uint8_t> DrawDemoPortrait(bool female)
{
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Four samples a pixel soften the edges.
            int red = 0, green = 0, blue = 0;
            for (const double dy : {0.25, 0.75}) {
                for (const double dx : {0.25, 0.75}) {
                    const Rgb colour = colourAt(x + dx, y + dy, female);
                    // Four samples sum to at most 1020, and the division by 4 brings them back
                    // into a byte.
                    red += colour.red;
                    green += colour.green;
                    blue += colour.blue;
                }
            }
            image.SetRGB(x, y, static_cast<unsigned char>(red / 4), static_cast<unsigned char>(green / 4),
                         static_cast<unsigned char>(blue / 4));
        }
    }
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return {};
    std::vector<std::uint8_t> bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
