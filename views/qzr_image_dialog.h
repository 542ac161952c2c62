#pragma once
// Shows one still in the analysis notebook in a window of its own, and in
// debug mode saves the still's spectrum as a text file.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class zvkQZRImage;
class zvkQZRImageAnalysisPanel;

inline constexpr const char* zvkImageDialogKind = "image dialog";

class zvkQZRImageDialog : public wxDialog {
public:
    // The viewer of a copy of the image; the title is normally its path.
    zvkQZRImageDialog(wxWindow* parent, const std::string& title, const zvkQZRImage& image);

    // The files the analysis panel lets the user step through.
    void SetFiles(const std::vector<std::string>& names);

    // wxID_OK, or wxID_CANCEL from the close box; the modal hook's answer,
    // when it gives one, is returned as it is.
    int ShowModal() override;

    zvkQZRImageAnalysisPanel* GetAnalysisPanel() const { return m_analysisPanel; }
    wxButton* GetOkButton() const { return m_okButton; }
    wxButton* GetSaveSpectrumButton() const { return m_saveSpectrumButton; }

private:
    // The corrected histogram of the image on view into a text file the
    // user chooses; a file that cannot be written is reported.
    void SaveSpectrum();
    // At least the fixed first size and as large as the notebook's pages and
    // the file choice need: a file choice or larger text may need more.
    void fitToContents();

    void OnSaveSpectrum(wxCommandEvent& event);
    void OnCalibrationChanged(wxCommandEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);
    // The close box ends the dialog with wxID_CANCEL, although its only
    // button is OK.
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkQZRImageAnalysisPanel* m_analysisPanel = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_saveSpectrumButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
