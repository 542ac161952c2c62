// Draws the image panel's cursors: 32 x 32 .cur files, black shapes with a
// white rim on a transparent ground. HAND_POINT: a hand pointing up, its hot
// spot at the fingertip; ROTATION: a circular arrow; ELLIPSE_CHANGE: an
// ellipse with arrows pointing outward; both with the hot spot in the
// middle. The files in resources/cursors/ were made with it:
//   draw_image_panel_cursors resources/cursors
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

using glyph::Glyph;
using glyph::Point;

constexpr int side = 32;
constexpr double rim = 1.5;
const Point middle{16, 16};

// The glyph with every stroke and dot grown by the rim on each side.
Glyph grown(const Glyph& shape)
{
    Glyph outline = shape;
    for (auto& stroke : outline.strokes)
        stroke.width += 2 * rim;
    for (auto& dot : outline.dots)
        dot.radius += rim;
    return outline;
}

// Black where the shape covers a pixel's centre, white on its rim, the mask
// colour elsewhere.
wxImage draw(const Glyph& shape, Point hotSpot)
{
    const Glyph outline = grown(shape);
    wxImage image(side, side, false);
    image.SetMaskColour(255, 0, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            if (glyph::covers(shape, centre))
                image.SetRGB(x, y, 0, 0, 0);
            else if (glyph::covers(outline, centre))
                image.SetRGB(x, y, 255, 255, 255);
            else
                image.SetRGB(x, y, 255, 0, 255);
        }
    }
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, static_cast<int>(hotSpot.x));
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, static_cast<int>(hotSpot.y));
    return image;
}

// A filled arrow head at the tip pointing along the direction (radians, y
// down): a fan of strokes back from the tip.
void addHead(Glyph& glyph, Point tip, double direction, double length, double width)
{
    for (int i = -4; i <= 4; ++i) {
        const double angle = direction + std::numbers::pi + i * std::numbers::pi / 24;
        glyph.strokes.push_back({tip, {tip.x + length * std::cos(angle), tip.y + length * std::sin(angle)}, width});
    }
}

void addArrow(Glyph& glyph, Point from, Point to)
{
    glyph.strokes.push_back({from, to, 2});
    addHead(glyph, to, std::atan2(to.y - from.y, to.x - from.x), 4, 2);
}

wxImage handPoint()
{
    Glyph hand;
    hand.strokes.push_back({{11, 4}, {11, 17}, 5}); // the pointing finger
    hand.strokes.push_back({{15.5, 15}, {15.5, 19}, 4});
    hand.strokes.push_back({{19.5, 16}, {19.5, 20}, 4});
    hand.strokes.push_back({{23, 17.5}, {23, 21}, 3.5});
    hand.strokes.push_back({{15, 23}, {19, 23}, 11});   // the palm
    hand.strokes.push_back({{7.5, 18}, {10, 22}, 3.5}); // the thumb
    return draw(hand, {11, 2});
}

wxImage rotation()
{
    Glyph arrow;
    const double start = -std::numbers::pi / 2 + 0.45;
    const double end = start + 1.45 * std::numbers::pi;
    glyph::addArc(arrow, middle, 10, start, end, 3);
    // The head goes on beyond the arc's end, along its tangent.
    const double heading = end + std::numbers::pi / 2;
    const Point tip{middle.x + 10 * std::cos(end) + 5 * std::cos(heading),
                    middle.y + 10 * std::sin(end) + 5 * std::sin(heading)};
    addHead(arrow, tip, heading, 7, 2);
    arrow.dots.push_back({middle, 1.5});
    return draw(arrow, middle);
}

wxImage ellipseChange()
{
    Glyph shape;
    const int pieces = 48;
    Point previous{middle.x + 8, middle.y};
    for (int i = 1; i <= pieces; ++i) {
        const double angle = 2 * std::numbers::pi * i / pieces;
        const Point next{middle.x + 8 * std::cos(angle), middle.y + 5 * std::sin(angle)};
        shape.strokes.push_back({previous, next, 2});
        previous = next;
    }
    addArrow(shape, {25, 16}, {30, 16});
    addArrow(shape, {7, 16}, {2, 16});
    addArrow(shape, {16, 10}, {16, 3});
    addArrow(shape, {16, 22}, {16, 29});
    shape.dots.push_back({middle, 1.5});
    return draw(shape, middle);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_image_panel_cursors FOLDER\n"
                   "Writes the three cursors of the image panel into the folder.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxCURHandler);

    const struct {
        const char* name;
        wxImage image;
    } cursors[] = {{"HAND_POINT", handPoint()}, {"ROTATION", rotation()}, {"ELLIPSE_CHANGE", ellipseChange()}};
    const std::string folder = argv[1];
    for (const auto& cursor : cursors) {
        const std::string path = folder + "/" + cursor.name + ".cur";
        if (!cursor.image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_CUR)) {
            std::fprintf(stderr, "draw_image_panel_cursors: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
