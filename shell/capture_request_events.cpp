/*
 * Gives the declared command events their run-time ids; each may be defined only once in a
 * program.
 */
#include "shell/capture_request_events.h"

wxDEFINE_EVENT(zvkEVT_PROCESS_CAPTURE, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_CAPTURE_IMAGES, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_CALIBRATE, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_CAPTURE_PROGRAM_CLOSED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_SUBJECT_DATA_EDITED, wxCommandEvent);
