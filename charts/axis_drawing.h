#pragma once
// Drawing the axes of a plot window on its frame: zone bands behind the
// curves, ticks, grid lines and tick labels. The window lays the plot out and
// passes what it measured; these functions only draw.
#include <wx/gdicmn.h>
#include <wx/pen.h>

class wxDC;
class zvkNumericAxis;

struct zvkAxisDrawing {
    // The plot rectangle: left, top, right, bottom, width and height as laid out.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    // Between the plot rectangle and the labels.
    int gap = 4;
    // The widest and tallest tick label of each axis (0 x 0 when labels are off).
    wxSize xLabelSize;
    wxSize yLabelSize;
    // The tick of the vertical axis whose line is drawn solid.
    int xAxisMark = 0;
    // The tick of the horizontal axis whose line is drawn solid.
    int yAxisMark = 0;
    wxPen solidPen;
    wxPen dottedPen;
    // Zones in their colours, or in their greys.
    bool colourMode = true;
};

// The zone bands of a value axis, in list order, kept one pixel inside the
// plot rectangle.
void zvkDrawHorizontalAxisZones(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing);
void zvkDrawVerticalAxisZones(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing);

// Ticks, grid lines, minor ticks and labels. Labels are drawn in the DC's
// font and text colour, which the caller selects: the font the label sizes
// were measured in.
void zvkDrawHorizontalAxis(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing);
void zvkDrawVerticalAxis(wxDC& dc, const zvkNumericAxis& axis, const zvkAxisDrawing& drawing);
