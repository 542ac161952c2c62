// Draws the message dialog's icons: 32 x 32 PNGs with alpha. Error: a red
// disc with a white cross; information: a blue disc with a white "i"; tip: a
// yellow light bulb; question: a blue disc with a white question mark;
// warning: an amber triangle with a black exclamation mark. The pictures in
// resources/png_images/ were made with it:
//   draw_message_icons resources/png_images
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using glyph::Glyph;
using glyph::Point;

// Each icon is a list of layers laid from back to front, a layer being a point test plus a top and
// a bottom colour. The icon functions choose the layers, and draw asks glyph::coverage how much of
// each pixel a layer fills and blends the results into an image with its own alpha channel. Shapes
// are given in picture units, with y pointing down and one unit to a pixel. The main function
// starts wxWidgets, registers the PNG handler, renders all the icons and then saves them one by
// one.
constexpr int side = 32;
// The corner shared by the four middle pixels, so a shape around it comes out symmetrical.
constexpr Point centre{16, 16};

struct Rgb {
    double red;
    double green;
    double blue;
};

// One shape of a picture in one colour; the colour may change from top to
// bottom. Layers are laid over each other in order.
struct Layer {
    // Takes a point in picture units, not a pixel index: pixel x spans x to x + 1.
    std::function<bool(Point)> inside;
    // The colours, with channels from 0 to 255, belong to the top and bottom of the whole picture,
    // not of the shape.
    Rgb top;
    Rgb bottom;
};

Layer plain(std::function<bool(Point)> inside, Rgb colour)
{
    return {std::move(inside), colour, colour};
}

std::function<bool(Point)> disc(Point at, double radius)
{
    return [at, radius](Point p) { return std::hypot(p.x - at.x, p.y - at.y) <= radius; };
}

// Takes the glyph by value and moves it into the closure, so the layer owns its strokes and may
// outlive the caller's glyph.
std::function<bool(Point)> shape(Glyph glyph)
{
    return [glyph = std::move(glyph)](Point p) { return glyph::covers(glyph, p); };
}

// Inside the polygon (even-odd rule) or within half the width of its edges,
// which rounds the corners.
std::function<bool(Point)> roundedPolygon(std::vector<Point> corners, double width)
{
    return [corners = std::move(corners), width](Point p) {
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is tested too: for three
        // corners the pairs are (0, 2), (1, 0) and (2, 1).
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            // Counts the edges crossed by a ray going right from p. A level edge fails the first
            // comparison, which also keeps the division from being by zero. For the warning
            // triangle and p = (16, 15.5), the right edge is met at x = 22.6 and counts, the left
            // one at 9.4 does not, and the base is level: one crossing, so p is inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            if (glyph::distanceToStroke(p, {a, b, width}) <= width / 2)
                return true;
        }
        return inside;
    };
}

wxImage draw(const std::vector<Layer>& layers)
{
    wxImage image(side, side, false);
    // Creates the alpha channel that SetAlpha(x, y, ...) below writes to. Neither it nor the
    // pixels are cleared first, so the loops must set both for each pixel.
    image.SetAlpha();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Straight-alpha "over" of each layer on what lies below.
            double alpha = 0;
            Rgb colour{0, 0, 0};
            for (const Layer& layer : layers) {
                const double cover = glyph::coverage(x, y, layer.inside);
                // Besides saving work, this keeps result above zero: with cover and alpha both 0,
                // mix would divide by zero.
                if (cover == 0)
                    continue;
                // Taken at the middle of the pixel row, so t runs from 0.5 / 32 to 31.5 / 32 and a
                // row has one paint colour per layer.
                const double t = (y + 0.5) / side;
                const Rgb paint{layer.top.red + (layer.bottom.red - layer.top.red) * t,
                                layer.top.green + (layer.bottom.green - layer.top.green) * t,
                                layer.top.blue + (layer.bottom.blue - layer.top.blue) * t};
                // Cover 0.5 over alpha 0.5 gives 0.75; a channel of 200 over 100 then becomes (100
                // + 25) / 0.75, about 167.
                const double result = cover + alpha * (1 - cover);
                const auto mix = [&](double over, double under) {
                    return (over * cover + under * alpha * (1 - cover)) / result;
                };
                // The colour must be mixed before alpha is updated, since mix reads the old alpha
                // by reference.
                colour = {mix(paint.red, colour.red), mix(paint.green, colour.green), mix(paint.blue, colour.blue)};
                alpha = result;
            }
            // The mixed channels are weighted averages and alpha stays within 0 to 1, so the
            // rounded values fit a byte.
            const auto byte = [](double value) { return static_cast<unsigned char>(std::lround(value)); };
            image.SetRGB(x, y, byte(colour.red), byte(colour.green), byte(colour.blue));
            image.SetAlpha(x, y, byte(alpha * 255));
        }
    }
    return image;
}

// A disc with a dark rim, lighter at the top.
std::vector<Layer> badge(Rgb rim, Rgb top, Rgb bottom)
{
    // The smaller disc hides all but a ring 1.2 wide of the larger one, which itself stays 1 unit
    // clear of the picture's edges.
    return {plain(disc(centre, 15), rim), {disc(centre, 13.8), top, bottom}};
}

const Rgb white{255, 255, 255};

wxImage errorIcon()
{
    std::vector<Layer> layers = badge({150, 20, 20}, {240, 90, 80}, {200, 30, 30});
    // The inner braces spell out a Glyph: first its strokes, each as from, to and width, then an
    // empty list of dots.
    layers.push_back(plain(shape({{{{10.5, 10.5}, {21.5, 21.5}, 3.4}, {{21.5, 10.5}, {10.5, 21.5}, 3.4}}, {}}), white));
    return draw(layers);
}

wxImage informationIcon()
{
    std::vector<Layer> layers = badge({20, 70, 160}, {90, 160, 240}, {30, 100, 200});
    Glyph letter;
    letter.dots.push_back({{16, 8.8}, 2.1});
    letter.strokes.push_back({{16, 13.5}, {16, 23.5}, 3.4});
    letter.strokes.push_back({{13.5, 13.5}, {16, 13.5}, 2});
    letter.strokes.push_back({{13, 23.8}, {19, 23.8}, 2});
    layers.push_back(plain(shape(letter), white));
    return draw(layers);
}

wxImage questionIcon()
{
    std::vector<Layer> layers = badge({20, 70, 160}, {90, 160, 240}, {30, 100, 200});
    Glyph mark;
    // Angles grow clockwise on the screen because y points down: from just below the left side,
    // over the top, to below right of the arc's centre.
    glyph::addArc(mark, {16, 12}, 4.2, std::numbers::pi - 0.25, 2 * std::numbers::pi + std::numbers::pi / 2.6, 3.2);
    // Must be read straight after addArc, while the arc's last piece is still at the back. It is a
    // copy because the next push_back may move the strokes in memory.
    const Point last = mark.strokes.back().to;
    mark.strokes.push_back({last, {16, 18.2}, 3.2});
    mark.strokes.push_back({{16, 18.2}, {16, 19.2}, 3.2});
    mark.dots.push_back({{16, 23.8}, 2});
    layers.push_back(plain(shape(mark), white));
    return draw(layers);
}

wxImage warningIcon()
{
    const std::vector<Point> triangle{{16, 3.2}, {29.2, 27.8}, {2.8, 27.8}};
    const std::vector<Point> inner{{16, 5.6}, {27.1, 26.5}, {4.9, 26.5}};
    // Half the width is added outside each polygon: the dark base reaches down to 27.8 + 1.2 = 29
    // and the yellow one to 26.5 + 0.8 = 27.3, which leaves a rim of 1.7 there.
    std::vector<Layer> layers{plain(roundedPolygon(triangle, 2.4), {170, 110, 0}),
                              {roundedPolygon(inner, 1.6), {255, 222, 90}, {250, 180, 20}}};
    Glyph mark;
    mark.strokes.push_back({{16, 11.5}, {16, 19}, 3.2});
    mark.dots.push_back({{16, 23}, 1.8});
    layers.push_back(plain(shape(mark), {30, 30, 30}));
    return draw(layers);
}

wxImage tipIcon()
{
    // The glass: a round top narrowing to the neck.
    const Point bulb{16, 12};
    const auto glass = [bulb](Point p) {
        if (std::hypot(p.x - bulb.x, p.y - bulb.y) <= 9)
            return true;
        if (p.y < bulb.y || p.y > 21.5)
            return false;
        // The half width shrinks evenly from 8.2 at the bulb's centre to 4.2 at y = 21.5. The
        // circle is the wider of the two down to about y = 19.5; below that this taper forms the
        // neck.
        const double halfWidth = 8.2 - (p.y - bulb.y) * (8.2 - 4.2) / (21.5 - bulb.y);
        return std::abs(p.x - bulb.x) <= halfWidth;
    };
    // Accepts a point if a step of 1.1 along either axis lands in the glass, which grows the shape
    // outward. The glass is laid over it, so just the border stays visible.
    const auto outline = [glass](Point p) {
        for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            if (glass({p.x + d.x * 1.1, p.y + d.y * 1.1}))
                return true;
        }
        return false;
    };
    Glyph base;
    for (const double y : {23.0, 25.4})
        base.strokes.push_back({{12.6, y}, {19.4, y}, 2});
    // The strokes are 2 thick and 2.4 apart, which leaves gaps of 0.4 between the rings of the
    // base.
    base.strokes.push_back({{14.4, 27.8}, {17.6, 27.8}, 2});
    Glyph shine;
    glyph::addArc(shine, bulb, 5.6, std::numbers::pi * 1.1, std::numbers::pi * 1.45, 1.6);
    Glyph filament;
    filament.strokes.push_back({{13.8, 20.5}, {14.8, 15.5}, 1});
    filament.strokes.push_back({{14.8, 15.5}, {16, 17.5}, 1});
    filament.strokes.push_back({{16, 17.5}, {17.2, 15.5}, 1});
    filament.strokes.push_back({{17.2, 15.5}, {18.2, 20.5}, 1});
    // The order matters: the base comes last so that its upper ring, starting at y = 22, covers
    // the lower edge of the outline, which reaches 22.6.
    return draw({plain(outline, {175, 120, 0}),
                 {glass, {255, 245, 160}, {250, 200, 40}},
                 plain(shape(shine), white),
                 plain(shape(filament), {200, 110, 0}),
                 {shape(base), {150, 150, 150}, {90, 90, 90}}});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_message_icons FOLDER\n"
                   "Writes the five icons of the message dialog into the folder.\n",
                   stderr);
        return 2;
    }
    // Declared before the images, so it is destroyed after them and wxWidgets stays initialised
    // while they exist.
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    // wxImage takes ownership of the handler. Without it SaveFile could not write the PNG type.
    wxImage::AddHandler(new wxPNGHandler);

    const struct {
        const char* name;
        wxImage image;
    } icons[] = {
        {"PNG_ERROR", errorIcon()},       {"PNG_INFO", informationIcon()}, {"PNG_TIP", tipIcon()},
        {"PNG_QUESTION", questionIcon()}, {"PNG_WARNING", warningIcon()},
    };
    const std::string folder = argv[1];
    for (const auto& icon : icons) {
        const std::string path = folder + "/" + icon.name + ".png";
        if (!icon.image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "draw_message_icons: cannot write %s\n", path.c_str());
            // Stops at the first failure; icons saved before it stay in the folder.
            return 1;
        }
    }
    return 0;
}
