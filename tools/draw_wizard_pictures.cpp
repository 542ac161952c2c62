// Draws the wizard's own pictures: the two diagonals that join the page
// title's colour and the menu bar's in the wizard's menu line
// (WIZARD_MENU_SLASH "/" between title and menu bar, WIZARD_MENU_BACK_SLASH
// "\" closing the line after the menu bar) and the About dialog's logo
// (ABOUT_JQF_LOGO: a fingertip's glow, with alpha, for a dark strip). The
// pictures in resources/png_images/ were made with it:
//   draw_wizard_pictures resources/png_images
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

using glyph::coverage;
using glyph::Point;

struct Rgb {
    double red;
    double green;
    double blue;
};

constexpr Rgb titleColour{255, 163, 0};
constexpr Rgb menuColour{250, 195, 97};

unsigned char byte(double value)
{
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
}

Rgb mix(const Rgb& a, const Rgb& b, double share)
{
    return {a.red + (b.red - a.red) * share, a.green + (b.green - a.green) * share,
            a.blue + (b.blue - a.blue) * share};
}

// The menu line's height and the diagonal's horizontal run.
constexpr int lineHeight = 26;
constexpr int diagonalWidth = 13;

// Left of the diagonal one colour, right of it the other. rising: the
// diagonal runs from the bottom-left to the top-right corner ("/").
wxImage drawDiagonal(const Rgb& left, const Rgb& right, bool rising)
{
    wxImage image(diagonalWidth, lineHeight, false);
    for (int y = 0; y < lineHeight; ++y) {
        for (int x = 0; x < diagonalWidth; ++x) {
            const double rightShare = coverage(x, y, [rising](Point p) {
                const double along = p.y / lineHeight; // 0 at the top
                const double edge = (rising ? 1 - along : along) * diagonalWidth;
                return p.x > edge;
            });
            const Rgb colour = mix(left, right, rightShare);
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
        }
    }
    return image;
}

// A fingertip seen from its end: a dark oval ringed by a glow that thins out
// in streamers.
wxImage drawLogo()
{
    constexpr int side = 128;
    const Point centre{64, 64};
    const double radiusX = 24;
    const double radiusY = 30;
    const Rgb core{255, 255, 255};
    const Rgb inner{150, 215, 255};
    const Rgb outer{140, 90, 255};
    wxImage image(side, side, false);
    image.SetAlpha();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = (x + 0.5 - centre.x) / radiusX;
            const double dy = (y + 0.5 - centre.y) / radiusY;
            const double r = std::hypot(dx, dy); // 1 on the oval's edge
            const double angle = std::atan2(dy, dx);
            // Streamers: longer in some directions than in others.
            const double streamers = 0.55 + 0.3 * std::sin(11 * angle) * std::sin(5 * angle + 1.3) +
                                     0.15 * std::cos(23 * angle + 0.4);
            const double reach = 0.35 + 0.75 * std::max(streamers, 0.0);
            double glow;
            Rgb colour;
            if (r >= 1) {
                const double t = (r - 1) / reach; // 0 at the edge, 1 at the streamer's end
                glow = std::exp(-3.2 * t) * std::clamp(1.3 - t, 0.0, 1.0);
                colour = t < 0.25 ? mix(core, inner, t / 0.25) : mix(inner, outer, std::min((t - 0.25) / 0.75, 1.0));
            } else {
                // The fingertip itself is dark, brightening just inside its rim.
                colour = mix(Rgb{25, 15, 70}, inner, std::pow(r, 8));
                glow = 1;
            }
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
            image.SetAlpha(x, y, byte(glow * 255));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_wizard_pictures FOLDER\n"
                   "Writes the wizard's menu-line diagonals and the About dialog's logo into the folder.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);

    const struct {
        const char* name;
        wxImage image;
    } pictures[] = {
        {"WIZARD_MENU_SLASH", drawDiagonal(titleColour, menuColour, true)},
        {"WIZARD_MENU_BACK_SLASH", drawDiagonal(menuColour, titleColour, false)},
        {"ABOUT_JQF_LOGO", drawLogo()},
    };
    const std::string folder = argv[1];
    for (const auto& picture : pictures) {
        const std::string path = folder + "/" + picture.name + ".png";
        if (!picture.image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "draw_wizard_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
