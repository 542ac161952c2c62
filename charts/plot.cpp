/*
 * Keeps the state that curves share: the pens, the display switches and two forms of selection, a
 * list of point indexes and a whole-curve flag. Changing the points through SelectPoint or
 * DeselectPoint drops the flag. Painting the data is left to derived classes, while the legend
 * sample is drawn here.
 */
#include "charts/plot.h"

#include "charts/drawing_tools.h"
#include "charts/markers.h"

#include <wx/dc.h>

#include <algorithm>

zvkPlot::zvkPlot(const std::string& curveName, const wxPen& pen, int curveKind) : kind(curveKind), name(curveName)
{
    // Virtual calls in a constructor stay with this class: a derived class's
    // additions to SetPen do not run here.
    SetPen(pen);
}

void zvkPlot::SetPen(const wxPen& pen)
{
    linePen = pen;
    // Widths 1 and 2 become 3 and 4; wider pens also stop at 4.
    const int width = std::min(3 * pen.GetWidth(), 4);
    highlightPen = zvkSharedPen(pen.GetColour(), width, pen.GetStyle());
}

void zvkPlot::Draw(wxDC*, const zvkAxis*, const zvkAxis*, int, int, int, int, int, int, int, int, bool) const
{
}

bool zvkPlot::IsPointSelected(int index) const
{
    return std::find(selectedPoints.begin(), selectedPoints.end(), index) != selectedPoints.end();
}

void zvkPlot::SelectPoint(int index)
{
    // Dropped even when the index turns out to be invalid or already listed.
    allSelected = false;
    if (static_cast<unsigned>(index) < static_cast<unsigned>(GetCount()) && !IsPointSelected(index))
        selectedPoints.push_back(index);
}

void zvkPlot::DeselectPoint(int index)
{
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(GetCount()))
        return;
    const auto found = std::find(selectedPoints.begin(), selectedPoints.end(), index);
    if (found == selectedPoints.end())
        return;
    // Reached only for a listed point, so a rejected index leaves the whole-curve flag alone,
    // unlike in SelectPoint.
    allSelected = false;
    selectedPoints.erase(found);
}

void zvkPlot::ClearSelection()
{
    allSelected = false;
    selectedPoints.clear();
}

void zvkPlot::DrawSampleOf(wxDC* dc, int x, int y, int width, int height, bool line, bool colourMode) const
{
    if (!dc)
        return;
    zvkAliasedDrawing aliased(*dc);
    const int middle = y + height / 2;
    if (line) {
        dc->SetPen(linePen);
        dc->DrawLine(x, middle, x + width, middle);
    }
    if (markersShown) {
        const wxColour colour = linePen.GetColour();
        zvkDrawMarker(*dc, x + width / 2, middle, markerKind, zvkSharedPen(colour, 1, wxPENSTYLE_SOLID),
                      zvkSharedBrush(colour, wxBRUSHSTYLE_SOLID), colourMode);
    }
}

void zvkCurve::DrawSample(wxDC* dc, int x, int y, int width, int height, bool colourMode) const
{
    // IsLineShown is virtual, so a derived class's answer decides here.
    DrawSampleOf(dc, x, y, width, height, IsLineShown(), colourMode);
}
