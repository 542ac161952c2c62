// Draws the 16 x 16 pictures of the file dialog's video preview and of the
// file list's toolbar:
//   icons/START_ICON, STOP_ICON, NEXT_FRAME_ICON, PREV_FRAME_ICON (PNG with
//   alpha, edges blended);
//   bitmaps/ADD_FILES, REMOVE_SELECTED_FILES, REMOVE_ALL_FILES (BMP on grey
//   192, 192, 192) and ADD_FILES_FROM_FOLDER, SHOW_FILE (BMP on white), the
//   colours that the toolbar makes transparent; their shapes have hard edges,
//   since a blended edge pixel would stay as a fringe.
// The pictures in resources/ were made with it:
//   draw_file_list_pictures resources
#include "tools/glyph_drawing.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using glyph::coverage;
using glyph::Point;
using Inside = std::function<bool(Point)>;

// Width and height of every picture here; the shapes below give their coordinates in these pixels.
constexpr int side = 16;

struct Colour {
    unsigned char r, g, b;
};

const Colour ink{40, 50, 80};
const Colour play{30, 140, 60};
const Colour stop{190, 40, 40};
const Colour paper{250, 250, 240};
const Colour paperEdge{90, 90, 90};
const Colour folder{230, 180, 60};
const Colour folderEdge{150, 100, 20};
const Colour plus{20, 150, 40};
const Colour cross{200, 30, 30};
const Colour lens{200, 230, 250};

// The sign of the cross product tells on which side of the line from a to b the point lies. With y
// pointing down, a = (0, 0), b = (10, 0) and p = (5, 5) give 50, which is inside; points on the
// line give 0 and count too.
bool insideEdge(Point p, Point a, Point b)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
}

// Corners listed clockwise on the screen (y pointing down).
Inside triangle(Point a, Point b, Point c)
{
    // The corners are captured by value, so the test outlives this call. In the opposite order,
    // the three conditions would fail for points inside the triangle.
    return [=](Point p) { return insideEdge(p, a, b) && insideEdge(p, b, c) && insideEdge(p, c, a); };
}

Inside box(double left, double top, double right, double bottom)
{
    return [=](Point p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
}

Inside ring(Point centre, double inner, double outer)
{
    return [=](Point p) {
        const double d = std::hypot(p.x - centre.x, p.y - centre.y);
        return d >= inner && d <= outer;
    };
}

Inside disc(Point centre, double radius)
{
    // A distance is at least 0, so an inner radius of 0 leaves no hole.
    return ring(centre, 0, radius);
}

Inside stroke(Point from, Point to, double width)
{
    // A glyph holding just this one stroke, copied into the returned test, which leaves the
    // geometry to glyph::covers.
    const glyph::Glyph g{{{from, to, width}}, {}};
    return [g](Point p) { return glyph::covers(g, p); };
}

Inside either(Inside a, Inside b)
{
    return [=](Point p) { return a(p) || b(p); };
}

// An icon: transparent, each shape's colour with its coverage as alpha.
class Icon {
public:
    Icon() : m_image(side, side, true)
    {
        // A new alpha channel starts opaque, so it has to be cleared pixel by pixel before
        // anything is painted.
        m_image.InitAlpha();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                m_image.SetAlpha(x, y, 0);
    }
    // Returns the icon itself so that calls can be chained.
    Icon& paint(const Inside& inside, Colour colour)
    {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double share = coverage(x, y, inside);
                if (share <= 0)
                    continue;
                // The colour replaces the old one outright and is not mixed with it; partial
                // coverage shows in the alpha alone. That suits the icons below, which use one
                // colour each.
                m_image.SetRGB(x, y, colour.r, colour.g, colour.b);
                // Adds the share to what the alpha already holds: half coverage gives 128 on an
                // empty pixel and 192 when painted over that again. The 0.5 rounds to the nearest
                // value.
                const double alpha = share * 255 + m_image.GetAlpha(x, y) * (1 - share);
                m_image.SetAlpha(x, y, static_cast<unsigned char>(alpha + 0.5));
            }
        return *this;
    }
    const wxImage& image() const { return m_image; }

private:
    wxImage m_image;
};

// A toolbar bitmap: the mask colour, each shape painted where it covers at
// least half a pixel.
class Bitmap {
public:
    // The image is created without clearing, because the fill below sets all of its pixels.
    explicit Bitmap(Colour mask) : m_image(side, side, false)
    {
        m_image.SetRGB(wxRect(0, 0, side, side), mask.r, mask.g, mask.b);
    }
    // Later shapes cover earlier ones. A shape in exactly the mask colour would turn transparent
    // with the background, so the colours used must differ from it.
    Bitmap& paint(const Inside& inside, Colour colour)
    {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (coverage(x, y, inside) >= 0.5)
                    m_image.SetRGB(x, y, colour.r, colour.g, colour.b);
        return *this;
    }
    // A sheet with its outline and text lines.
    Bitmap& sheet(double left, double top, double right, double bottom)
    {
        // The outline is what remains of the larger box once the paper, one pixel smaller on each
        // side, is painted over it.
        paint(box(left, top, right, bottom), paperEdge);
        paint(box(left + 1, top + 1, right - 1, bottom - 1), paper);
        // Text lines two pixels apart, kept clear of the lower edge: a sheet from 0.5 to 14.5 gets
        // them at 3.5, 5.5, 7.5, 9.5 and 11.5.
        for (double y = top + 3; y < bottom - 2; y += 2)
            paint(box(left + 2.5, y, right - 2.5, y + 0.6), Colour{150, 150, 160});
        return *this;
    }
    const wxImage& image() const { return m_image; }

private:
    wxImage m_image;
};

const Colour grey{192, 192, 192};
const Colour white{255, 255, 255};

// Two crossed bars, 7 pixels long and 2 thick. Centred on 11.5 they run from 8 to 15, just within
// the picture.
Inside plusSign(Point centre)
{
    return either(box(centre.x - 3.5, centre.y - 1, centre.x + 3.5, centre.y + 1),
                  box(centre.x - 1, centre.y - 3.5, centre.x + 1, centre.y + 3.5));
}

// half is measured along each axis from the centre, and the stroke width comes on top of it.
Inside crossSign(Point centre, double half)
{
    return either(stroke({centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}, 2.2),
                  stroke({centre.x - half, centre.y + half}, {centre.x + half, centre.y - half}, 2.2));
}

wxImage drawAddFiles()
{
    return Bitmap(grey).sheet(1, 0.5, 11, 14.5).paint(plusSign({11.5, 11.5}), plus).image();
}

wxImage drawAddFilesFromFolder()
{
    Bitmap bitmap(white);
    // The tab and the body are laid down in the edge colour first; the fill then leaves a
    // one-pixel border around the body.
    bitmap.paint(box(0.5, 3, 6.5, 5), folderEdge).paint(box(0.5, 4.5, 13.5, 13.5), folderEdge);
    bitmap.paint(box(1.5, 5.5, 12.5, 12.5), folder);
    return bitmap.paint(plusSign({11.5, 11.5}), plus).image();
}

wxImage drawRemoveSelectedFiles()
{
    Bitmap bitmap(grey);
    bitmap.sheet(1, 0.5, 12, 14.5);
    // The chosen line, then the cross over it.
    bitmap.paint(box(2.5, 6, 10.5, 8.5), Colour{60, 100, 200});
    return bitmap.paint(crossSign({11.5, 11.5}, 3), cross).image();
}

wxImage drawRemoveAllFiles()
{
    Bitmap bitmap(grey);
    // The rear sheet goes first, three pixels up and to the right, so that the front one hides
    // part of it.
    bitmap.sheet(4, 0.5, 14, 11.5).sheet(1, 3.5, 11, 14.5);
    return bitmap.paint(crossSign({11.5, 11.5}, 3), cross).image();
}

wxImage drawShowFile()
{
    Bitmap bitmap(white);
    bitmap.sheet(1, 0.5, 11, 14.5);
    // The lens reaches 3.6, beyond the ring's inner radius of 3, so no gap shows between them. The
    // handle starts about 4.5 from the centre, still within the ring, and so joins it.
    bitmap.paint(disc({9, 8}, 3.6), lens).paint(ring({9, 8}, 3, 4.6), ink);
    return bitmap.paint(stroke({12.2, 11.2}, {15, 14.5}, 2.6), ink).image();
}

wxImage drawStart()
{
    return Icon().paint(triangle({4.5, 2.5}, {13, 8}, {4.5, 13.5}), play).image();
}

wxImage drawStop()
{
    return Icon().paint(box(3.5, 3.5, 12.5, 12.5), stop).image();
}

wxImage drawPrevFrame()
{
    // The mirror image of the next-frame icon. Mirroring reverses the turning direction, so the
    // corners are listed in another order to stay clockwise.
    return Icon().paint(either(box(2.5, 3, 5, 13), triangle({13, 3}, {13, 13}, {6, 8})), ink).image();
}

wxImage drawNextFrame()
{
    return Icon().paint(either(triangle({3, 3}, {10, 8}, {3, 13}), box(11, 3, 13.5, 13)), ink).image();
}

} // namespace

// Exits with 2 for a wrong number of arguments, 1 when the library cannot start or a picture
// cannot be saved, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs(
            "usage: draw_file_list_pictures RESOURCES\n"
            "Writes the preview's icons into RESOURCES/icons and the file list's bitmaps into RESOURCES/bitmaps.\n",
            stderr);
        return 2;
    }
    // Keeps the library initialised until main returns, so it must come before the image work.
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    // Saving as PNG needs this handler, which wxImage then owns; the BMP handler is there by
    // default.
    wxImage::AddHandler(new wxPNGHandler);

    // All pictures are drawn while this table is built, before the first file is written.
    const struct {
        const char* file;
        wxImage image;
        wxBitmapType type;
    } pictures[] = {
        {"icons/START_ICON.png", drawStart(), wxBITMAP_TYPE_PNG},
        {"icons/STOP_ICON.png", drawStop(), wxBITMAP_TYPE_PNG},
        {"icons/NEXT_FRAME_ICON.png", drawNextFrame(), wxBITMAP_TYPE_PNG},
        {"icons/PREV_FRAME_ICON.png", drawPrevFrame(), wxBITMAP_TYPE_PNG},
        {"bitmaps/ADD_FILES.bmp", drawAddFiles(), wxBITMAP_TYPE_BMP},
        {"bitmaps/ADD_FILES_FROM_FOLDER.bmp", drawAddFilesFromFolder(), wxBITMAP_TYPE_BMP},
        {"bitmaps/REMOVE_SELECTED_FILES.bmp", drawRemoveSelectedFiles(), wxBITMAP_TYPE_BMP},
        {"bitmaps/REMOVE_ALL_FILES.bmp", drawRemoveAllFiles(), wxBITMAP_TYPE_BMP},
        {"bitmaps/SHOW_FILE.bmp", drawShowFile(), wxBITMAP_TYPE_BMP},
    };
    const std::string target = argv[1];
    // Stops at the first failure and leaves the files already saved. The icons and bitmaps folders
    // must exist, as nothing here creates them.
    for (const auto& picture : pictures) {
        const std::string path = target + "/" + picture.file;
        if (!picture.image.SaveFile(wxString::FromUTF8(path), picture.type)) {
            std::fprintf(stderr, "draw_file_list_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
