#pragma once
// The dialog that extracts frames of videos to disk: a list of videos, all
// frames or a range, Extract and Cancel. The openers add their videos with
// AddFile, run it modally and destroy it. The mode and the range are kept in
// the registry from one run to the next (written when the dialog dies).
#include "foundation/reg_file.h"

#include <wx/dialog.h>

#include <string>

class wxRadioButton;
class zvkAdvancedButton;
class zvkFileListPanel;
class zvkQZRFrameRangePanel;

// What the modal hook is told the dialog is; the request's text holds the
// listed videos, one a line.
inline constexpr const char* zvkAVIExtractionDialogKind = "frame extraction dialog";

class zvkAVIExtractionDialog : public wxDialog {
public:
    // The dialog belongs to the parent's top-level window.
    explicit zvkAVIExtractionDialog(wxWindow* parent);
    // Writes the mode and the range to the registry.
    ~zvkAVIExtractionDialog() override;

    // False when the path is listed already.
    bool AddFile(const std::string& path);
    // 5100 after a finished extraction, 5101 when closed otherwise. The
    // modal hook, when set, answers instead and nothing is shown.
    int ShowModal() override;
    // Extracts the listed videos under a progress window; true when it ran
    // to its end, false for an empty list, after Cancel or Abort.
    bool Extract();

    zvkFileListPanel* GetFileList() const { return m_fileList; }
    zvkAdvancedButton* GetExtractButton() const { return m_extractButton; }
    zvkAdvancedButton* GetCancelButton() const { return m_cancelButton; }
    wxRadioButton* GetAllFramesButton() const { return m_allFrames; }
    wxRadioButton* GetSelectedFramesButton() const { return m_selectedFrames; }
    zvkQZRFrameRangePanel* GetRangePanel() const { return m_range; }

private:
    void layOut();

    void onInitDialog(wxInitDialogEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onExtract(wxCommandEvent& event);
    void onCancel(wxCommandEvent& event);
    void onMode(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);

    zvkFileListPanel* m_fileList = nullptr;
    zvkAdvancedButton* m_extractButton = nullptr;
    zvkAdvancedButton* m_cancelButton = nullptr;
    wxRadioButton* m_allFrames = nullptr;
    wxRadioButton* m_selectedFrames = nullptr;
    zvkQZRFrameRangePanel* m_range = nullptr;
    zvkRegFile m_settings;
};
