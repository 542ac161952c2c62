#pragma once
// Plays one dynamic capture in a window of its own, beside a noise-filter
// panel whose settings apply to the frame on view at once.
#include "imaging/qzr_attributes.h"

#include <wx/dialog.h>

#include <string>

class wxButton;
class zvkQZRNoiseFilterPanel;
class zvkQZRVideoWindow;

inline constexpr const char* zvkVideoDialogKind = "video dialog";

class zvkQZRVideoDialog : public wxDialog {
public:
    // The video at path, opened with the attributes of the image on view
    // where the viewer was asked for; the path is the title.
    zvkQZRVideoDialog(wxWindow* parent, const std::string& path, const zvkQZRAttributes& attributes);

    // wxID_OK, or wxID_CANCEL from the close box; the modal hook's answer,
    // when it gives one, is returned as it is.
    int ShowModal() override;

    zvkQZRVideoWindow* GetVideoWindow() const { return m_videoWindow; }
    zvkQZRNoiseFilterPanel* GetNoiseFilterPanel() const { return m_noiseFilterPanel; }
    wxButton* GetOkButton() const { return m_okButton; }
    // The size of the layout for the controls as they are now, also the
    // smallest the dialog takes.
    wxSize GetInitialSize() const { return m_initialSize; }

private:
    // The dialog as small as its controls let it be.
    void fitToContents();
    void OnNoiseFilterChanged(wxCommandEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);
    // The close box ends the dialog with wxID_CANCEL, although its only
    // button is OK.
    void OnClose(wxCloseEvent& event);

    zvkQZRVideoWindow* m_videoWindow = nullptr;
    zvkQZRNoiseFilterPanel* m_noiseFilterPanel = nullptr;
    wxButton* m_okButton = nullptr;
    wxSize m_initialSize;

    wxDECLARE_EVENT_TABLE();
};
