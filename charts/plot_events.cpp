/*
 * Defines the event types a plot window sends and the constructor of its mouse event.
 */
#include "charts/plot_events.h"

// Made in this order at start-up.
wxDEFINE_EVENT(zvkEVT_PLOT_CURVE_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_PLOT_CURVE_UNSELECTED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_PLOT_CURVE_STYLE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_PLOT_MOUSE_MOVE, zvkPlotMouseMoveEvent);
wxDEFINE_EVENT(zvkEVT_PLOT_POINT_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_PLOT_POINT_UNSELECTED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(zvkPlotMouseMoveEvent, wxCommandEvent);

// The default type, wxEVT_NULL, is replaced by the mouse move type, so an event created without
// arguments is already usable.
zvkPlotMouseMoveEvent::zvkPlotMouseMoveEvent(wxEventType type, int id)
    : wxCommandEvent(type == wxEVT_NULL ? wxEventType(zvkEVT_PLOT_MOUSE_MOVE) : type, id)
{
}
