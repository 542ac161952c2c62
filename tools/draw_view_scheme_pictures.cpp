// Draws the 16 x 16 pictures of the view-scheme strip's buttons: SHOW_SECTORS
// (a circle cut by four radii, with its centre), SHOW_ELLIPSE (a tilted
// ellipse with its axes), SHOW_NOISE (a glow with grey specks around it),
// LIST_VIEW (three rows of a thumbnail and a line), all on white, and PHOTO
// (a small camera) on light grey (192, 192, 192). The strip makes those
// background colours transparent. The pictures in resources/bitmaps/ were made with it:
//   draw_view_scheme_pictures resources/bitmaps
#include "tools/sixteen_pixel_painting.h"

#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

using namespace glyph;

// Paints small pictures straight onto a plain background, back to front, so each later call covers
// what lies below it. A call to fill takes a point test and a call to paint takes a glyph or a
// strength for each pixel, both with a single colour, so a picture needs a call for each colour.
// There is no alpha channel here: the white or light grey left bare is what marks the background.
// The main function draws all the pictures and then saves them as PNG files.
constexpr Rgb outline{20, 40, 140};
constexpr Rgb centreRed{210, 20, 20};

// The corner between the four middle pixels of a 16-pixel side.
const Point centre{8, 8};

wxImage drawSectors()
{
    wxImage image = blank(white);
    fill(
        image, [](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= 6.5; }, Rgb{215, 232, 255});
    Glyph lines;
    // A full turn closes the circle. With half its width added it reaches 7.1 from the centre,
    // which keeps it inside the picture.
    glyph::addArc(lines, centre, 6.5, 0, 2 * std::numbers::pi, 1.2);
    for (int i = 0; i < 4; ++i) {
        // The radii stand on the diagonals, at 45, 135, 225 and 315 degrees; the first ends near
        // (12.6, 12.6).
        const double angle = std::numbers::pi / 4 + i * std::numbers::pi / 2;
        lines.strokes.push_back({centre, {centre.x + 6.5 * std::cos(angle), centre.y + 6.5 * std::sin(angle)}, 1.1});
    }
    paint(image, lines, outline);
    Glyph dot;
    dot.dots.push_back({centre, 1.8});
    paint(image, dot, centreRed);
    return image;
}

wxImage drawEllipse()
{
    wxImage image = blank(white);
    const double a = 7;
    const double b = 4.2;
    // Minus 36 degrees: with y pointing down, a negative angle raises the right end.
    const double tilt = -std::numbers::pi / 5;
    const double c = std::cos(tilt);
    const double s = std::sin(tilt);
    // Turns a point given along the ellipse's own axes by the tilt and moves it to the picture's
    // centre: at(7, 0) is about (13.7, 3.9).
    const auto at = [&](double u, double v) { return Point{centre.x + u * c - v * s, centre.y + u * s + v * c}; };

    Glyph axes;
    axes.strokes.push_back({at(-a, 0), at(a, 0), 1.0});
    axes.strokes.push_back({at(0, -b), at(0, b), 1.0});
    // Painted before the ring, so that the ring covers the ends of the axes.
    paint(image, axes, Rgb{110, 110, 130});

    Glyph ring;
    const int pieces = 64;
    Point previous = at(a, 0);
    // Starts at 1 because previous already holds the point for angle 0; the last piece ends at a
    // full turn and closes the ring.
    for (int i = 1; i <= pieces; ++i) {
        const double t = 2 * std::numbers::pi * i / pieces;
        const Point next = at(a * std::cos(t), b * std::sin(t));
        ring.strokes.push_back({previous, next, 1.3});
        previous = next;
    }
    paint(image, ring, Rgb{0, 120, 60});
    Glyph dot;
    dot.dots.push_back({centre, 1.6});
    paint(image, dot, centreRed);
    return image;
}

wxImage drawNoise()
{
    wxImage image = blank(white);
    Glyph specks;
    for (const Point p : {Point{2.5, 3}, Point{13.5, 2.5}, Point{1.8, 12.5}, Point{14, 13.5}, Point{8, 1.5},
                          Point{12.5, 8.5}, Point{3, 8}, Point{9.5, 14.5}})
        specks.dots.push_back({p, 0.9});
    // The specks go first because those at (12.5, 8.5) and (3, 8) lie within the glow's reach of 6
    // pixels and are partly tinted by it.
    paint(image, specks, Rgb{120, 120, 120});
    // The glow: white-hot at the middle, through yellow to orange at its rim.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the centre to the pixel's middle, in units of 5 pixels.
            const double r = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) / 5.0;
            if (r >= 1.2)
                continue;
            // Fades evenly to 0 at r = 1.2. The four middle pixels have r of about 0.14, which
            // would give 1.06, hence the clamp. Pixel (12, 8) has r of about 0.91 and so a
            // strength of 0.29.
            const double strength = std::clamp(1.2 - r, 0.0, 1.0);
            // Outside the pale core the green channel falls with r, from about 160 at 0.45 towards
            // 92 at 1.2.
            const Rgb colour = r < 0.45 ? Rgb{255, 245, 150} : Rgb{255, 200 - 90 * r, 30};
            // The colour changes from pixel to pixel while paint takes one colour, so the strength
            // is 0 for all pixels but the current one.
            paint(
                image, [&](int px, int py) { return px == x && py == y ? strength : 0.0; }, colour);
        }
    }
    return image;
}

wxImage drawPhoto()
{
    wxImage image = blank(lightGrey);
    // Clamps the point into the box shrunk by the radius and measures how far it was moved, which
    // rounds the corners. The box must be at least twice the radius in both directions, or
    // std::clamp would get its bounds in the wrong order.
    const auto inRoundedBox = [](Point p, double left, double top, double right, double bottom, double radius) {
        const double cx = std::clamp(p.x, left + radius, right - radius);
        const double cy = std::clamp(p.y, top + radius, bottom - radius);
        return std::hypot(p.x - cx, p.y - cy) <= radius;
    };
    // The flash housing on top, then the body.
    fill(
        image, [&](Point p) { return inRoundedBox(p, 4, 2.5, 9, 5.5, 0.8); }, Rgb{45, 45, 55});
    // Starts at y = 4.5, above the housing's lower edge at 5.5, so the two merge into one
    // silhouette.
    fill(
        image, [&](Point p) { return inRoundedBox(p, 1, 4.5, 15, 14, 1.5); }, Rgb{45, 45, 55});
    fill(
        image, [](Point p) { return std::hypot(p.x - 8.5, p.y - 9.3) <= 3.6; }, Rgb{235, 235, 240});
    // Leaves a light ring 1 pixel wide from the larger disc below it.
    fill(
        image, [](Point p) { return std::hypot(p.x - 8.5, p.y - 9.3) <= 2.6; }, Rgb{40, 90, 170});
    fill(
        image, [](Point p) { return std::hypot(p.x - 7.6, p.y - 8.4) <= 0.9; }, Rgb{200, 225, 255});
    fill(
        image, [](Point p) { return p.x >= 12 && p.x <= 14 && p.y >= 5.8 && p.y <= 7; }, Rgb{250, 210, 60});
    return image;
}

wxImage drawListView()
{
    wxImage image = blank(white);
    for (int row = 0; row < 3; ++row) {
        // Rows start at y = 1, 6 and 11; each thumbnail is 4 high, so a gap of 1 separates them
        // and the last ends at 15.
        const double top = 1 + row * 5;
        fill(
            image, [top](Point p) { return p.x >= 1 && p.x <= 5 && p.y >= top && p.y <= top + 4; }, Rgb{30, 30, 70});
        fill(
            image, [top](Point p) { return std::hypot(p.x - 3, p.y - (top + 2)) <= 1.3; }, Rgb{255, 190, 40});
        Glyph line;
        line.strokes.push_back({{7.5, top + 2}, {14.5, top + 2}, 1.3});
        paint(image, line, outline);
    }
    return image;
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 if wxWidgets does not start or a file cannot be
// written, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_view_scheme_pictures FOLDER\n"
                   "Writes the pictures of the view-scheme strip's buttons into the folder.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    // All pictures are drawn here, before the first file is written.
    const struct {
        const char* name;
        wxImage image;
    } pictures[] = {
        {"SHOW_SECTORS", drawSectors()}, {"SHOW_ELLIPSE", drawEllipse()}, {"SHOW_NOISE", drawNoise()},
        {"PHOTO", drawPhoto()},          {"LIST_VIEW", drawListView()},
    };
    const std::string folder = argv[1];
    for (const auto& picture : pictures) {
        const std::string path = folder + "/" + picture.name + ".png";
        if (!picture.image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "draw_view_scheme_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
