#pragma once
// What a data window tells its container: plain command events with the
// window's id and the window as object, travelling up from the window.
#include <wx/event.h>

wxDECLARE_EVENT(zvkEVT_DATA_WINDOW_SELECTED, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_DATA_WINDOW_UNSELECTED, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_DATA_WINDOW_HIGHLIGHTED, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_DATA_WINDOW_UNHIGHLIGHTED, wxCommandEvent);
// A left double click.
wxDECLARE_EVENT(zvkEVT_DATA_WINDOW_CLICKED, wxCommandEvent);
// A right double click.
wxDECLARE_EVENT(zvkEVT_DATA_WINDOW_DCLICKED, wxCommandEvent);
