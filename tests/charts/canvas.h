#pragma once
// Drawing on a white 24-bit memory bitmap and reading its pixels back.
#include <wx/colour.h>
#include <wx/image.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

class wxDC;

wxImage drawOnCanvas(int width, int height, const std::function<void(wxDC&)>& draw);

wxColour pixelAt(const wxImage& image, int x, int y);
bool isBlank(const wxImage& image, int x, int y);

// Pixels as (x, y).
using PixelSet = std::set<std::pair<int, int>>;

PixelSet inkedPixels(const wxImage& image);

// Compares what was drawn with what should be, allowing one pixel of
// difference along the edges: every inked pixel lies within one pixel of an
// expected one, every expected pixel within one pixel of ink, and every
// expected pixel whose eight neighbours are expected too is inked. Empty when
// they agree, else a picture of both.
std::string compareWithMask(const wxImage& image, const PixelSet& expected);
