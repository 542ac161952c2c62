/*
 * Draws each marker kind and the gradient disc on a small canvas and compares the pixels with
 * shapes computed here from plain geometry. The mask functions build the expected pixel set, and
 * compareWithMask allows one pixel of difference along the edges, where rasterisers and
 * antialiasing vary. Colours are checked apart from the shape, with a red brush to tell fill from
 * outline. The shading tests compare exact pixels instead, since the colour of a row can be
 * computed.
 */
#include "charts/markers.h"
#include "tests/charts/canvas.h"

#include <gtest/gtest.h>
#include <wx/dc.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The centre of the 24 x 24 canvas, which leaves blank room round the largest shape, a disc of
// radius 5.
constexpr int cx = 12;
constexpr int cy = 12;

PixelSet rectangleMask(int left, int top, int width, int height)
{
    PixelSet mask;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            mask.insert({x, y});
    }
    return mask;
}

double distanceToSegment(double px, double py, wxPoint a, wxPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // t is the place of the nearest point along the line, clamped to 0 .. 1 to stay between the
    // ends. For (3, 4) and a segment from (0, 0) to (10, 0), t = 30 / 100 = 0.3 and the distance
    // is 4. With equal ends 0 / 0 is NaN, which fmin replaces by 1.
    double t = ((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy);
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Lines from the first point of each pair to the second.
PixelSet linesMask(const std::vector<wxPoint>& ends)
{
    PixelSet mask;
    for (int y = 0; y < 2 * cy; ++y) {
        for (int x = 0; x < 2 * cx; ++x) {
            // Takes the points in pairs, so their number has to be even. Half a pixel to either
            // side makes a line one pixel wide.
            for (std::size_t i = 0; i < ends.size(); i += 2) {
                if (distanceToSegment(x, y, ends[i], ends[i + 1]) <= 0.5)
                    mask.insert({x, y});
            }
        }
    }
    return mask;
}

// The corners, offset as markers place them, outlined and filled.
PixelSet polygonMask(std::vector<wxPoint> corners)
{
    // Shifts the function's own copy, so the caller's corners stay as they are: (3, 0) becomes
    // (11, 8).
    for (wxPoint& corner : corners)
        corner += wxPoint(cx - 4, cy - 4);
    std::vector<wxPoint> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        outline.push_back(corners[i]);
        outline.push_back(corners[(i + 1) % corners.size()]);
    }
    // The outline is added because the even-odd test below leaves out some pixels lying exactly on
    // an edge.
    PixelSet mask = linesMask(outline);
    for (int y = 0; y < 2 * cy; ++y) {
        for (int x = 0; x < 2 * cx; ++x) {
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const wxPoint a = corners[i];
                const wxPoint b = corners[j];
                // An edge counts when its ends lie on different sides of row y and it crosses that
                // row to the right of x; an odd number of such edges means inside. Horizontal
                // edges fail the first part, which also keeps the divisor from being zero.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * double(y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside)
                mask.insert({x, y});
        }
    }
    return mask;
}

// The ellipse inscribed in the rectangle of pixels left .. left + width - 1.
PixelSet ellipseMask(int left, int top, int width, int height)
{
    PixelSet mask;
    // Pixels 8 .. 15 have their middle at 11.5, with a half width of 4. The corner (8, 8) gives 2
    // * 0.875 * 0.875 = 1.53 and is left out.
    const double centreX = left + (width - 1) / 2.0;
    const double centreY = top + (height - 1) / 2.0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const double u = (x - centreX) / (width / 2.0);
            const double v = (y - centreY) / (height / 2.0);
            if (u * u + v * v <= 1)
                mask.insert({x, y});
        }
    }
    return mask;
}

PixelSet discMask(int radius)
{
    PixelSet mask;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (x * x + y * y <= (radius + 0.5) * (radius + 0.5))
                mask.insert({cx + x, cy + y});
        }
    }
    return mask;
}

wxImage drawMarker(int kind, const wxColour& penColour)
{
    return drawOnCanvas(2 * cx, 2 * cy,
                        [&](wxDC& dc) { zvkDrawMarker(dc, cx, cy, kind, wxPen(penColour, 1), wxBrush(*wxRED), true); });
}

bool hasColour(const wxImage& image, const wxColour& colour)
{
    for (const auto& [x, y] : inkedPixels(image)) {
        if (pixelAt(image, x, y) == colour)
            return true;
    }
    return false;
}

// Pixels in the pen's colour only, no blends of an antialiased edge.
bool onlyInColour(const wxImage& image, const wxColour& colour)
{
    // An image without ink passes, so callers need a check of the shape as well.
    for (const auto& [x, y] : inkedPixels(image)) {
        if (pixelAt(image, x, y) != colour)
            return false;
    }
    return true;
}

} // namespace

TEST(Markers, EachKindCoversItsShape)
{
    const int x = cx;
    const int y = cy;
    const PixelSet circle = ellipseMask(x - 4, y - 4, 8, 8);
    const struct {
        int kind;
        PixelSet mask;
        bool filled;
    } cases[] = {
        {0, circle, true},
        {1, rectangleMask(x - 4, y - 4, 8, 8), true},
        {2, polygonMask({{3, 0}, {6, 3}, {3, 6}, {0, 3}}), true},
        {3, polygonMask({{0, 6}, {3, 0}, {4, 0}, {7, 6}, {7, 7}, {0, 7}}), true},
        {4, polygonMask({{0, 0}, {7, 0}, {7, 1}, {4, 7}, {3, 7}, {0, 1}}), true},
        {5,
         linesMask({{x, y - 3},
                    {x, y + 4},
                    {x + 1, y - 3},
                    {x + 1, y + 4},
                    {x - 3, y},
                    {x + 4, y},
                    {x - 3, y + 1},
                    {x + 4, y + 1}}),
         false},
        {6,
         linesMask({{x - 3, y - 3},
                    {x + 4, y + 4},
                    {x - 3, y - 2},
                    {x + 4, y + 3},
                    {x - 3, y + 4},
                    {x + 4, y - 3},
                    {x - 3, y + 3},
                    {x + 4, y - 2}}),
         false},
        {7, linesMask({{x - 4, y - 2}, {x + 4, y + 2}, {x - 4, y + 2}, {x + 4, y - 2}, {x, y - 4}, {x, y + 4}}), false},
        {8, discMask(5), false},
        {9, circle, true},
        {-1, circle, true},
    };
    for (const auto& c : cases) {
        const wxImage image = drawMarker(c.kind, *wxBLUE);
        EXPECT_EQ(compareWithMask(image, c.mask), "") << "kind " << c.kind;
        // Kind 8 is shaded, so the plain pen and brush colours need not appear in it; the next
        // test checks its colours.
        if (c.kind == 8)
            continue;
        EXPECT_TRUE(hasColour(image, *wxBLUE)) << "kind " << c.kind;
        if (c.filled)
            EXPECT_TRUE(hasColour(image, *wxRED)) << "kind " << c.kind;
        else
            EXPECT_TRUE(onlyInColour(image, *wxBLUE)) << "kind " << c.kind;
    }
    // The square and the circle differ at the corners.
    EXPECT_FALSE(isBlank(drawMarker(1, *wxBLUE), x - 4, y - 4));
    // compareWithMask cannot tell the two apart: the square's corner (8, 8) is next to (9, 9),
    // which the circle covers too.
    EXPECT_TRUE(isBlank(drawMarker(0, *wxBLUE), x - 4, y - 4));
}

TEST(Markers, TheBallIsShadedFromThePensColour)
{
    // Light is the colour at 140 % (blue clamped), dark at 60 %.
    const wxImage image = drawMarker(8, wxColour(100, 150, 200));
    EXPECT_EQ(pixelAt(image, cx, cy - 5), wxColour(60, 90, 120));   // the outer disc's top: dark
    EXPECT_EQ(pixelAt(image, cx, cy + 5), wxColour(140, 210, 255)); // its bottom: light
    EXPECT_EQ(pixelAt(image, cx, cy - 3), wxColour(140, 210, 255)); // the inner disc's top: light
    // For blue this is 255 + (120 - 255) * 3 / 6: -405 / 6 is cut to -67, giving 188.
    EXPECT_EQ(pixelAt(image, cx, cy), wxColour(100, 150, 188));     // halfway, in integers
    EXPECT_EQ(pixelAt(image, cx, cy + 3), wxColour(60, 90, 120));
}

TEST(GradientDisc, FillsRowsOfShadedColourAcrossTheCircle)
{
    const wxImage image = drawOnCanvas(40, 40, [](wxDC& dc) {
        // The row ends compared below would show this black pen if the disc were outlined with it.
        dc.SetPen(*wxBLACK_PEN);
        zvkFillGradientDisc(dc, 20, 20, 5, wxColour(0, 0, 0), wxColour(250, 100, 50));
    });
    // Row i of -5 .. 5: half width, and the colour 0 + (c * (i + 5)) / 10.
    const int halves[] = {2, 4, 4, 5, 5, 5, 5, 5, 4, 4, 2};
    for (int i = -5; i <= 5; ++i) {
        const int y = 20 + i;
        const int half = halves[i + 5];
        const wxColour row(25 * (i + 5), 10 * (i + 5), 5 * (i + 5));
        EXPECT_EQ(pixelAt(image, 20 - half, y), row) << "row " << i;
        EXPECT_EQ(pixelAt(image, 20 + half, y), row) << "row " << i;
        EXPECT_TRUE(isBlank(image, 20 - half - 1, y)) << "row " << i;
        EXPECT_TRUE(isBlank(image, 20 + half + 1, y)) << "row " << i;
    }
    EXPECT_TRUE(isBlank(image, 20, 14));
    EXPECT_TRUE(isBlank(image, 20, 26));
}

TEST(GradientDisc, NoRadiusDrawsNothing)
{
    // With radius 0 the divisor of the row colour, twice the radius, would be 0, so such a radius
    // has to be turned away before any row is shaded.
    for (const int radius : {0, -3}) {
        const wxImage image = drawOnCanvas(20, 20, [radius](wxDC& dc) {
            zvkFillGradientDisc(dc, 10, 10, radius, *wxBLACK, *wxBLUE);
        });
        EXPECT_TRUE(inkedPixels(image).empty()) << radius;
    }
}
