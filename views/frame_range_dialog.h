#pragma once
// A small OK/Cancel dialog around the frame range panel; the caller sets
// and reads the range through the panel.
#include <wx/dialog.h>

class wxButton;
class zvkQZRFrameRangePanel;

inline constexpr const char* zvkFrameRangeDialogKind = "frame range dialog";

class zvkQZRFrameRangeDialog : public wxDialog {
public:
    explicit zvkQZRFrameRangeDialog(wxWindow* parent);

    // wxID_OK or wxID_CANCEL; the modal hook's answer, when it gives one,
    // is returned as it is and the range stays as the caller set it.
    int ShowModal() override;

    zvkQZRFrameRangePanel* GetPanel() const { return m_panel; }

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    zvkQZRFrameRangePanel* m_panel = nullptr;
    wxButton* m_okButton = nullptr;
};
