/*
 * Defines the event types declared in the header, through which the register of subjects and its
 * documents reach their listeners. Two of them carry zvkQZRCaptureProcessEvent, which takes a
 * listener's answer back to the sender in its flag and handled members.
 */
#include "shell/storage_events.h"

zvkQZRCaptureProcessEvent::zvkQZRCaptureProcessEvent(wxEventType type, int id) : wxCommandEvent(type, id)
{
}

// Event types are numbered as they are defined: keep this order.
wxDEFINE_EVENT(zvkEVT_SUBJECT_ADDED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_SUBJECT_REMOVED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_SUBJECTS_CLEARED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_SUBJECT_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_QUERY_PROCESSED, zvkQZRCaptureProcessEvent);
wxDEFINE_EVENT(zvkEVT_SET_PROCESSED, zvkQZRCaptureProcessEvent);
wxDEFINE_EVENT(zvkEVT_STORAGE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_STORAGE_CAPTURE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_STORAGE_LOADED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_STORAGE_BATCH_ENDED, wxCommandEvent);
