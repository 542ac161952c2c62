#pragma once
// Pens, brushes and pixel-exact drawing shared by the plots.
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>

class wxDC;
class wxGraphicsContext;

// Pens and brushes from the toolkit's shared lists, so equal ones share their
// data. An unset colour gives the null pen or brush.
wxPen zvkSharedPen(const wxColour& colour, int width, wxPenStyle style);
wxBrush zvkSharedBrush(const wxColour& colour, wxBrushStyle style);

// Fills the rectangle row by row, each row's channels top + ((bottom - top)
// x row) / height (integer division), with no outline. Leaves the
// transparent pen selected.
void zvkFillVerticalGradient(wxDC& dc, int x, int y, int width, int height, const wxColour& top,
                             const wxColour& bottom);

// Turns antialiasing off on the DC's graphics context for the guard's life,
// so that lines, rectangles and markers cover whole pixels where the plot's
// arithmetic puts them. Inert on a DC without a graphics context.
class zvkAliasedDrawing {
public:
    explicit zvkAliasedDrawing(wxDC& dc);
    ~zvkAliasedDrawing();

    zvkAliasedDrawing(const zvkAliasedDrawing&) = delete;
    zvkAliasedDrawing& operator=(const zvkAliasedDrawing&) = delete;

private:
    wxGraphicsContext* m_context = nullptr;
    int m_previousMode = 0; // a wxAntialiasMode
};
