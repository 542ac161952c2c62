// Draws the 16 x 16 pictures of the video controller's buttons on white:
// START_BITMAP (a triangle pointing right), STOP_BITMAP (a square),
// PREV_FRAME_BITMAP (a bar, then a triangle pointing left) and
// NEXT_FRAME_BITMAP (a triangle pointing right, then a bar). The controller
// makes white transparent, so the shapes have hard edges: a blended edge
// pixel would stay as a light fringe on any other background. The pictures
// in resources/bitmaps/ were made with it:
//   draw_video_controller_pictures resources/bitmaps
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <string>

namespace {

using glyph::coverage;
using glyph::Point;

constexpr int side = 16;
const unsigned char shape[3] = {35, 45, 80};

// Whether p lies on the inner side of the edge a -> b of a triangle whose
// corners are listed clockwise on the screen (y pointing down).
bool insideEdge(Point p, Point a, Point b)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
}

struct Triangle {
    Point a, b, c; // clockwise on the screen
    bool contains(Point p) const { return insideEdge(p, a, b) && insideEdge(p, b, c) && insideEdge(p, c, a); }
};

struct Box {
    double left, top, right, bottom;
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// White, with every pixel that is at least half inside the shape in the
// shape's colour.
template <class Inside>
wxImage draw(Inside inside)
{
    wxImage image(side, side, false);
    image.SetRGB(wxRect(0, 0, side, side), 255, 255, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (coverage(x, y, inside) >= 0.5)
                image.SetRGB(x, y, shape[0], shape[1], shape[2]);
    return image;
}

wxImage drawStart()
{
    const Triangle play{{4.5, 2.5}, {12.5, 8}, {4.5, 13.5}};
    return draw([&](Point p) { return play.contains(p); });
}

wxImage drawStop()
{
    const Box square{4, 4, 12, 12};
    return draw([&](Point p) { return square.contains(p); });
}

wxImage drawPrevFrame()
{
    const Box bar{3, 3, 5, 13};
    const Triangle back{{12.5, 3}, {12.5, 13}, {6.5, 8}};
    return draw([&](Point p) { return bar.contains(p) || back.contains(p); });
}

wxImage drawNextFrame()
{
    const Triangle forward{{3.5, 3}, {9.5, 8}, {3.5, 13}};
    const Box bar{11, 3, 13, 13};
    return draw([&](Point p) { return forward.contains(p) || bar.contains(p); });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_video_controller_pictures FOLDER\n"
                   "Writes the pictures of the video controller's buttons into the folder.\n",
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
        {"START_BITMAP", drawStart()},
        {"STOP_BITMAP", drawStop()},
        {"PREV_FRAME_BITMAP", drawPrevFrame()},
        {"NEXT_FRAME_BITMAP", drawNextFrame()},
    };
    const std::string folder = argv[1];
    for (const auto& picture : pictures) {
        const std::string path = folder + "/" + picture.name + ".png";
        if (!picture.image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "draw_video_controller_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
