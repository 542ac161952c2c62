#pragma once
// The window of the debug logbook: one per process, shown while anyone holds
// it, hidden (still logging) when closed, keeping its place in the registry.
#include "foundation/reg_file.h"

#include <wx/frame.h>

class zvkLogbook;

class zvkLogbookFrame : public wxFrame {
public:
    explicit zvkLogbookFrame(wxWindow* parent);
    // Stores the place and the maximised state.
    ~zvkLogbookFrame() override;

    // The first holder creates and shows the window.
    static void ShowLogbook();
    // The last holder hides and destroys it.
    static void ReleaseLogbook();
    // The window while it exists, else none.
    static zvkLogbookFrame* GetLogbookFrame();

    zvkLogbook* GetLogbook() const { return m_logbook; }

private:
    void OnClear(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    zvkRegFile m_settings;
    zvkLogbook* m_logbook = nullptr;

    wxDECLARE_EVENT_TABLE();
};
