#pragma once
// What the register of subjects tells its listeners: the subjects added,
// removed, cleared and selected; the questions and commands on processed file
// sets; and what changed in one subject document. Every event is sent at once
// to each listener, its id being the sender's event-source id.
#include "foundation/slot_path.h"

#include <wx/event.h>

#include <string>

// A question or command about one file set of a capture: whether a sibling
// program has processed it, or that it has. A listener that answers or
// carries it out sets handled to 1.
class zvkQZRCaptureProcessEvent : public wxCommandEvent {
public:
    explicit zvkQZRCaptureProcessEvent(wxEventType type = wxEVT_NULL, int id = 0);

    wxEvent* Clone() const override { return new zvkQZRCaptureProcessEvent(*this); }

    std::string storageKey; // the subject file path of the storage asked about
    std::string captureName;
    zvkSlotPath fileSetPath; // within the capture's FileSets
    bool flag = false;       // the answer, or the value to set
    int handled = 0;
};

// The text of each command event is given in brackets.
wxDECLARE_EVENT(zvkEVT_SUBJECT_ADDED, wxCommandEvent);    // storage key
wxDECLARE_EVENT(zvkEVT_SUBJECT_REMOVED, wxCommandEvent);  // removed key
wxDECLARE_EVENT(zvkEVT_SUBJECTS_CLEARED, wxCommandEvent); // none
wxDECLARE_EVENT(zvkEVT_SUBJECT_SELECTED, wxCommandEvent); // storage key
wxDECLARE_EVENT(zvkEVT_QUERY_PROCESSED, zvkQZRCaptureProcessEvent);
wxDECLARE_EVENT(zvkEVT_SET_PROCESSED, zvkQZRCaptureProcessEvent);
wxDECLARE_EVENT(zvkEVT_STORAGE_CHANGED, wxCommandEvent);         // the added capture's name
wxDECLARE_EVENT(zvkEVT_STORAGE_CAPTURE_CHANGED, wxCommandEvent); // the capture's name
wxDECLARE_EVENT(zvkEVT_STORAGE_LOADED, wxCommandEvent);          // the subject file path
// A batch of changes ended (none): views that waited for it catch up.
wxDECLARE_EVENT(zvkEVT_STORAGE_BATCH_ENDED, wxCommandEvent);
