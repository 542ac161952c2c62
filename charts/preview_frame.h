#pragma once
// The print preview's frame, which remembers its geometry and starts at the
// zoom that fits the page, and its control bar with translated buttons and
// a Save button.
#include "foundation/reg_file.h"

#include <wx/prntbase.h>

#include <string>

class zvkPrintPreview;

inline constexpr int zvkID_PREVIEW_SAVE = 5003;

class zvkPreviewControlBar : public wxPreviewControlBar {
public:
    zvkPreviewControlBar(wxPrintPreviewBase* preview, long buttons, wxWindow* parent);
    void CreateButtons() override;

private:
    void OnSave(wxCommandEvent& event);
};

class zvkPreviewFrame : public wxPreviewFrame {
public:
    zvkPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const std::string& title,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                    const wxString& name = "frame");
    ~zvkPreviewFrame() override;

    void Initialize() override;
    void CreateControlBar() override;

private:
    void OnIconize(wxIconizeEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void fitZoom();

    zvkRegFile m_settings;
};
