#pragma once
// The marker shapes drawn at the points of a curve and in its sample.
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>

class wxDC;

enum zvkMarkerKind {
    zvkCircleMarker = 0, // also every kind not listed here
    zvkSquareMarker = 1,
    zvkDiamondMarker = 2,
    zvkTriangleUpMarker = 3,
    zvkTriangleDownMarker = 4,
    zvkPlusMarker = 5,
    zvkCrossMarker = 6,
    zvkStarMarker = 7,
    zvkBallMarker = 8,
};

// One marker of about 9 x 9 pixels centred at (x, y), outlined with pen and
// filled with brush; the ball is shaded from the pen's colour instead. The
// colour mode is taken for the callers' sake and changes nothing.
void zvkDrawMarker(wxDC& dc, int x, int y, int kind, const wxPen& pen, const wxBrush& brush, bool colourMode);

// A disc of the radius centred at (x, y), shaded row by row from top to
// bottom. Leaves the transparent pen selected. Nothing for a radius <= 0.
void zvkFillGradientDisc(wxDC& dc, int x, int y, int radius, const wxColour& top, const wxColour& bottom);
