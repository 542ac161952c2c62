// Draws the pictures of the title-bar buttons (help, iconize, maximize,
// restore, close): 20 x 20 PNGs with alpha, a dark glyph for the normal face,
// the glyph on the accent colour for the hover face ("_ACTIVE") and a grey
// glyph for the disabled face. Two sets: the wizard's own ("BTN_*_WIZARD",
// disabled "_DIZABLED", orange) and the program's main window's ("BTN_*",
// disabled "_DISABLED", in the window's colours). The pictures in
// resources/png_images/ were made with it:
//   draw_title_bar_buttons resources/png_images
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

using glyph::coverage;
using glyph::covers;
using glyph::Glyph;
using glyph::Point;

constexpr int side = 20;

struct Rgb {
    double red;
    double green;
    double blue;
};

// The whole picture with corners rounded at radius 3.
bool insideFace(Point p)
{
    const double radius = 3;
    const double cx = std::clamp(p.x, radius, side - radius);
    const double cy = std::clamp(p.y, radius, side - radius);
    return std::hypot(p.x - cx, p.y - cy) <= radius;
}

void addRectangle(Glyph& glyph, double left, double top, double right, double bottom, double width)
{
    glyph.strokes.push_back({{left, top}, {right, top}, width});
    glyph.strokes.push_back({{right, top}, {right, bottom}, width});
    glyph.strokes.push_back({{right, bottom}, {left, bottom}, width});
    glyph.strokes.push_back({{left, bottom}, {left, top}, width});
}

Glyph helpGlyph()
{
    Glyph glyph;
    // The hook: an arc from the left over the top to below the right side.
    const Point centre{10, 7.5};
    const double radius = 3;
    const double end = 2 * std::numbers::pi + std::numbers::pi / 3;
    glyph::addArc(glyph, centre, radius, std::numbers::pi - 0.3, end, 1.8);
    const Point last = glyph.strokes.back().to;
    glyph.strokes.push_back({last, {10, 11.4}, 1.8});
    glyph.strokes.push_back({{10, 11.4}, {10, 12.6}, 1.8});
    glyph.dots.push_back({{10, 15.4}, 1.2});
    return glyph;
}

Glyph iconizeGlyph()
{
    return Glyph{{{{6, 14}, {14, 14}, 2.0}}, {}};
}

Glyph maximizeGlyph()
{
    Glyph glyph;
    addRectangle(glyph, 5.5, 5.5, 14.5, 14.5, 1.2);
    glyph.strokes.push_back({{5.5, 6.2}, {14.5, 6.2}, 2.2});
    return glyph;
}

Glyph restoreGlyph()
{
    Glyph glyph;
    // The window behind shows only above and right of the front one.
    glyph.strokes.push_back({{8, 4.6}, {15.4, 4.6}, 1.2});
    glyph.strokes.push_back({{15.4, 4.6}, {15.4, 12}, 1.2});
    glyph.strokes.push_back({{8, 4.6}, {8, 7.5}, 1.2});
    glyph.strokes.push_back({{15.4, 12}, {12.5, 12}, 1.2});
    addRectangle(glyph, 4.6, 8, 12, 15.4, 1.2);
    glyph.strokes.push_back({{4.6, 8.7}, {12, 8.7}, 2.2});
    return glyph;
}

Glyph closeGlyph()
{
    return Glyph{{{{6, 6}, {14, 14}, 2.0}, {{14, 6}, {6, 14}, 2.0}}, {}};
}

enum class Face { normal, hover, disabled };

struct Palette {
    Rgb accent;
    Rgb normalInk;
    Rgb hoverInk;
    Rgb disabledInk;
};

const Palette wizardPalette{{255, 163, 0}, {64, 64, 64}, {32, 32, 32}, {176, 176, 176}};
const Palette mainWindowPalette{{228, 151, 113}, {92, 52, 34}, {40, 20, 10}, {190, 170, 150}};

wxImage drawButton(const Glyph& glyph, Face face, const Palette& palette)
{
    const Rgb accent = palette.accent;
    const Rgb ink = face == Face::disabled ? palette.disabledInk
        : face == Face::hover              ? palette.hoverInk
                                           : palette.normalInk;
    wxImage image(side, side, false);
    image.SetAlpha();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double glyphCover = coverage(x, y, [&](Point p) { return covers(glyph, p); });
            const double faceCover = face == Face::hover ? coverage(x, y, insideFace) : 0;
            // The glyph over the face, both with straight alpha.
            const double alpha = glyphCover + faceCover * (1 - glyphCover);
            Rgb colour = ink;
            if (alpha > 0) {
                const auto mix = [&](double glyphChannel, double faceChannel) {
                    return (glyphChannel * glyphCover + faceChannel * faceCover * (1 - glyphCover)) / alpha;
                };
                colour = {mix(ink.red, accent.red), mix(ink.green, accent.green), mix(ink.blue, accent.blue)};
            }
            const auto byte = [](double value) { return static_cast<unsigned char>(std::lround(value)); };
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
            image.SetAlpha(x, y, byte(alpha * 255));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_title_bar_buttons FOLDER\n"
                   "Writes the title-bar button pictures of the wizard and of the main window into the folder.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    const struct {
        const char* name;
        Glyph glyph;
    } buttons[] = {
        {"BTN_HELP", helpGlyph()},       {"BTN_ICONIZE", iconizeGlyph()}, {"BTN_MAXIMIZE", maximizeGlyph()},
        {"BTN_RESTORE", restoreGlyph()}, {"BTN_CLOSE", closeGlyph()},
    };
    const struct {
        const char* nameSuffix;
        const char* disabledSuffix;
        const Palette* palette;
    } sets[] = {{"_WIZARD", "_DIZABLED", &wizardPalette}, {"", "_DISABLED", &mainWindowPalette}};

    const std::string folder = argv[1];
    for (const auto& set : sets) {
        const struct {
            const char* suffix;
            Face face;
        } faces[] = {{"", Face::normal}, {"_ACTIVE", Face::hover}, {set.disabledSuffix, Face::disabled}};
        for (const auto& button : buttons) {
            for (const auto& face : faces) {
                const std::string path = folder + "/" + button.name + set.nameSuffix + face.suffix + ".png";
                const wxImage picture = drawButton(button.glyph, face.face, *set.palette);
                if (!picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
                    std::fprintf(stderr, "draw_title_bar_buttons: cannot write %s\n", path.c_str());
                    return 1;
                }
            }
        }
    }
    return 0;
}
