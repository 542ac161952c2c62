/*
 * Draws point markers with wxDC calls, and a disc whose colour changes row by row. zvkDrawMarker
 * selects the pen and brush, then switches on the kind: solid shapes go through drawPolygon,
 * strokes through drawLines, and the ball through two calls of zvkFillGradientDisc, which gets its
 * row colours from shadeChannel. The pen and brush selected before the call are not put back.
 */
#include "charts/markers.h"

#include "charts/drawing_tools.h"
#include "uikit/colour_functions.h"

#include <wx/dc.h>

#include <cmath>
#include <cstdint>

namespace {

// Corners lie on a grid from 0 to 7; the offset of 4 puts grid point (4, 4) on (x, y).
template <std::size_t N>
void drawPolygon(wxDC& dc, const wxPoint (&corners)[N], int x, int y)
{
    dc.DrawPolygon(static_cast<int>(N), corners, x - 4, y - 4, wxODDEVEN_RULE);
}

// Each pair of points is one line, from the first to the second.
template <std::size_t N>
void drawLines(wxDC& dc, const wxPoint (&ends)[N])
{
    // With an odd count the last ends[i + 1] would read past the array.
    static_assert(N % 2 == 0);
    for (std::size_t i = 0; i < N; i += 2)
        dc.DrawLine(ends[i], ends[i + 1]);
}

// Row -radius gives top and row radius gives bottom: from 100 to 200 with radius 5, row 0 gives
// 100 + 100 * 5 / 10 = 150. The radius must not be 0.
int shadeChannel(int top, int bottom, int row, int radius)
{
    // In 64 bits: the product outgrows int for radii of a few million.
    return top +
        static_cast<int>((static_cast<std::int64_t>(bottom - top) * (std::int64_t{row} + radius)) /
                         (2 * std::int64_t{radius}));
}

} // namespace

void zvkDrawMarker(wxDC& dc, int x, int y, int kind, const wxPen& pen, const wxBrush& brush, bool /*colourMode*/)
{
    zvkAliasedDrawing aliased(dc);
    dc.SetPen(pen);
    dc.SetBrush(brush);
    switch (kind) {
    case zvkSquareMarker:
        dc.DrawRectangle(x - 4, y - 4, 8, 8);
        break;
    case zvkDiamondMarker: {
        static const wxPoint diamond[] = {{3, 0}, {6, 3}, {3, 6}, {0, 3}};
        drawPolygon(dc, diamond, x, y);
        break;
    }
    case zvkTriangleUpMarker: {
        static const wxPoint up[] = {{0, 6}, {3, 0}, {4, 0}, {7, 6}, {7, 7}, {0, 7}};
        drawPolygon(dc, up, x, y);
        break;
    }
    case zvkTriangleDownMarker: {
        static const wxPoint down[] = {{0, 0}, {7, 0}, {7, 1}, {4, 7}, {3, 7}, {0, 1}};
        drawPolygon(dc, down, x, y);
        break;
    }
    case zvkPlusMarker: {
        // Paired lines make each bar two pixels thick. wxDC leaves out a line's end point, so y -
        // 3 to y + 4 covers seven pixels.
        const wxPoint plus[] = {{x, y - 3}, {x, y + 4}, {x + 1, y - 3}, {x + 1, y + 4},
                                {x - 3, y}, {x + 4, y}, {x - 3, y + 1}, {x + 4, y + 1}};
        drawLines(dc, plus);
        break;
    }
    case zvkCrossMarker: {
        const wxPoint cross[] = {{x - 3, y - 3}, {x + 4, y + 4}, {x - 3, y - 2}, {x + 4, y + 3},
                                 {x - 3, y + 4}, {x + 4, y - 3}, {x - 3, y + 3}, {x + 4, y - 2}};
        drawLines(dc, cross);
        break;
    }
    case zvkStarMarker: {
        const wxPoint star[] = {{x - 4, y - 2}, {x + 4, y + 2}, {x - 4, y + 2}, {x + 4, y - 2}, {x, y - 4}, {x, y + 4}};
        drawLines(dc, star);
        break;
    }
    case zvkBallMarker: {
        const wxColour light = zvkScaleColour(pen.GetColour(), 140);
        const wxColour dark = zvkScaleColour(pen.GetColour(), 60);
        zvkFillGradientDisc(dc, x, y, 5, dark, light);
        // Drawn second, because it covers the middle of the larger disc with the shading reversed.
        zvkFillGradientDisc(dc, x, y, 3, light, dark);
        break;
    }
    default:
        dc.DrawEllipse(x - 4, y - 4, 8, 8);
        break;
    }
}

void zvkFillGradientDisc(wxDC& dc, int x, int y, int radius, const wxColour& top, const wxColour& bottom)
{
    if (radius <= 0)
        return;
    zvkAliasedDrawing aliased(dc);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int i = -radius; i <= radius; ++i) {
        const wxColour row(shadeChannel(top.Red(), bottom.Red(), i, radius),
                           shadeChannel(top.Green(), bottom.Green(), i, radius),
                           shadeChannel(top.Blue(), bottom.Blue(), i, radius));
        dc.SetBrush(zvkSharedBrush(row, wxBRUSHSTYLE_SOLID));
        double t = std::abs(i) - 0.5;
        if (t < 0)
            t = 0;
        // Half the row's width from the circle equation. For radius 5, row 0 gives 5, so 11
        // pixels; row 5 has t = 4.5 and gives sqrt(4.75) + 0.5, cut to 2, so 5 pixels.
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius) * radius - t * t) + 0.5);
        dc.DrawRectangle(x - half, y + i, 2 * half + 1, 1);
    }
}
