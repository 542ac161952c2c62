// Draws the wizard's own pictures: the two diagonals that join the page
// title's colour and the menu bar's in the wizard's menu line
// (WIZARD_MENU_SLASH "/" between title and menu bar, WIZARD_MENU_BACK_SLASH
// "\" closing the line after the menu bar) and the About dialog's logo
// (ABOUT_JQF_LOGO: a fingertip's glow, with alpha, for a dark strip); and the
// program's main window's pictures in its colours: the splash
// (HEADBAND_BMP), the About logo (ABOUT_LOGO), the title-bar logo (LOGO), the
// load page's label (BMP_LABEL_PAGE_LOAD), Next and Back on white (NEXT_BMP,
// BACK_BMP) and the window icon (AAA_QZR_ORVELT_ICON). The pictures in
// resources/png_images/, bitmaps/ and icons/ were made with it:
//   draw_wizard_pictures resources
// The build draws the program's desktop icons with it too, the window icon's
// design at each size:
//   draw_wizard_pictures --desktop-icons <build>/share/icons
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

using glyph::coverage;
using glyph::covers;
using glyph::Glyph;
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
    return {a.red + (b.red - a.red) * share, a.green + (b.green - a.green) * share, a.blue + (b.blue - a.blue) * share};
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

// The colours of a fingertip's glow, from its dark end outwards.
struct GlowColours {
    Rgb tip;
    Rgb core;
    Rgb inner;
    Rgb outer;
};

const GlowColours coldGlow{{25, 15, 70}, {255, 255, 255}, {150, 215, 255}, {140, 90, 255}};
const GlowColours warmGlow{{60, 25, 10}, {255, 250, 220}, {255, 176, 64}, {196, 64, 24}};

// A fingertip seen from its end, on a square of the side: a dark oval ringed
// by a glow that thins out in streamers.
wxImage drawLogo(int side, const GlowColours& colours)
{
    const double scale = side / 128.0;
    const Point centre{side / 2.0, side / 2.0};
    const double radiusX = 24 * scale;
    const double radiusY = 30 * scale;
    const Rgb core = colours.core;
    const Rgb inner = colours.inner;
    const Rgb outer = colours.outer;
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
                colour = mix(colours.tip, inner, std::pow(r, 8));
                glow = 1;
            }
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
            image.SetAlpha(x, y, byte(glow * 255));
        }
    }
    return image;
}

// The main window's colours.
constexpr Rgb windowColour{228, 151, 113};
constexpr Rgb pageColour{244, 230, 199};
constexpr Rgb frameGrey{155, 155, 155};
constexpr Rgb ink{92, 52, 34};

// The glyph over an opaque picture, in the colour.
void paint(wxImage& image, const Glyph& glyph, const Rgb& colour)
{
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const double share = coverage(x, y, [&](Point p) { return covers(glyph, p); });
            if (share <= 0)
                continue;
            const Rgb below{double(image.GetRed(x, y)), double(image.GetGreen(x, y)), double(image.GetBlue(x, y))};
            const Rgb result = mix(below, colour, share);
            image.SetRGB(x, y, byte(result.red), byte(result.green), byte(result.blue));
        }
    }
}

// The picture over an opaque one at the place, through its alpha.
void blend(wxImage& image, const wxImage& picture, int left, int top)
{
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const double share = picture.GetAlpha(x, y) / 255.0;
            const Rgb below{double(image.GetRed(left + x, top + y)), double(image.GetGreen(left + x, top + y)),
                            double(image.GetBlue(left + x, top + y))};
            const Rgb above{double(picture.GetRed(x, y)), double(picture.GetGreen(x, y)),
                            double(picture.GetBlue(x, y))};
            const Rgb result = mix(below, above, share);
            image.SetRGB(left + x, top + y, byte(result.red), byte(result.green), byte(result.blue));
        }
    }
}

// The program's name in strokes, each letter 30 wide and 44 high.
Glyph programName(Point origin, double width)
{
    Glyph name;
    const auto stroke = [&](double x0, double y0, double x1, double y1) {
        name.strokes.push_back({{origin.x + x0, origin.y + y0}, {origin.x + x1, origin.y + y1}, width});
    };
    const auto arc = [&](double cx, double cy, double radius, double start, double end) {
        glyph::addArc(name, {origin.x + cx, origin.y + cy}, radius, start, end, width);
    };
    const double pi = std::numbers::pi;
    // R
    stroke(0, 0, 0, 44);
    stroke(0, 0, 16, 0);
    arc(16, 11, 11, -pi / 2, pi / 2);
    stroke(16, 22, 0, 22);
    stroke(12, 22, 28, 44);
    // O
    arc(56, 22, 18, 0, 2 * pi);
    // S
    arc(100, 11, 11, -0.4, -3 * pi / 2);
    arc(100, 33, 11, -pi / 2, pi + 0.4);
    // T
    stroke(122, 0, 152, 0);
    stroke(137, 0, 137, 44);
    // R
    stroke(164, 0, 164, 44);
    stroke(164, 0, 180, 0);
    arc(180, 11, 11, -pi / 2, pi / 2);
    stroke(180, 22, 164, 22);
    stroke(176, 22, 192, 44);
    // I
    stroke(206, 0, 206, 44);
    // X
    stroke(220, 0, 248, 44);
    stroke(248, 0, 220, 44);
    return name;
}

// The splash: the page colour fading into the window colour, a fingertip's
// glow and the program's name, in a grey frame.
wxImage drawHeadband()
{
    constexpr int width = 440;
    constexpr int height = 240;
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb colour = mix(pageColour, windowColour, (x + 0.5) / width * 0.8 + (y + 0.5) / height * 0.2);
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
        }
    }
    blend(image, drawLogo(160, warmGlow), 20, 40);
    paint(image, programName({176, 98}, 6), ink);
    Glyph frame;
    for (const auto& [from, to] : {std::pair{Point{1, 1}, Point{width - 1.0, 1}},
                                   std::pair{Point{width - 1.0, 1}, Point{width - 1.0, height - 1.0}},
                                   std::pair{Point{width - 1.0, height - 1.0}, Point{1, height - 1.0}},
                                   std::pair{Point{1, height - 1.0}, Point{1, 1}}})
        frame.strokes.push_back({from, to, 2});
    paint(image, frame, frameGrey);
    return image;
}

// The window icon: the glow on a disc of the window colour, in a square of
// the side.
wxImage drawIcon(int side)
{
    const double centre = side / 2.0;
    const double radius = centre - side / 64.0;
    wxImage image = drawLogo(side, warmGlow);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double disc = coverage(x, y,
                                         [&](Point p) { return std::hypot(p.x - centre, p.y - centre) <= radius; });
            const double glow = image.GetAlpha(x, y) / 255.0;
            const double alpha = glow + disc * (1 - glow);
            if (alpha <= 0)
                continue;
            const auto channel = [&](double glowChannel, double discChannel) {
                return byte((glowChannel * glow + discChannel * disc * (1 - glow)) / alpha);
            };
            image.SetRGB(x, y, channel(image.GetRed(x, y), windowColour.red),
                         channel(image.GetGreen(x, y), windowColour.green),
                         channel(image.GetBlue(x, y), windowColour.blue));
            image.SetAlpha(x, y, byte(alpha * 255));
        }
    }
    return image;
}

// The load page's label: an open folder with an arrow going into it, with
// alpha.
wxImage drawLoadLabel()
{
    constexpr int side = 32;
    Glyph folder;
    folder.strokes = {{{4, 12}, {4, 27}, 2},   {{4, 27}, {28, 27}, 2},  {{28, 27}, {28, 14}, 2},
                      {{28, 14}, {15, 14}, 2}, {{15, 14}, {12, 11}, 2}, {{12, 11}, {4, 11}, 2}};
    Glyph arrow;
    arrow.strokes = {{{16, 2}, {16, 21}, 3}, {{16, 22}, {10, 16}, 3}, {{16, 22}, {22, 16}, 3}};
    wxImage image(side, side, false);
    image.SetAlpha();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double inside = coverage(x, y, [](Point p) { return p.x > 4 && p.x < 28 && p.y > 14 && p.y < 27; });
            const double outline = coverage(x, y, [&](Point p) { return covers(folder, p); });
            const double pointer = coverage(x, y, [&](Point p) { return covers(arrow, p); });
            Rgb colour = mix(windowColour, ink, outline);
            colour = mix(colour, Rgb{40, 20, 10}, pointer);
            const double alpha = std::min(1.0, std::max({inside, outline, pointer}));
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
            image.SetAlpha(x, y, byte(alpha * 255));
        }
    }
    return image;
}

// Next (pointing right) or Back on white, which the window makes
// transparent.
wxImage drawArrow(bool next)
{
    constexpr int side = 16;
    Glyph arrow;
    const double tipX = next ? 12 : 4;
    const double tailX = next ? 4 : 12;
    arrow.strokes = {{{tailX, 8}, {tipX, 8}, 2.5}, {{tipX, 8}, {8, 3.5}, 2.5}, {{tipX, 8}, {8, 12.5}, 2.5}};
    wxImage image(side, side, false);
    image.SetRGB(wxRect(0, 0, side, side), 255, 255, 255);
    paint(image, arrow, ink);
    return image;
}

// The desktop's icons of the program, the window icon's design drawn for
// each size: <folder>/hicolor/<n>x<n>/apps/rostrix.png.
bool writeDesktopIcons(const std::string& folder)
{
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string size = std::to_string(side);
        size += 'x';
        size += std::to_string(side);
        const std::filesystem::path apps = std::filesystem::path(folder) / "hicolor" / size / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        const std::string path = (apps / "rostrix.png").string();
        if (!drawIcon(side).SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "draw_wizard_pictures: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool desktopIcons = argc == 3 && std::string(argv[1]) == "--desktop-icons";
    if (argc != 2 && !desktopIcons) {
        std::fputs("usage: draw_wizard_pictures FOLDER\n"
                   "Writes the wizard's and the main window's pictures into the resources folder.\n"
                   "       draw_wizard_pictures --desktop-icons FOLDER\n"
                   "Writes the program's desktop icons, 16 to 256 pixels, into FOLDER/hicolor.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);
    if (desktopIcons)
        return writeDesktopIcons(argv[2]) ? 0 : 1;

    const struct {
        const char* name;
        wxImage image;
    } pictures[] = {
        {"png_images/WIZARD_MENU_SLASH", drawDiagonal(titleColour, menuColour, true)},
        {"png_images/WIZARD_MENU_BACK_SLASH", drawDiagonal(menuColour, titleColour, false)},
        {"png_images/ABOUT_JQF_LOGO", drawLogo(128, coldGlow)},
        {"png_images/HEADBAND_BMP", drawHeadband()},
        {"png_images/ABOUT_LOGO", drawLogo(128, warmGlow)},
        {"png_images/LOGO", drawLogo(28, warmGlow)},
        {"png_images/BMP_LABEL_PAGE_LOAD", drawLoadLabel()},
        {"bitmaps/NEXT_BMP", drawArrow(true)},
        {"bitmaps/BACK_BMP", drawArrow(false)},
        {"icons/AAA_QZR_ORVELT_ICON", drawIcon(32)},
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
