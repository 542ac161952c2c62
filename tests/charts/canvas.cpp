/*
 * Renders onto a white 24-bit bitmap and turns the result into pixel queries for the chart tests.
 * Ink is whatever is not pure white, so white strokes go unnoticed. inkedPixels collects that ink
 * as a set, and compareWithMask holds it against an expected set, using hasNeighbourIn for the
 * one-pixel tolerance and surroundedBy for pixels that must be filled.
 */
#include "tests/charts/canvas.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <string>

wxImage drawOnCanvas(int width, int height, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope destroys the DC and so releases the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour pixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool isBlank(const wxImage& image, int x, int y)
{
    return pixelAt(image, x, y) == *wxWHITE;
}

PixelSet inkedPixels(const wxImage& image)
{
    PixelSet inked;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!isBlank(image, x, y))
                inked.insert({x, y});
        }
    }
    return inked;
}

namespace {

bool hasNeighbourIn(const PixelSet& pixels, std::pair<int, int> pixel)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (pixels.count({pixel.first + dx, pixel.second + dy}))
                return true;
        }
    }
    return false;
}

bool surroundedBy(const PixelSet& pixels, std::pair<int, int> pixel)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!pixels.count({pixel.first + dx, pixel.second + dy}))
                return false;
        }
    }
    return true;
}

} // namespace

std::string compareWithMask(const wxImage& image, const PixelSet& expected)
{
    const PixelSet inked = inkedPixels(image);
    bool agree = true;
    for (const auto& pixel : inked)
        agree = agree && hasNeighbourIn(expected, pixel);
    // An interior pixel has to be inked itself, an edge pixel only near ink: of an expected 3 x 3
    // block, inking the centre alone is enough.
    for (const auto& pixel : expected) {
        agree = agree && hasNeighbourIn(inked, pixel);
        agree = agree && (!surroundedBy(expected, pixel) || inked.count(pixel));
    }
    if (agree)
        return {};
    // Drawn and expected '#', drawn only '+', expected only '-'.
    std::string picture = "\n";
    // Expected pixels outside the image take part in the comparison but do not show here.
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool isInked = inked.count({x, y}) > 0;
            const bool isExpected = expected.count({x, y}) > 0;
            picture += isInked ? (isExpected ? '#' : '+') : (isExpected ? '-' : '.');
        }
        picture += '\n';
    }
    return picture;
}
