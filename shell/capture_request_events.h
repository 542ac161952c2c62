#pragma once
// The requests that travel up to the main window of the subject programs, and
// what it tells its own listeners when the capture program is done. All are
// command events; the text is given in brackets.
#include <wx/event.h>

wxDECLARE_EVENT(zvkEVT_PROCESS_CAPTURE, wxCommandEvent);        // none
wxDECLARE_EVENT(zvkEVT_CAPTURE_IMAGES, wxCommandEvent);         // subject file path, may be empty
wxDECLARE_EVENT(zvkEVT_CALIBRATE, wxCommandEvent);              // none
wxDECLARE_EVENT(zvkEVT_CAPTURE_PROGRAM_CLOSED, wxCommandEvent); // none
wxDECLARE_EVENT(zvkEVT_SUBJECT_DATA_EDITED, wxCommandEvent);    // subject file path
