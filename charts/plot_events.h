#pragma once
// The notifications of a plot window: command events with the window's id,
// processed at once by its own handler, so that they travel up to its
// parents. The event object is the window; the int is the curve's index in
// the window's list, the extra long a point's index.
#include <wx/event.h>

// A click left the curve with a selection.
wxDECLARE_EVENT(zvkEVT_PLOT_CURVE_SELECTED, wxCommandEvent);
// The curve lost its selection.
wxDECLARE_EVENT(zvkEVT_PLOT_CURVE_UNSELECTED, wxCommandEvent);
// The curve was double-clicked; the receiver may restyle it.
wxDECLARE_EVENT(zvkEVT_PLOT_CURVE_STYLE_CHANGED, wxCommandEvent);

// The pointer moved over the window or left it.
class zvkPlotMouseMoveEvent : public wxCommandEvent {
public:
    zvkPlotMouseMoveEvent(wxEventType type = wxEVT_NULL, int id = -1);

    wxEvent* Clone() const override { return new zvkPlotMouseMoveEvent(*this); }

    double xValue = 0;
    double yValue = 0;
    int pointIndex = -1;
    int curveIndex = -1;
    // Outside the plot rectangle, or the window was left.
    bool outside = false;

private:
    wxDECLARE_DYNAMIC_CLASS(zvkPlotMouseMoveEvent);
};

wxDECLARE_EVENT(zvkEVT_PLOT_MOUSE_MOVE, zvkPlotMouseMoveEvent);
// A click selected or deselected a point.
wxDECLARE_EVENT(zvkEVT_PLOT_POINT_SELECTED, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_PLOT_POINT_UNSELECTED, wxCommandEvent);
