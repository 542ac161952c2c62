// Draws the 16 x 16 pictures of the subjects panel and the subject data
// dialog: CHECK_ITEM (a green tick in a box) and CROSS_ITEM (a red cross in a
// box), the marks of the lists' rows, on white; OPEN_FOLDER (an opened yellow
// folder), a button picture, on light grey (192, 192, 192). Those background
// colours are made transparent where the pictures are used. The pictures in
// resources/bitmaps/ were made with it:
//   draw_subject_panel_pictures resources/bitmaps
#include "tools/sixteen_pixel_painting.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <string>

namespace {

using namespace glyph;

constexpr Rgb boxLine{110, 110, 120};
constexpr Rgb boxFace{248, 248, 250};

// The box both marks stand in: a light face with a grey frame, whole pixels
// so that the frame stays sharp.
wxImage markBox()
{
    wxImage image = blank(white);
    fill(
        image, [](Point p) { return p.x >= 1.5 && p.x <= 14.5 && p.y >= 1.5 && p.y <= 14.5; }, boxFace);
    Glyph frame;
    frame.strokes = {{{1.5, 1.5}, {14.5, 1.5}, 1},
                     {{14.5, 1.5}, {14.5, 14.5}, 1},
                     {{14.5, 14.5}, {1.5, 14.5}, 1},
                     {{1.5, 14.5}, {1.5, 1.5}, 1}};
    paint(image, frame, boxLine);
    return image;
}

wxImage drawCheck()
{
    wxImage image = markBox();
    Glyph tick;
    tick.strokes = {{{4, 8.5}, {6.8, 11.5}, 2.2}, {{6.8, 11.5}, {12.2, 4.5}, 2.2}};
    paint(image, tick, Rgb{30, 140, 45});
    return image;
}

wxImage drawCross()
{
    wxImage image = markBox();
    Glyph cross;
    cross.strokes = {{{4.8, 4.8}, {11.2, 11.2}, 2.1}, {{11.2, 4.8}, {4.8, 11.2}, 2.1}};
    paint(image, cross, Rgb{200, 35, 35});
    return image;
}

wxImage drawOpenFolder()
{
    wxImage image = blank(lightGrey);
    const Rgb back{200, 150, 40};
    const Rgb front{245, 205, 80};
    const Rgb edge{120, 85, 20};
    // The folder's back with its tab, a sheet of paper, then the opened flap
    // leaning forward.
    fill(
        image, [](Point p) { return p.x >= 1 && p.x <= 6 && p.y >= 2.5 && p.y <= 4.5; }, back);
    fill(
        image, [](Point p) { return p.x >= 1 && p.x <= 13 && p.y >= 3.5 && p.y <= 14; }, back);
    fill(
        image, [](Point p) { return p.x >= 3 && p.x <= 12 && p.y >= 5 && p.y <= 10; }, Rgb{252, 252, 248});
    const auto flap = [](Point p) {
        // A parallelogram from (4, 7.5)-(15.5, 7.5) down to (1, 14)-(12.5, 14).
        if (p.y < 7.5 || p.y > 14)
            return false;
        const double shift = (p.y - 7.5) / 6.5 * 3;
        return p.x >= 4 - shift && p.x <= 15.5 - shift;
    };
    fill(image, flap, front);
    Glyph outline;
    outline.strokes = {{{1, 2.5}, {6, 2.5}, 1},      {{6, 2.5}, {7, 3.5}, 1},    {{7, 3.5}, {13, 3.5}, 1},
                       {{13, 3.5}, {13, 7.5}, 1},    {{1, 2.5}, {1, 14}, 1},     {{1, 14}, {12.5, 14}, 1},
                       {{12.5, 14}, {15.5, 7.5}, 1}, {{15.5, 7.5}, {4, 7.5}, 1}, {{4, 7.5}, {1, 14}, 1}};
    paint(image, outline, edge);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_subject_panel_pictures FOLDER\n"
                   "Writes the pictures of the subjects panel and the subject data dialog into the folder.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);
    struct Picture {
        const char* name;
        wxImage image;
    };
    const Picture pictures[] = {
        {"CHECK_ITEM", drawCheck()},
        {"CROSS_ITEM", drawCross()},
        {"OPEN_FOLDER", drawOpenFolder()},
    };
    const std::string folder = argv[1];
    for (const auto& picture : pictures) {
        const std::string path = folder + "/" + picture.name + ".png";
        if (!picture.image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "draw_subject_panel_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
